#!/usr/bin/env bash
# The .rpm, from a Release build with all of Debian's hardening flags (immediate binding too),
# warnings not errors, no tests; the newer version's, of the same files; rpmlint on the first.
#
# usage: tools/package/rpm.sh   (writes emkostnik-VERSION-1.x86_64.rpm and upgrade/ into
# PACKAGE_DIR)
set -euo pipefail
# shellcheck source=tools/package/lib/release.sh
. "$(dirname "$0")/lib/release.sh"
package_release
ensure_deb_build_packages
ensure_packages "${RPM_PACKAGING_PACKAGES[@]}"
ensure_sources
build=$PACKAGE_BUILD_DIR/rpm
mkdir -p "$OUTPUT/upgrade"

# Debian's build flags of kind $1 with all its hardening.
hardened_flags() {
    DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"
}

settings=(-DCMAKE_BUILD_TYPE=Release -DCMAKE_COMPILE_WARNING_AS_ERROR=OFF
    -DBUILD_TESTING=OFF "-DCMAKE_CXX_FLAGS=$(hardened_flags CPPFLAGS) $(hardened_flags CXXFLAGS)"
    "-DCMAKE_EXE_LINKER_FLAGS=$(hardened_flags LDFLAGS)"
    "-DEMK_AUTHOR_EMAIL=${EMK_AUTHOR_EMAIL:-}" "-DEMK_AUTHOR_WEB=${EMK_AUTHOR_WEB:-}")
cmake -S "$SOURCES" -B "$build" "${settings[@]}"
cmake --build "$build" --parallel "$(nproc)"
(cd "$build" && cpack -G RPM -B "$OUTPUT" &&
    cpack -G RPM -B "$OUTPUT/upgrade" -D "CPACK_PACKAGE_VERSION=$NEWER_VERSION")
remove_folder "$OUTPUT/_CPack_Packages" "$OUTPUT/upgrade/_CPack_Packages"

# What rpmlint says, but for the remarks packaging/rpmlint.toml overrides with their reasons,
# fails the run.
rpmlint -c "$SOURCES/packaging/rpmlint.toml" "$OUTPUT/emkostnik-$VERSION-1.x86_64.rpm"
