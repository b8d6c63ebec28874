# The table of built-in pictures, resources/picture_table.h, for the program, the render step in
# art/ and the tests; and the icon's sizes, of which this list is the one owner.
#
# The icon comes in these sizes: the picture table's icon rows, which the compiler holds to this
# list, the icons installed for the desktop's theme and the Windows .ico are made from it.
set(EMK_ICON_SIZES 16 32 48 64 128 256)

add_library(emk_picture_table INTERFACE)
emk_expose_layer(emk_picture_table resources ${CMAKE_CURRENT_LIST_DIR})
list(JOIN EMK_ICON_SIZES "," emk_icon_sizes_list)
target_compile_definitions(emk_picture_table INTERFACE "EMK_ICON_SIZES=${emk_icon_sizes_list}")
