# The table of built-in pictures, picture_table.h, for the program, the render step in art/ and
# the tests.
add_library(emk_picture_table INTERFACE)
target_include_directories(emk_picture_table INTERFACE ${CMAKE_CURRENT_LIST_DIR})
