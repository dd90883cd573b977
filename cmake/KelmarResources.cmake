# Reads a module's resource file and writes what the module ships and compiles with. Used by
# kelmar_add_module, and by `cmake -P` on its own (see the end of the file).
#
# The resource file is JSON. Every section is optional; names are lower_snake_case and become the
# ids' names in the header (`app_title` is `res::kAppTitle`). Paths are relative to the file.
#
#   {
#     "default_language": "en",                 // the strings' value for any other language
#     "strings": {
#       "app_title": { "en": "Notes", "de": "Notizen" }
#     },
#     "drawables": {
#       "star": "star.svg",
#       "landscape": { "file": "day.svg", "night": "night.svg" }   // "night" in dark mode
#     },
#     "files": {
#       "intro": "intro.json"                   // read with Resources::GetAnimResource
#     }
#   }

include_guard(GLOBAL)
cmake_policy(VERSION 3.25)

set(_kelmar_resource_package 127) # the package of a module's own resources, 0x7F
set(_kelmar_resource_types strings drawables files)
set(_kelmar_resource_type_strings 1)
set(_kelmar_resource_type_name_strings string)
set(_kelmar_resource_type_name_drawables drawable)
set(_kelmar_resource_type_name_files file)
set(_kelmar_resource_type_drawables 2)
set(_kelmar_resource_type_files 3)
set(_kelmar_resource_id_type_strings StringResId)
set(_kelmar_resource_id_type_drawables DrawableResId)
set(_kelmar_resource_id_type_files AnimResId)
set(_kelmar_resource_sections default_language ${_kelmar_resource_types})
set(_kelmar_resource_limit 65536) # entries of one type, as an id holds them

function(_kelmar_resource_error input message)
  message(FATAL_ERROR "${input}: ${message}")
endfunction()

# Sets <out> to <text> as a JSON string, quoted.
function(_kelmar_json_quote out text)
  string(REPLACE "\\" "\\\\" text "${text}")
  string(REPLACE "\"" "\\\"" text "${text}")
  string(REPLACE "\n" "\\n" text "${text}")
  string(REPLACE "\r" "\\r" text "${text}")
  string(REPLACE "\t" "\\t" text "${text}")
  # CMake's lists would split the text at a semicolon, or join it across a bracket.
  string(REPLACE ";" "\\u003b" text "${text}")
  string(REPLACE "[" "\\u005b" text "${text}")
  string(REPLACE "]" "\\u005d" text "${text}")
  set(${out} "\"${text}\"" PARENT_SCOPE)
endfunction()

# Sets <out> to the value at the path that follows, failing with <what> unless it has <type>.
function(_kelmar_json_get out json type what input)
  string(JSON actual ERROR_VARIABLE error TYPE "${json}" ${ARGN})
  if(error)
    _kelmar_resource_error("${input}" "${what} is missing")
  endif()
  if(NOT actual STREQUAL type)
    string(TOLOWER "${type}" expected)
    string(TOLOWER "${actual}" actual)
    _kelmar_resource_error("${input}" "${what} must be a JSON ${expected}, not ${actual}")
  endif()
  string(JSON value GET "${json}" ${ARGN})
  set(${out} "${value}" PARENT_SCOPE)
endfunction()

