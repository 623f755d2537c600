# For the Debian package: Debian's hardening flags as dpkg-buildflags gives
# them (stack protector, _FORTIFY_SOURCE, format checks, -z relro -z now; GCC
# on Debian builds PIE by default), and no build folder in the binary, so that
# two builds of one commit in different folders come out the same.
option(QUILLOMAR_DPKG_BUILDFLAGS "Build with Debian's hardening flags and without build paths" OFF)

if(QUILLOMAR_DPKG_BUILDFLAGS)
  # Run in the source folder, dpkg-buildflags maps that folder to "." in file
  # names kept in the objects; the build folder is mapped after it, so that it
  # wins when it lies inside the source folder.
  foreach(kind CPPFLAGS CXXFLAGS LDFLAGS)
    execute_process(
      COMMAND ${CMAKE_COMMAND} -E env DEB_BUILD_MAINT_OPTIONS=hardening=+all
        dpkg-buildflags --get ${kind}
      WORKING_DIRECTORY ${CMAKE_SOURCE_DIR}
      OUTPUT_VARIABLE flags
      OUTPUT_STRIP_TRAILING_WHITESPACE
      COMMAND_ERROR_IS_FATAL ANY)
    separate_arguments(dpkg_${kind} UNIX_COMMAND "${flags}")
  endforeach()
  add_compile_options(${dpkg_CPPFLAGS} ${dpkg_CXXFLAGS} -ffile-prefix-map=${CMAKE_BINARY_DIR}=build)
  add_link_options(${dpkg_LDFLAGS})
endif()
