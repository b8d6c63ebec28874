# Gives a layer's target its headers as "LAYER/name.h" and nothing else of src/.
#
# The public include folder is one of the build tree's, holding a single link named after the
# layer that points at the layer's source folder. A target that links emk_content therefore
# reaches content/… alone: a header of a higher layer, such as ui/names.h, is not found.
function(emk_expose_layer target layer)
  set(root "${CMAKE_CURRENT_BINARY_DIR}/include")
  file(MAKE_DIRECTORY "${root}")
  file(CREATE_LINK "${CMAKE_CURRENT_SOURCE_DIR}" "${root}/${layer}" SYMBOLIC RESULT linked)
  if(NOT linked EQUAL 0)
    # Where no link can be made (Windows without the right to), a copy of the headers, copied
    # again at every configure that one of them has changed since.
    file(GLOB headers CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*.h")
    file(COPY ${headers} DESTINATION "${root}/${layer}")
    set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${headers})
  endif()
  target_include_directories(${target} PUBLIC "${root}")
endfunction()
