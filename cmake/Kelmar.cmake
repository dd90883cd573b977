# The few functions that the folders' own CMakeLists.txt files call.

set(KELMAR_STANDARD_HEADERS
    <algorithm> <array> <atomic> <cmath> <cstdint> <deque> <functional> <list> <map> <memory>
    <mutex> <optional> <set> <span> <string> <string_view> <unordered_map> <unordered_set>
    <utility> <variant> <vector>)

# Adds every folder below this one that has a CMakeLists.txt.
function(kelmar_add_folders)
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} CMakeLists.txt)
  list(REMOVE_ITEM lists CMakeLists.txt)
  foreach(list IN LISTS lists)
    cmake_path(GET list PARENT_PATH folder)
    add_subdirectory(${folder})
  endforeach()
endfunction()

# Adds this folder's sources to the library it lies in. Within the framework, only the Qt layer is
# compiled with Qt's headers in reach.
function(kelmar_sources)
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  if(folder MATCHES "^base/")
    set(target kelmar_base)
  elseif(folder MATCHES "^tests/support/qt")
    set(target kelmar_qt_test_support)
  elseif(folder MATCHES "^tests/support")
    set(target kelmar_test_support)
  elseif(folder MATCHES "/platform/Qt")
    set(target kelmar_qt_layer)
  else()
    set(target kelmar_framework)
  endif()
  target_sources(${target} PRIVATE ${ARGN})
endfunction()

# kelmar_order_hot_functions(<library> [<object library>...])
# In a release build, lays out the functions that the benchmarks' steps run side by side, in the
# order of cmake/hot-functions.txt (scripts/order-functions writes it): one change then runs
# through some 16 pages of the framework's code rather than 70. The object libraries are those
# that the library is made of. Only lld follows such an order; without it nothing changes.
function(kelmar_order_hot_functions library)
  find_program(LLD ld.lld)
  if(NOT LLD)
    return()
  endif()
  set(order ${PROJECT_SOURCE_DIR}/cmake/hot-functions.txt)
  set(release $<CONFIG:Release>)
  foreach(target IN LISTS library ARGN)
    target_compile_options(${target} PRIVATE $<${release}:-ffunction-sections>)
  endforeach()
  target_link_options(${library} PRIVATE $<${release}:-fuse-ld=lld>
                      $<${release}:LINKER:--symbol-ordering-file=${order},--no-warn-symbol-ordering>)
  set_property(TARGET ${library} APPEND PROPERTY LINK_DEPENDS ${order})
endfunction()

# Generates <name>_generated.h from <name>.fbs, for the framework and its tests.
function(kelmar_flatbuffers schema)
  cmake_path(GET schema STEM name)
  set(header ${KELMAR_GENERATED_DIR}/${name}_generated.h)
  add_custom_command(
    OUTPUT ${header}
    COMMAND ${FLATC} --cpp --scoped-enums -o ${KELMAR_GENERATED_DIR}
            ${CMAKE_CURRENT_SOURCE_DIR}/${schema}
    DEPENDS ${schema})
  add_custom_target(${name}_schema DEPENDS ${header})
  add_dependencies(kelmar_generated ${name}_schema)
endfunction()
set(KELMAR_GENERATED_DIR ${PROJECT_BINARY_DIR}/generated)
add_custom_target(kelmar_generated)

# kelmar_test(<name> LABEL <label> [QT] SOURCES <file>... [LIBRARIES <target>...])
# One test executable. With QT it has a QApplication and runs on a display of its own.
function(kelmar_test name)
  cmake_parse_arguments(ARG "QT" "LABEL" "SOURCES;LIBRARIES" ${ARGN})
  if(ARG_QT)
    set(support kelmar_qt_test_support)
    set(launcher ${PROJECT_SOURCE_DIR}/scripts/with-display)
  else()
    set(support kelmar_test_support)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${support} ${ARG_LIBRARIES})
  if(NOT ARG_LIBRARIES)
    target_precompile_headers(${name} REUSE_FROM ${support})
  endif()
  add_test(NAME ${name} COMMAND ${launcher} $<TARGET_FILE:${name}>)
  set_tests_properties(${name} PROPERTIES LABELS ${ARG_LABEL})
endfunction()
