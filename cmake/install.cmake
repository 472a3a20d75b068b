# Install rules for Linux: the saver and the companion program, a link to
# the saver as an xscreensaver hack with its settings file, the man pages,
# the desktop entries of the settings dialog and of the saver for MATE's and
# XFCE's screen savers, the icon, the bash completion and the README.
#   cmake --install build --prefix /usr    (or /usr/local, ~/.local ...)
include(GNUInstallDirs)

install(TARGETS kvelo kvelo-tool RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The binaries a package ships carry no compiler version notes: a stripping
# install (CPack's) drops .comment as well.
foreach(program kvelo kvelo-tool)
  install(CODE "if(CMAKE_INSTALL_DO_STRIP)
    execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
                    \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/${program}\"
                    RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR \"cannot remove .comment from ${program}\")
    endif()
  endif()")
endforeach()

# xscreensaver puts its hack folder first on the hack's PATH, so the hack is
# found there even where bin/ is not on it. It is a link to the one program
# (which finds its verse file by its own path, not by the name it was
# started under); relative, so that it holds under any prefix and DESTDIR.
set(KVELO_HACK_DIR ${CMAKE_INSTALL_LIBEXECDIR}/xscreensaver)
file(RELATIVE_PATH KVELO_HACK_TARGET /prefix/${KVELO_HACK_DIR} /prefix/${CMAKE_INSTALL_BINDIR}/kvelo)
install(CODE "file(MAKE_DIRECTORY \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${KVELO_HACK_DIR}\")
  file(CREATE_LINK ${KVELO_HACK_TARGET} \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${KVELO_HACK_DIR}/kvelo\" SYMBOLIC)
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${CMAKE_INSTALL_PREFIX}/${KVELO_HACK_DIR}/kvelo\")
  message(STATUS \"Installing: \$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${KVELO_HACK_DIR}/kvelo -> ${KVELO_HACK_TARGET}\")")
install(FILES resources/xscreensaver/kvelo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/xscreensaver/config)
install(FILES resources/desktop/kvelo-settings.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)

# MATE's and XFCE's screen savers list the hacks that have an entry here,
# and run its Exec by its full path, as the prefix gives it at install time.
# Written straight into place, so that a build folder the installing user
# cannot write to is no hindrance.
set(KVELO_SAVER_ENTRY ${CMAKE_INSTALL_DATADIR}/applications/screensavers/kvelo.desktop)
install(CODE "set(KVELO_HACK \"\${CMAKE_INSTALL_PREFIX}/${KVELO_HACK_DIR}/kvelo\")
  file(READ ${CMAKE_SOURCE_DIR}/resources/desktop/screensavers/kvelo.desktop.in entry)
  string(CONFIGURE \"\${entry}\" entry @ONLY)
  set(path \"\${CMAKE_INSTALL_PREFIX}/${KVELO_SAVER_ENTRY}\")
  message(STATUS \"Installing: \$ENV{DESTDIR}\${path}\")
  file(WRITE \"\$ENV{DESTDIR}\${path}\" \"\${entry}\")
  execute_process(COMMAND chmod 644 \"\$ENV{DESTDIR}\${path}\")
  list(APPEND CMAKE_INSTALL_MANIFEST_FILES \"\${path}\")")

install(FILES resources/bash-completion/kvelo-tool DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions)

# The icon, drawn by tools/icon as kvelo.ico is, at the icon theme's sizes.
foreach(size 16 24 32 48 64 128 256)
  install(FILES resources/icons/hicolor/${size}x${size}/apps/kvelo.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps)
endforeach()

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
