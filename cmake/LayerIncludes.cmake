# Gives a layer's target its headers as "LAYER/name.h" and nothing else of the tree.
#
# The public include folder is one of the build tree's, holding a single link named after the
# layer that points at the layer's source folder. A target that links emk_content therefore
# reaches content/… alone: a header of a higher layer, such as ui/names.h, is not found.
#
# emk_expose_layer(TARGET LAYER [FOLDER]): FOLDER is the layer's source folder, the current
# source folder unless given (a CMake file included from elsewhere names its own).
function(emk_expose_layer target layer)
  set(source "${CMAKE_CURRENT_SOURCE_DIR}")
  if(ARGC GREATER 2)
    set(source "${ARGV2}")
  endif()
  set(root "${CMAKE_CURRENT_BINARY_DIR}/include")
  file(MAKE_DIRECTORY "${root}")
  file(CREATE_LINK "${source}" "${root}/${layer}" SYMBOLIC RESULT linked)
  if(NOT linked EQUAL 0)
    # Where no link can be made (Windows without the right to), a copy of the headers, copied
    # again at every configure that one of them has changed since.
    file(GLOB headers CONFIGURE_DEPENDS "${source}/*.h")
    file(COPY ${headers} DESTINATION "${root}/${layer}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${headers})
  endif()
  get_target_property(type ${target} TYPE)
  if(type STREQUAL INTERFACE_LIBRARY)
    target_include_directories(${target} INTERFACE "${root}")
  else()
    target_include_directories(${target} PUBLIC "${root}")
  endif()
endfunction()
