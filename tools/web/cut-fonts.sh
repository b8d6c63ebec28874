#!/usr/bin/env bash
# Cuts TrueType fonts down to the letters the program writes: Latin, Cyrillic and the punctuation
# of its texts. The page carries every font it draws in (Qt's own two, the program's two, the
# window titles' one); whole, they were a fifth of the download.
#
# usage: tools/web/cut-fonts.sh OUTPUT_DIR FONT...   (needs python3-fonttools)
# Each FONT is written under its own name into OUTPUT_DIR, which may be FONT's own folder.
# Glyph outlines, hinting, metrics, kerning and names stay as they are, so that what is drawn
# is drawn exactly as with the whole font: the old kern table too, which the subsetter would
# drop and Qt still reads (the step table's "11" stood wider without it).
set -euo pipefail
output=$1
shift
# Basic Latin, Latin-1 (« » × ©), Cyrillic (Ё ё) and Ukrainian Ґ ґ, the dashes, quotes and
# ellipsis, ‰ and the angle quotes, №, ™, €, the arrows, minus, and the replacement character.
letters=U+0020-007E,U+00A0-00FF,U+0400-045F,U+0490-0491,U+2010-2027,U+2030-203A,U+2116,U+2122
letters=$letters,U+20AC,U+2190-2193,U+2212,U+FFFD
mkdir -p "$output"
for font in "$@"; do
    cut=$(mktemp --suffix=.ttf)
    python3 -m fontTools.subset "$font" --unicodes="$letters" --output-file="$cut" \
        --layout-features='*' --legacy-kern --name-IDs='*' --name-languages='*' \
        --notdef-outline --notdef-glyph 2>&1 | grep -v 'FFTM NOT subset' >&2 || true
    [ -s "$cut" ] || { echo "cut-fonts: $font was not cut" >&2; exit 1; }
    echo "cut-fonts: $font $(stat -c %s "$font") -> $(stat -c %s "$cut") bytes" >&2
    mv "$cut" "$output/$(basename "$font")"
    chmod 644 "$output/$(basename "$font")"
done
