# lib/libhalvex.a, the public headers, a pkg-config file and the programs.
install(TARGETS halvex ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

configure_file(${PROJECT_SOURCE_DIR}/cmake/halvex.pc.in
               ${PROJECT_BINARY_DIR}/halvex.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/halvex.pc
        DESTINATION ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
