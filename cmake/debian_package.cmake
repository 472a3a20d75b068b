# The Debian package, built by CPack from the install rules:
#   cd build && cpack -G DEB      -> build/kvelo_1.7-1_amd64.deb
# Depends comes from dpkg-shlibdeps (SDL2, FreeType, fontconfig, libpng, the
# C and C++ run time), plus the font the saver draws its texts with.
set(KVELO_DEB_MAINTAINER "Kvelo developers <kvelo@example.org>" CACHE STRING
    "The Maintainer field of the Debian package (name <address>)")
set(KVELO_DEB_RELEASE 1)
set(KVELO_DEB_VERSION ${PROJECT_VERSION}-${KVELO_DEB_RELEASE})

# Debian wants a changelog of the package in its doc folder; it belongs to
# the package only, so a plain cmake --install leaves it out.
configure_file(resources/debian/changelog.in ${CMAKE_BINARY_DIR}/debian/changelog.Debian @ONLY)
add_custom_command(OUTPUT ${CMAKE_BINARY_DIR}/debian/changelog.Debian.gz
  COMMAND gzip -9nkf ${CMAKE_BINARY_DIR}/debian/changelog.Debian
  DEPENDS ${CMAKE_BINARY_DIR}/debian/changelog.Debian VERBATIM)
add_custom_target(kvelo_debian_changelog ALL DEPENDS ${CMAKE_BINARY_DIR}/debian/changelog.Debian.gz)
install(FILES ${CMAKE_BINARY_DIR}/debian/changelog.Debian.gz DESTINATION ${KVELO_DOC_DIR}
        COMPONENT debian EXCLUDE_FROM_ALL)
# lintian takes the Czech words of the verses for misspelt English ones.
install(FILES resources/debian/lintian-overrides DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME kvelo
        COMPONENT debian EXCLUDE_FROM_ALL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME kvelo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
# Both components in the one package.
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_COMPONENTS_GROUPING ALL_COMPONENTS_IN_ONE)
set(CPACK_COMPONENTS_ALL Unspecified debian)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_RELEASE ${KVELO_DEB_RELEASE})
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${KVELO_DEB_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION x11)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation2)
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS xscreensaver)
set(CPACK_DEBIAN_PACKAGE_SUGGESTS jq)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "screen saver with the Scripture verse of the day, in Czech")
set(CPACK_DEBIAN_PACKAGE_DESCRIPTION "Kvelo covers the screen in black and, cycle after cycle, zooms in the
Scripture verse of the day, the date with the feast and the season of the
church year, and slides sacred art and pictures of the sky in from the
edges. All its texts are Czech.
.
The verse comes from one of four built-in lists chosen by the season (Lent,
the Easter season, the Christmas season and the rest of the year), or from
the user's own verse file. Kvelo runs as a standalone saver, as a hack for
xscreensaver, and under an idle daemon such as swayidle on Wayland.
.
kvelo-tool prints the verse of the day (also as JSON, for status bars and
login messages), renders the saver without a screen, checks a verse file
and adds Kvelo to the user's xscreensaver list.")
include(CPack)
