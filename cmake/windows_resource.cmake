# Gives a Windows executable the program's icon and version information as a resource.
enable_language(RC)

# The .ico is made from the PNG icons at build time, so it never drifts from them.
function(emk_add_windows_resource target)
  find_program(EMK_IMAGEMAGICK_CONVERT convert REQUIRED)
  set(icon_dir ${PROJECT_SOURCE_DIR}/resources/icon)
  set(pngs "")
  foreach(size 16 32 48 64 128 256)
    list(APPEND pngs ${icon_dir}/emkostnik-${size}.png)
  endforeach()
  set(EMK_WINDOWS_ICON ${CMAKE_CURRENT_BINARY_DIR}/emkostnik.ico)
  add_custom_command(
    OUTPUT ${EMK_WINDOWS_ICON}
    COMMAND ${EMK_IMAGEMAGICK_CONVERT} ${pngs} ${EMK_WINDOWS_ICON}
    DEPENDS ${pngs}
    COMMENT "Making the Windows icon"
    VERBATIM)

  # Windows numbers a version in four parts; the missing ones are 0.
  string(REPLACE "." ";" version_parts "${PROJECT_VERSION}")
  list(LENGTH version_parts count)
  while(count LESS 4)
    list(APPEND version_parts 0)
    math(EXPR count "${count} + 1")
  endwhile()
  list(JOIN version_parts "," EMK_WINDOWS_VERSION)

  set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
  configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/emkostnik.rc.in ${rc} @ONLY)
  target_sources(${target} PRIVATE ${rc})
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS ${EMK_WINDOWS_ICON})
endfunction()
