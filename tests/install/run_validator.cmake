# Runs TOOL with ARGUMENTS (a |-separated list) and fails on any error, warning, info or hint it
# reports; only appstreamcli's pedantic remarks (P:) pass, and they are printed.
if(NOT TOOL)
  message(STATUS "The validator is not installed; skipped (./dev test installs it)")
  return()
endif()
string(REPLACE "|" ";" arguments "${ARGUMENTS}")
execute_process(COMMAND ${TOOL} ${arguments} RESULT_VARIABLE result OUTPUT_VARIABLE output
                ERROR_VARIABLE output)
message(STATUS "${TOOL} ${arguments}\n${output}")
# desktop-file-validate writes "FILE: error|warning|hint: …", appstreamcli "E|W|I: …".
if(NOT result EQUAL 0 OR output MATCHES "(^|\n)[ \t]*[EWI]: |: (error|warning|hint): ")
  message(FATAL_ERROR "the validator reported issues (exit ${result})")
endif()
