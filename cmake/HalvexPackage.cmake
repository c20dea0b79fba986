# Packages of the installed tree. From the GTK build, `cpack -G DEB` makes
# libhalvex-dev (the Development component: the static library, headers,
# halvex.pc and the CMake package) and halvex-programs (the sample programs
# and their media), as Debian splits a library from its programs. From the
# Win32 build, `cpack -G ZIP` makes one zip of the whole tree for mingw-w64.
set(CPACK_PACKAGE_NAME halvex)
set(CPACK_PACKAGE_VENDOR "Halvex")
set(CPACK_PACKAGE_CONTACT "Halvex developers <halvex@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Halvex run-time library for compiled Halvex programs")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DIRECTORY ${PROJECT_BINARY_DIR}/packages)
set(CPACK_COMPONENTS_ALL Development Programs)

if(WIN32)
  set(CPACK_GENERATOR ZIP)
  set(CPACK_SYSTEM_NAME mingw-w64-x86_64)
  set(CPACK_ARCHIVE_COMPONENT_INSTALL OFF)
else()
  set(CPACK_GENERATOR DEB)
  set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
  set(CPACK_DEB_COMPONENT_INSTALL ON)
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION libdevel)

  # What the link line names: the development packages of the pkg-config
  # modules halvex.pc requires (gtk+-3.0, x11, gl), pkg-config to read it,
  # and the C++ and C run-times of -lstdc++ -lm.
  set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_NAME libhalvex-dev)
  set(CPACK_DEBIAN_DEVELOPMENT_PACKAGE_DEPENDS
      "libgtk-3-dev, libx11-dev, libgl-dev, libstdc++-dev, libc6-dev | libc-dev, pkgconf | pkg-config")
  set(CPACK_DEBIAN_DEVELOPMENT_DESCRIPTION
      "The library compiled Halvex programs link with, its headers, a pkg-config file and a CMake package.")

  # The programs hold the library; dpkg-shlibdeps names the packages of the
  # toolkits' shared libraries they load.
  set(CPACK_DEBIAN_PROGRAMS_PACKAGE_NAME halvex-programs)
  set(CPACK_DEBIAN_PROGRAMS_PACKAGE_SECTION games)
  set(CPACK_DEBIAN_PROGRAMS_PACKAGE_SHLIBDEPS ON)
  set(CPACK_DEBIAN_PROGRAMS_DESCRIPTION
      "Sample programs: games, a text editor and an address book built with the library.")
endif()

include(CPack)
