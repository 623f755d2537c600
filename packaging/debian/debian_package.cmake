# The manual page and, for the Debian package, its changelog, copyright file
# and lintian overrides where Debian keeps them, and the package's own
# settings. Build it from the release preset (sh scripts/package.sh), which
# brings Debian's hardening flags and makes the package the same, byte for
# byte, on every build of one commit.
set(debian_dir ${CMAKE_CURRENT_SOURCE_DIR}/debian)
set(doc_dir ${CMAKE_INSTALL_DATADIR}/doc/quillomar)

# The files that name the maker, and the project's name and web address, get
# them from the top of CMakeLists.txt. quillomar-table's page stays a template
# for table_manual_page, which fills in its synopsis, options and headers.
set(written_dir ${CMAKE_CURRENT_BINARY_DIR}/debian)
foreach(place SYNOPSIS OPTIONS RECOGNISED_HEADERS)
  set(${place} @${place}@)
endforeach()
configure_file(${debian_dir}/changelog.in ${written_dir}/changelog @ONLY)
configure_file(${debian_dir}/copyright.in ${written_dir}/copyright @ONLY)
configure_file(quillomar.1.in quillomar.1 @ONLY)
configure_file(quillomar-table.1.in quillomar-table.1.in @ONLY)

# The changelog's latest entry names the release: its upstream part must be
# the project's version, and its Debian revision, if any, is the package's.
# Debian names the changelog of a version without a revision changelog.gz.
execute_process(
  COMMAND dpkg-parsechangelog -l ${written_dir}/changelog -SVersion
  OUTPUT_VARIABLE debian_version
  OUTPUT_STRIP_TRAILING_WHITESPACE
  COMMAND_ERROR_IS_FATAL ANY)
if(debian_version MATCHES "^([^-]+)-([^-]+)$")
  set(upstream_version ${CMAKE_MATCH_1})
  set(CPACK_DEBIAN_PACKAGE_RELEASE ${CMAKE_MATCH_2})
  set(changelog_name changelog.Debian.gz)
else()
  set(upstream_version ${debian_version})
  set(changelog_name changelog.gz)
endif()
if(NOT upstream_version STREQUAL PROJECT_VERSION)
  message(FATAL_ERROR "The changelog's latest entry is ${debian_version}, not ${PROJECT_VERSION}")
endif()

# Debian wants manual pages and changelogs compressed with gzip -9, and -n
# leaves out the name and time that would make each build differ.
set(man_page ${CMAKE_CURRENT_BINARY_DIR}/quillomar.1.gz)
set(table_man_page ${CMAKE_CURRENT_BINARY_DIR}/quillomar-table.1.gz)
set(changelog ${CMAKE_CURRENT_BINARY_DIR}/${changelog_name})
# quillomar-table's page takes its list of headers from the program's table.
set(table_page ${CMAKE_CURRENT_BINARY_DIR}/quillomar-table.1)
add_custom_command(OUTPUT ${table_page}
  COMMAND table_manual_page ${CMAKE_CURRENT_BINARY_DIR}/quillomar-table.1.in ${table_page}
  DEPENDS ${CMAKE_CURRENT_BINARY_DIR}/quillomar-table.1.in table_manual_page
  VERBATIM)
foreach(pair "${CMAKE_CURRENT_BINARY_DIR}/quillomar.1|${man_page}"
    "${table_page}|${table_man_page}" "${written_dir}/changelog|${changelog}")
  string(REPLACE "|" ";" pair "${pair}")
  list(GET pair 0 source)
  list(GET pair 1 compressed)
  add_custom_command(OUTPUT ${compressed}
    COMMAND sh -c "gzip -9nc \"$1\" >\"$2\"" sh ${source} ${compressed}
    DEPENDS ${source}
    VERBATIM)
endforeach()
add_custom_target(compressed_docs ALL DEPENDS ${man_page} ${table_man_page} ${changelog})
install(FILES ${man_page} ${table_man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
install(FILES ${changelog} ${written_dir}/copyright DESTINATION ${doc_dir})
install(FILES ${debian_dir}/lintian-overrides
  DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME quillomar)

# strip keeps the compilers' version notes in .comment; Debian's own
# packaging tools drop them too.
foreach(program quillomar quillomar-table)
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/$<TARGET_FILE_NAME:${program}>\"
        COMMAND_ERROR_IS_FATAL ANY)
    endif()")
endforeach()

set(CPACK_GENERATOR DEB)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# Beyond the libraries the binary links: the faces its Song- and Hei-style
# texts fall back on, and the Chinese translation of Qt's own texts.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-arphic-uming, fonts-wqy-zenhei, qt6-translations-l10n")
# Folders as Debian wants them, whatever the umask of the build.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
