# lib/libhalvex.a, the public headers, a pkg-config file, a CMake package and
# the programs. The library's files are the Development component, the
# programs the Programs component, so that packages can split them.
include(CMakePackageConfigHelpers)

install(TARGETS halvex EXPORT halvex-targets
        ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT Development)
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}
        COMPONENT Development)

configure_file(${PROJECT_SOURCE_DIR}/cmake/halvex.pc.in
               ${PROJECT_BINARY_DIR}/halvex.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/halvex.pc
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig COMPONENT Development)

# find_package(halvex) gives halvex::halvex with what the pkg-config line
# links: the toolkits found again through pkg-config on the consumer's
# machine, or the Win32 import libraries, and the C++ run-time.
# A C program is linked by the C driver, which leaves the C++ run-time out.
target_link_libraries(halvex INTERFACE $<INSTALL_INTERFACE:stdc++>)
set(HALVEX_CMAKE_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/halvex)
install(EXPORT halvex-targets NAMESPACE halvex:: DESTINATION ${HALVEX_CMAKE_DIR}
        COMPONENT Development)
configure_package_config_file(${PROJECT_SOURCE_DIR}/cmake/halvex-config.cmake.in
                              ${PROJECT_BINARY_DIR}/halvex-config.cmake
                              INSTALL_DESTINATION ${HALVEX_CMAKE_DIR})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/halvex-config-version.cmake
                                 COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/halvex-config.cmake
              ${PROJECT_BINARY_DIR}/halvex-config-version.cmake
        DESTINATION ${HALVEX_CMAKE_DIR} COMPONENT Development)
