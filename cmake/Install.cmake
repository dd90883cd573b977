# What `cmake --install` gives: the headers, both libraries, the resource schemas and the package
# that `find_package(Kelmar)` reads.

include(CMakePackageConfigHelpers)
include(GNUInstallDirs)
set(package_dir ${CMAKE_INSTALL_LIBDIR}/cmake/Kelmar)

set_target_properties(kelmar_base PROPERTIES EXPORT_NAME base)
set_target_properties(kelmar_framework PROPERTIES EXPORT_NAME framework INSTALL_RPATH $ORIGIN)
install(TARGETS kelmar_base kelmar_framework EXPORT KelmarTargets
        INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/kelmar)
install(DIRECTORY base/include/ framework/include/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/kelmar)

write_basic_package_version_file(KelmarConfigVersion.cmake COMPATIBILITY SameMinorVersion)
install(EXPORT KelmarTargets NAMESPACE Kelmar:: DESTINATION ${package_dir})
install(FILES cmake/KelmarConfig.cmake cmake/KelmarModule.cmake cmake/KelmarResources.cmake
              ${PROJECT_BINARY_DIR}/KelmarConfigVersion.cmake
        DESTINATION ${package_dir})
install(FILES ${KELMAR_ASSET_INDEX_SCHEMA} ${KELMAR_MODULE_RES_SCHEMA} DESTINATION ${package_dir})
