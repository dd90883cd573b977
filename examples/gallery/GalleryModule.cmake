set(GALLERY_MODULES_DIR ${CMAKE_CURRENT_BINARY_DIR}/modules)

# Turns a table of "id | English | German" lines into the JSON of a module.res and a header of ids.
function(gallery_strings table json header)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${table})
  file(STRINGS ${table} lines REGEX "^k" ENCODING UTF-8)
  set(id 1000) # PageViewModel::kFirstString
  set(index 0)
  foreach(line IN LISTS lines)
    string(REGEX REPLACE " *[|] *" ";" fields "${line}")
    list(POP_FRONT fields name english german)
    math(EXPR german_index "${index} + 1")
    string(APPEND enumerators "  ${name} = ${id},\n")
    list(APPEND values "\"${english}\"" "\"${german}\"")
    list(APPEND items "{id: ${id}, default_value: ${index},
      values: [{value_index: ${german_index}, language_index: 1}]}")
    math(EXPR id "${id} + 1")
    math(EXPR index "${index} + 2")
  endforeach()
  list(JOIN values ",\n" values)
  list(JOIN items ",\n" items)
  file(CONFIGURE OUTPUT ${json} CONTENT [[
{languages: [{name: "en"}, {name: "de"}], string_values: [${values}], strings: [${items}]}
]])
  file(CONFIGURE OUTPUT ${header} CONTENT [[
#pragma once

enum StringId : int {
${enumerators}  kEndOfStrings = ${id},
};
]])
endfunction()

# gallery_add_module(<name> <source>...)
# Lays out the module in the folder <name> as it would be shipped:
#
#   manifest.json, <name>.so, <name>.so.sig
#   module.res             from strings.txt
#   zxres/resources.fb     from zxres/resources.json, beside the files that it names; the ids are
#                          in gallery_<name>_resources.h
function(gallery_add_module name)
  set(source ${CMAKE_CURRENT_SOURCE_DIR}/${name})
  set(scratch ${CMAKE_CURRENT_BINARY_DIR}/${name})
  set(package ${GALLERY_MODULES_DIR}/${name})

  gallery_strings(${source}/strings.txt ${scratch}/module.json ${scratch}/string_ids.h)
  add_custom_command(
    OUTPUT ${package}/module.res
    COMMAND ${FLATC} --binary --size-prefixed -o ${scratch} ${KELMAR_MODULE_RES_SCHEMA}
            ${scratch}/module.json
    COMMAND ${CMAKE_COMMAND} -E copy ${scratch}/module.bin ${package}/module.res
    DEPENDS ${scratch}/module.json ${KELMAR_MODULE_RES_SCHEMA})

  list(TRANSFORM ARGN PREPEND ${source}/)
  kelmar_add_module(gallery_${name}
    SOURCES ${ARGN} ${package}/module.res
    DIRECTORY ${package} OUTPUT_NAME ${name} RESOURCES ${source}/zxres/resources.json
    MANIFEST ${source}/manifest.json SIGNING_KEY ${EXAMPLE_SIGNING_KEY})
  target_link_libraries(gallery_${name} PRIVATE gallery_kit)
  target_include_directories(gallery_${name} PRIVATE ${scratch})
  target_precompile_headers(gallery_${name} PRIVATE ${KELMAR_STANDARD_HEADERS})
endfunction()
