# Fails unless CONTROL's Maintainer and the trailer of CHANGELOG's newest entry both name TEAM,
# the team the build names everywhere else: Debian's tools read these files before any build,
# so no build writes them.

# The name before "<address>" on FILE's first line that LEAD opens, as WHAT calls it.
function(check_name file lead what)
  file(STRINGS ${file} lines ENCODING UTF-8)
  set(name "")
  foreach(line IN LISTS lines)
    if(line MATCHES "^${lead}(.*[^ ]) *<[^>]+>")
      set(name "${CMAKE_MATCH_1}")
      break()
    endif()
  endforeach()
  if(NOT name STREQUAL TEAM)
    message(FATAL_ERROR "${file}: ${what} is '${name}', the team is '${TEAM}'")
  endif()
endfunction()

check_name(${CONTROL} "Maintainer: *" "the maintainer")
check_name(${CHANGELOG} " -- " "the newest entry's signer")
message(STATUS "debian/control and debian/changelog name ${TEAM}")
