# The Windows screen saver: kvelo.scr, one 64-bit file with the C++ run time
# linked in statically and everything else (pictures, verse lists, icon,
# version, manifest) inside it. Included by the top-level file on WIN32.
enable_language(RC)

file(GLOB KVELO_WIN32_HOST_SOURCES CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/hosts/win32/*.cpp)
add_executable(kvelo_scr WIN32 ${KVELO_WIN32_HOST_SOURCES} ${CMAKE_SOURCE_DIR}/hosts/win32/kvelo.rc)
set_target_properties(kvelo_scr PROPERTIES OUTPUT_NAME kvelo SUFFIX .scr
                      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
target_link_libraries(kvelo_scr PRIVATE kvelo_core gdi32 user32 kernel32)
# Unicode entry point (wWinMain), a run time that needs no DLL beside it, and
# no debugging symbols outside Debug builds.
target_link_options(kvelo_scr PRIVATE -municode -static -static-libgcc -static-libstdc++ $<$<NOT:$<CONFIG:Debug>>:-s>)
target_compile_definitions(kvelo_platform PUBLIC UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0A00)
# The resource compiler finds the icon and the manifest from here, and the
# resources are compiled again when either changes.
target_include_directories(kvelo_scr PRIVATE ${CMAKE_SOURCE_DIR}/resources ${CMAKE_SOURCE_DIR}/hosts/win32)
set_property(SOURCE ${CMAKE_SOURCE_DIR}/hosts/win32/kvelo.rc APPEND PROPERTY OBJECT_DEPENDS
             ${CMAKE_SOURCE_DIR}/hosts/win32/kvelo.manifest ${CMAKE_SOURCE_DIR}/resources/kvelo.ico)

# A window for the preview test to draw into (see tests/e2e/windows_scr.sh).
add_executable(kvelo_preview_host ${CMAKE_SOURCE_DIR}/tests/wine/preview_host.cpp)
set_target_properties(kvelo_preview_host PROPERTIES OUTPUT_NAME preview_host
                      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
target_link_options(kvelo_preview_host PRIVATE -static -static-libgcc -static-libstdc++)

# The Control Panel's screen-saver page for the installer test, which wine
# lacks (see tests/e2e/windows_installer.sh).
add_library(kvelo_desk_cpl MODULE ${CMAKE_SOURCE_DIR}/tests/wine/desk_cpl.cpp)
set_target_properties(kvelo_desk_cpl PROPERTIES OUTPUT_NAME desk PREFIX "" SUFFIX .cpl
                      LIBRARY_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
target_link_options(kvelo_desk_cpl PRIVATE -static -static-libgcc -static-libstdc++)

# The installer, kvelo-1.7-setup.exe beside kvelo.scr, made by NSIS (Debian
# package nsis) from tools/installer/kvelo.nsi:
#   cmake --build build-win --target installer
# Not part of the default build, so that kvelo.scr builds without NSIS.
find_program(KVELO_MAKENSIS makensis)
set(KVELO_SETUP_EXE ${CMAKE_BINARY_DIR}/kvelo-${PROJECT_VERSION}-setup.exe)
set(KVELO_INSTALLER_SCRIPT ${CMAKE_SOURCE_DIR}/tools/installer/kvelo.nsi)
if(KVELO_MAKENSIS)
  add_custom_command(OUTPUT ${KVELO_SETUP_EXE}
    COMMAND ${KVELO_MAKENSIS} -V2 -WX -NOCD -INPUTCHARSET UTF8
            -DKVELO_VERSION=${PROJECT_VERSION} -DKVELO_SCR=$<TARGET_FILE:kvelo_scr>
            -DKVELO_ICON=${CMAKE_SOURCE_DIR}/resources/kvelo.ico -DKVELO_OUTFILE=${KVELO_SETUP_EXE}
            ${KVELO_INSTALLER_SCRIPT}
    DEPENDS kvelo_scr ${KVELO_INSTALLER_SCRIPT} ${CMAKE_SOURCE_DIR}/resources/kvelo.ico
    COMMENT "Making kvelo-${PROJECT_VERSION}-setup.exe" VERBATIM)
  add_custom_target(installer DEPENDS ${KVELO_SETUP_EXE})
else()
  add_custom_target(installer
    COMMAND ${CMAKE_COMMAND} -E echo "makensis is missing: install the Debian package nsis, then configure again"
    COMMAND ${CMAKE_COMMAND} -E false VERBATIM)
endif()
# The opener of regular files on its own, for tests/e2e/windows_regular_file.sh.
add_executable(kvelo_regular_file_probe ${CMAKE_SOURCE_DIR}/tests/wine/regular_file_probe.cpp)
set_target_properties(kvelo_regular_file_probe PROPERTIES OUTPUT_NAME regular_file_probe
                      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
target_link_libraries(kvelo_regular_file_probe PRIVATE kvelo_core)
target_link_options(kvelo_regular_file_probe PRIVATE -static -static-libgcc -static-libstdc++)
# A change of the screen's resolution, for tests/e2e/windows_monitors.sh.
add_executable(kvelo_display_mode ${CMAKE_SOURCE_DIR}/tests/wine/display_mode.cpp)
set_target_properties(kvelo_display_mode PROPERTIES OUTPUT_NAME display_mode
                      RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR})
target_link_options(kvelo_display_mode PRIVATE -static -static-libgcc -static-libstdc++)
