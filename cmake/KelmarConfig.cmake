# Read by find_package(Kelmar). Gives the targets Kelmar::framework and Kelmar::base, and the
# functions of KelmarModule.cmake. A program that includes the Qt layer's headers also links
# Qt6::Widgets.

include(${CMAKE_CURRENT_LIST_DIR}/KelmarTargets.cmake)

set(KELMAR_ASSET_INDEX_SCHEMA ${CMAKE_CURRENT_LIST_DIR}/zx_asset_index.fbs)
set(KELMAR_MODULE_RES_SCHEMA ${CMAKE_CURRENT_LIST_DIR}/module_res.fbs)
include(${CMAKE_CURRENT_LIST_DIR}/KelmarModule.cmake)
