# Gives a Windows executable the program's icon and version information as a resource.
enable_language(RC)

# Windows numbers a version in four parts, the missing ones 0. The executable's version resource
# takes it here; it stays in the cache, so that the installer that tools/windows/package.sh makes
# from this build can take the same.
string(REPLACE "." ";" emk_version_parts "${PROJECT_VERSION}")
list(LENGTH emk_version_parts emk_version_count)
while(emk_version_count LESS 4)
  list(APPEND emk_version_parts 0)
  math(EXPR emk_version_count "${emk_version_count} + 1")
endwhile()
list(JOIN emk_version_parts "." emk_version4)
set(EMK_VERSION4 "${emk_version4}" CACHE INTERNAL "The project's version in four parts")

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
