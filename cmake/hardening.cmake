# Linux builds take the hardening that Debian builds its packages with, from
# dpkg-buildflags: fortified libc calls, the stack protector, relocations
# made read-only and bound at start. The build type keeps its own -O and -g;
# sanitized and fuzz builds take none of it (their own checks cover the same
# ground, and fortified calls hide accesses from them).
option(KVELO_HARDENING "Build with the hardening flags of dpkg-buildflags" ON)
find_program(KVELO_DPKG_BUILDFLAGS dpkg-buildflags)
if(KVELO_HARDENING AND KVELO_DPKG_BUILDFLAGS AND NOT KVELO_SANITIZE AND NOT KVELO_FUZZ AND NOT WIN32)
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
                            ${KVELO_DPKG_BUILDFLAGS} --get ${kind}
                    OUTPUT_VARIABLE flags OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "dpkg-buildflags --get ${kind} failed; configure with -DKVELO_HARDENING=OFF")
    endif()
    separate_arguments(flags UNIX_COMMAND "${flags}")
    # -ffile-prefix-map names the folder dpkg-buildflags ran in, not ours.
    list(FILTER flags EXCLUDE REGEX "^(-O.*|-g.*|-ffile-prefix-map=.*)$")
    if(kind STREQUAL LDFLAGS)
      add_link_options(${flags})
    else()
      foreach(flag ${flags})
        # glibc's fortified calls need an optimized build, and warn without one.
        if(flag MATCHES "^-D_FORTIFY_SOURCE")
          add_compile_options($<$<NOT:$<CONFIG:Debug>>:${flag}>)
        else()
          add_compile_options(${flag})
        endif()
      endforeach()
    endif()
  endforeach()
endif()
