# Install rules for Linux: the saver and the companion program, the same
# saver once more as an xscreensaver hack with its settings file, the man
# pages, the desktop entry of the settings dialog and the README.
#   cmake --install build --prefix /usr    (or /usr/local, ~/.local ...)
include(GNUInstallDirs)

install(TARGETS kvelo kvelo-tool RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# xscreensaver puts its hack folder first on the hack's PATH, so the hack is
# found there even where bin/ is not on it.
install(TARGETS kvelo RUNTIME DESTINATION ${CMAKE_INSTALL_LIBEXECDIR}/xscreensaver)
install(FILES resources/xscreensaver/kvelo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/xscreensaver/config)
install(FILES resources/desktop/kvelo-settings.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# Man pages compressed as Debian wants them (no name or time stamp in the
# gzip header, so the package is the same from build to build).
set(KVELO_MAN_PAGES)
foreach(page kvelo.1 kvelo-tool.1)
  set(gz ${CMAKE_BINARY_DIR}/man/${page}.gz)
  add_custom_command(OUTPUT ${gz}
    COMMAND ${CMAKE_COMMAND} -E copy ${CMAKE_SOURCE_DIR}/resources/man/${page} ${CMAKE_BINARY_DIR}/man/${page}
    COMMAND gzip -9nf ${CMAKE_BINARY_DIR}/man/${page}
    DEPENDS ${CMAKE_SOURCE_DIR}/resources/man/${page} VERBATIM)
  list(APPEND KVELO_MAN_PAGES ${gz})
endforeach()
add_custom_target(kvelo_man_pages ALL DEPENDS ${KVELO_MAN_PAGES})
install(FILES ${KVELO_MAN_PAGES} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

set(KVELO_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/kvelo)
install(FILES README.md resources/debian/copyright DESTINATION ${KVELO_DOC_DIR})
