# Gives a Windows executable the program's icon and version information as a resource.
enable_language(RC)

# The .ico is made from the PNG icons at build time, so it never drifts from them.
function(emk_add_windows_resource target)
  find_program(EMK_IMAGEMAGICK_CONVERT convert REQUIRED)
  set(icon_dir ${PROJECT_SOURCE_DIR}/resources/icon)
  set(pngs "")
  foreach(size IN LISTS EMK_ICON_SIZES)
    list(APPEND pngs ${icon_dir}/emkostnik-${size}.png)
  endforeach()
  set(EMK_WINDOWS_ICON ${CMAKE_CURRENT_BINARY_DIR}/emkostnik.ico)
  add_custom_command(
    OUTPUT ${EMK_WINDOWS_ICON}
    COMMAND ${EMK_IMAGEMAGICK_CONVERT} ${pngs} ${EMK_WINDOWS_ICON}
    DEPENDS ${pngs}
    COMMENT "Making the Windows icon"
    VERBATIM)

  string(REPLACE "." "," EMK_WINDOWS_VERSION "${EMK_VERSION4}")

  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/emkostnik.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${EMK_WINDOWS_ICON})
endfunction()
