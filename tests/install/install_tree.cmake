# Lays a fresh install of BUILD_DIR under PREFIX: everything, or only the COMPONENTS (comma list).
file(REMOVE_RECURSE ${PREFIX})
set(config_args "")
if(CONFIG)
  set(config_args --config ${CONFIG})
endif()

function(install_into_prefix)
  execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX} ${config_args}
                          ${ARGN}
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "cmake --install ${ARGN} into ${PREFIX} failed: ${result}")
  endif()
endfunction()

if(COMPONENTS)
  string(REPLACE "," ";" components "${COMPONENTS}")
  foreach(component IN LISTS components)
    install_into_prefix(--component ${component})
  endforeach()
else()
  install_into_prefix()
endif()
