# Runs TOOL with ARGUMENTS (a |-separated list) and fails on any error, warning, info or hint it
# reports but appstreamcli's tags named in ACCEPT (|-separated); its pedantic remarks (P:) pass
# too. Everything it says is printed.
if(NOT TOOL)
  message(STATUS "The validator is not installed; skipped (./dev test installs it)")
  return()
endif()
string(REPLACE "|" ";" arguments "${ARGUMENTS}")
execute_process(COMMAND ${TOOL} ${arguments} RESULT_VARIABLE result OUTPUT_VARIABLE output
                ERROR_VARIABLE output)
message(STATUS "${TOOL} ${arguments}\n${output}")
# appstreamcli writes "E|W|I: ID:LINE: TAG …"; an accepted tag's lines are taken out, and a failed
# run must then have failed for them alone.
set(remaining "${output}")
set(accepted_seen FALSE)
if(ACCEPT)
  string(REGEX REPLACE "(^|\n)[ \t]*[EWI]: [^\n]*: (${ACCEPT})( [^\n]*)?(\n|$)" "\\1" remaining
                       "${output}")
  if(NOT remaining STREQUAL output)
    set(accepted_seen TRUE)
  endif()
endif()
# desktop-file-validate writes "FILE: error|warning|hint: …", appstreamcli "E|W|I: …".
if(remaining MATCHES "(^|\n)[ \t]*[EWI]: |: (error|warning|hint): "
   OR (NOT result EQUAL 0 AND NOT accepted_seen))
  message(FATAL_ERROR "the validator reported issues (exit ${result})")
endif()
