# Building and signing feature modules. Needs only the target Kelmar::framework.

include_guard(GLOBAL)
include(${CMAKE_CURRENT_LIST_DIR}/KelmarResources.cmake)

# kelmar_add_module(<target> SOURCES <file>... [DIRECTORY <dir>] [OUTPUT_NAME <name>]
#                   [MANIFEST <file>] [RESOURCES <file>] [SIGNING_KEY <private.pem>])
#
# Builds <dir>/<name>.so. <name> is the manifest's "path", or "<group>_group" for a group package;
# it defaults to <target>, and <dir> to modules/<target> in the current build directory. MANIFEST
# is copied beside the library as manifest.json. The sources define the two entry points:
#
#   extern "C" void Activate();      // calls RegisterModule
#   extern "C" void Deactivate();    // optional
#
# In a group package both take the module's name, as a const std::string&.
#
# RESOURCES names the module's resource file (KelmarResources.cmake describes it). From it come
# <dir>/zxres/resources.fb, the asset index, with the files that it names beside it, and the header
# <target>_resources.h of named ids, which the sources include. A fault in the file stops the
# configuration with a message that names it.
#
# SIGNING_KEY writes <name>.so.sig after every link. Stripping the library or changing its run
# path, as install(TARGETS) does, voids the signature: ship the directory as it is. Make the keys with
#
#   openssl genpkey -algorithm ed25519 -out private.pem
#   openssl pkey -in private.pem -pubout -out public.pem    # for util::crypto::TrustMakerKey
# The build of a module's resources: the index and header at once, the files at build time.
function(_kelmar_add_resources target input assets)
  cmake_path(ABSOLUTE_PATH input NORMALIZE)
  cmake_path(GET input PARENT_PATH base)
  set(scratch "${CMAKE_CURRENT_BINARY_DIR}/${target}_resources")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${input}")
  kelmar_write_resources("${input}" "${scratch}/resources.json"
                         "${scratch}/include/${target}_resources.h" files)

  if(NOT FLATC)
    find_program(FLATC flatc REQUIRED)
  endif()
  set(outputs "${assets}/resources.fb")
  add_custom_command(
    OUTPUT "${assets}/resources.fb"
    COMMAND "${FLATC}" --binary -o "${assets}" "${KELMAR_ASSET_INDEX_SCHEMA}"
            "${scratch}/resources.json"
    DEPENDS "${scratch}/resources.json" "${KELMAR_ASSET_INDEX_SCHEMA}"
    VERBATIM)
  foreach(file IN LISTS files)
    cmake_path(GET file PARENT_PATH folder)
    add_custom_command(
      OUTPUT "${assets}/${file}"
      COMMAND "${CMAKE_COMMAND}" -E make_directory "${assets}/${folder}"
      COMMAND "${CMAKE_COMMAND}" -E copy "${base}/${file}" "${assets}/${file}"
      DEPENDS "${base}/${file}"
      VERBATIM)
    list(APPEND outputs "${assets}/${file}")
  endforeach()
  target_sources(${target} PRIVATE ${outputs})
  target_include_directories(${target} PRIVATE "${scratch}/include")
endfunction()

function(kelmar_add_module target)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "DIRECTORY;OUTPUT_NAME;MANIFEST;RESOURCES;SIGNING_KEY" "SOURCES")
  if(NOT ARG_DIRECTORY)
    set(ARG_DIRECTORY modules/${target})
  endif()
  if(NOT ARG_OUTPUT_NAME)
    set(ARG_OUTPUT_NAME ${target})
  endif()
  cmake_path(ABSOLUTE_PATH ARG_DIRECTORY BASE_DIRECTORY "${CMAKE_CURRENT_BINARY_DIR}")

  add_library(${target} MODULE ${ARG_SOURCES})
  target_link_libraries(${target} PRIVATE Kelmar::framework)
  # The generator expression keeps multi-configuration generators from adding a sub-directory.
  set_target_properties(${target} PROPERTIES PREFIX "" OUTPUT_NAME ${ARG_OUTPUT_NAME}
                                             LIBRARY_OUTPUT_DIRECTORY "$<1:${ARG_DIRECTORY}>")

  # A host refuses a module that users other than its owner may write, whatever the umask.
  add_custom_command(
    TARGET ${target} POST_BUILD
    COMMAND chmod go-w $<TARGET_FILE:${target}> $<TARGET_FILE_DIR:${target}>
    VERBATIM)

  if(ARG_RESOURCES)
    _kelmar_add_resources(${target} "${ARG_RESOURCES}" "${ARG_DIRECTORY}/zxres")
  endif()

  if(ARG_MANIFEST)
    configure_file("${ARG_MANIFEST}" "${ARG_DIRECTORY}/manifest.json" COPYONLY)
  endif()

  if(ARG_SIGNING_KEY)
    find_program(KELMAR_OPENSSL openssl REQUIRED)
    cmake_path(ABSOLUTE_PATH ARG_SIGNING_KEY)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS "${ARG_SIGNING_KEY}")
    add_custom_command(
      TARGET ${target} POST_BUILD
      COMMAND "${KELMAR_OPENSSL}" pkeyutl -sign -rawin -inkey "${ARG_SIGNING_KEY}"
              -in $<TARGET_FILE:${target}> -out $<TARGET_FILE:${target}>.sig
      VERBATIM)
  endif()
endfunction()