# Sets <out> to the names of the members of the object at the path that follows.
function(_kelmar_json_members out json)
  string(JSON count LENGTH "${json}" ${ARGN})
  set(names "")
  if(count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(index RANGE ${last})
      string(JSON name MEMBER "${json}" ${ARGN} ${index})
      list(APPEND names "${name}")
    endforeach()
  endif()
  set(${out} "${names}" PARENT_SCOPE)
endfunction()

# Checks that a file named in the resource file lies beside it or below, and exists.
function(_kelmar_resource_file out input base what path)
  if(path STREQUAL "" OR IS_ABSOLUTE "${path}" OR path MATCHES "(^|/)\\.\\.(/|$)"
     OR path MATCHES "[][;\\\\]")
    _kelmar_resource_error("${input}" "${what} \"${path}\" must be a relative path inside ${base}")
  endif()
  if(NOT EXISTS "${base}/${path}" OR IS_DIRECTORY "${base}/${path}")
    _kelmar_resource_error("${input}" "${what} names \"${path}\", which is not a file in ${base}")
  endif()
  set(${out} "${path}" PARENT_SCOPE)
endfunction()

# One config value of the asset index.
function(_kelmar_config_value out config item)
  set(${out} "{\"config\": {${config}}, \"value\": {\"item\": {${item}}}}" PARENT_SCOPE)
endfunction()

function(_kelmar_file_item out path)
  _kelmar_json_quote(path "${path}")
  set(${out} "\"file\": {\"path\": ${path}}" PARENT_SCOPE)
endfunction()

# Writes <content> to <path> unless it holds it already, so that what depends on it is not rebuilt.
function(_kelmar_write_if_changed path content)
  set(old "")
  if(EXISTS "${path}")
    file(READ "${path}" old)
  endif()
  if(NOT old STREQUAL content)
    file(WRITE "${path}" "${content}")
  endif()
endfunction()

# kelmar_write_resources(<resource file> <index JSON> <header> <files variable>)
# Writes the JSON of the asset index (for flatc and the asset index schema) and the header of ids,
# each only when it changes, and sets <files variable> to the files that go beside the index,
# relative to the resource file's folder. Stops with a message that names the fault in the input.
function(kelmar_write_resources input index_json header files_out)
  cmake_path(ABSOLUTE_PATH input NORMALIZE)
  cmake_path(GET input PARENT_PATH base)
  if(NOT EXISTS "${input}")
    _kelmar_resource_error("${input}" "no such file")
  endif()
  file(READ "${input}" json)
  string(JSON type ERROR_VARIABLE error TYPE "${json}")
  if(error)
    _kelmar_resource_error("${input}" "not JSON: ${error}")
  endif()
  if(NOT type STREQUAL "OBJECT")
    _kelmar_resource_error("${input}" "the top must be a JSON object")
  endif()

  _kelmar_json_members(sections "${json}")
  foreach(section IN LISTS sections)
    if(NOT section IN_LIST _kelmar_resource_sections)
      string(REPLACE ";" ", " known "${_kelmar_resource_sections}")
      _kelmar_resource_error("${input}" "unknown section \"${section}\" (known: ${known})")
    endif()
  endforeach()

  set(default_language "")
  if("strings" IN_LIST sections)
    _kelmar_json_get(default_language "${json}" STRING "\"default_language\"" "${input}"
                     default_language)
    if(NOT default_language MATCHES "^[A-Za-z]+(-[A-Za-z0-9]+)*$")
      _kelmar_resource_error("${input}" "\"${default_language}\" is not a language tag")
    endif()
  endif()

  set(types "")
  set(ids "")
  set(files "")
  foreach(section IN LISTS _kelmar_resource_types)
    if(NOT section IN_LIST sections)
      continue()
    endif()
    _kelmar_json_get(ignored "${json}" OBJECT "\"${section}\"" "${input}" ${section})
    _kelmar_json_members(names "${json}" ${section})
    list(LENGTH names count)
    if(count GREATER _kelmar_resource_limit)
      _kelmar_resource_error("${input}" "\"${section}\" has more than ${_kelmar_resource_limit} names")
    endif()
    set(type_id ${_kelmar_resource_type_${section}})
    set(entries "")
    set(entry_id 0)
    foreach(name IN LISTS names)
      set(where "\"${section}\".\"${name}\"")
      if(NOT name MATCHES "^[a-z][a-z0-9_]*$")
        _kelmar_resource_error("${input}" "${where}: a name is lower_snake_case")
      endif()
      string(JSON kind TYPE "${json}" ${section} ${name})
      set(values "")
      if(section STREQUAL "strings")
        _kelmar_json_get(ignored "${json}" OBJECT "${where}" "${input}" ${section} ${name})
        _kelmar_json_members(languages "${json}" ${section} ${name})
        if(NOT default_language IN_LIST languages)
          _kelmar_resource_error("${input}" "${where} has no text in \"${default_language}\"")
        endif()
        foreach(language IN LISTS languages)
          _kelmar_json_get(text "${json}" STRING "${where}.\"${language}\"" "${input}" ${section}
                           ${name} ${language})
          _kelmar_json_quote(text "${text}")
          set(item "\"text\": {\"value\": ${text}}")
          if(language STREQUAL default_language)
            _kelmar_config_value(value "" "${item}")
            list(PREPEND values "${value}")
          endif()
          if(NOT language MATCHES "^[A-Za-z]+(-[A-Za-z0-9]+)*$")
            _kelmar_resource_error("${input}" "${where}: \"${language}\" is not a language tag")
          endif()
          _kelmar_config_value(value "\"locale\": \"${language}\"" "${item}")
          list(APPEND values "${value}")
        endforeach()
      elseif(section STREQUAL "drawables" AND kind STREQUAL "OBJECT")
        _kelmar_json_members(variants "${json}" ${section} ${name})
        foreach(variant IN LISTS variants)
          if(NOT variant MATCHES "^(file|night)$")
            _kelmar_resource_error("${input}" "${where}: \"${variant}\" is neither \"file\" nor \"night\"")
          endif()
        endforeach()
        _kelmar_json_get(path "${json}" STRING "${where}.\"file\"" "${input}" ${section} ${name} file)
        _kelmar_resource_file(path "${input}" "${base}" "${where}" "${path}")
        list(APPEND files "${path}")
        _kelmar_file_item(item "${path}")
        _kelmar_config_value(value "" "${item}")
        list(APPEND values "${value}")
        if("night" IN_LIST variants)
          _kelmar_json_get(path "${json}" STRING "${where}.\"night\"" "${input}" ${section} ${name}
                           night)
          _kelmar_resource_file(path "${input}" "${base}" "${where}" "${path}")
          list(APPEND files "${path}")
          _kelmar_file_item(item "${path}")
          _kelmar_config_value(value "\"night_mode\": 1" "${item}")
          list(APPEND values "${value}")
        endif()
      else()
        if(section STREQUAL "drawables" AND NOT kind STREQUAL "STRING")
          _kelmar_resource_error("${input}" "${where} must name a file, or be an object of \"file\" and \"night\"")
        endif()
        _kelmar_json_get(path "${json}" STRING "${where}" "${input}" ${section} ${name})
        _kelmar_resource_file(path "${input}" "${base}" "${where}" "${path}")
        list(APPEND files "${path}")
        _kelmar_file_item(item "${path}")
        _kelmar_config_value(value "" "${item}")
        list(APPEND values "${value}")
      endif()
      list(JOIN values ",\n          " values)
      _kelmar_json_quote(quoted "${name}")
      list(APPEND entries "{\"entry_id\": {\"id\": ${entry_id}}, \"name\": ${quoted},
        \"config_values\": [\n          ${values}]}")

      string(REPLACE "_" ";" words "${name}")
      set(constant k)
      foreach(word IN LISTS words)
        string(SUBSTRING "${word}" 0 1 first)
        string(SUBSTRING "${word}" 1 -1 rest)
        string(TOUPPER "${first}" first)
        string(APPEND constant "${first}${rest}")
      endforeach()
      math(EXPR id "(${_kelmar_resource_package} << 24) | (${type_id} << 16) | ${entry_id}"
           OUTPUT_FORMAT HEXADECIMAL)
      string(TOUPPER "${id}" id)
      string(REPLACE "0X" "0x" id "${id}")
      string(APPEND ids "inline constexpr zxui::${_kelmar_resource_id_type_${section}} ${constant}{${id}};\n")
      math(EXPR entry_id "${entry_id} + 1")
    endforeach()
    list(JOIN entries ",\n      " entries)
    list(APPEND types "{\"type_id\": {\"id\": ${type_id}}, \"name\": \"${_kelmar_resource_type_name_${section}}\",
      \"entries\": [\n      ${entries}]}")
  endforeach()

  list(JOIN types ",\n    " types)
  set(index "{\"packages\": [{\"package_id\": {\"id\": ${_kelmar_resource_package}},
  \"types\": [\n    ${types}]}]}\n")
  cmake_path(GET input FILENAME source_name)
  set(ids "// The ids of ${source_name}, written by kelmar_add_module.
#pragma once

#include \"framework/zxui/foundation/resources/zx_resources.h\"

namespace res {

${ids}
}  // namespace res
")
  _kelmar_write_if_changed("${index_json}" "${index}")
  _kelmar_write_if_changed("${header}" "${ids}")
  list(REMOVE_DUPLICATES files)
  set(${files_out} "${files}" PARENT_SCOPE)
endfunction()

# cmake -DINPUT=<resource file> -DINDEX_JSON=<file> -DHEADER=<file> -P KelmarResources.cmake
if(CMAKE_SCRIPT_MODE_FILE STREQUAL CMAKE_CURRENT_LIST_FILE)
  kelmar_write_resources("${INPUT}" "${INDEX_JSON}" "${HEADER}" files)
endif()
