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
function(drop_comment target folder component)
  install(CODE "
    if(CMAKE_INSTALL_DO_STRIP)
      execute_process(COMMAND \"${CMAKE_OBJCOPY}\" --remove-section=.comment
        \"\$ENV{DESTDIR}\${CMAKE_INSTALL_PREFIX}/${folder}/$<TARGET_FILE_NAME:${target}>\"
        COMMAND_ERROR_IS_FATAL ANY)
    endif()" COMPONENT ${component})
endfunction()
drop_comment(quillomar ${CMAKE_INSTALL_BINDIR} main)
drop_comment(quillomar-table ${CMAKE_INSTALL_BINDIR} main)

# The GDAL module's package: the module, and the changelog and copyright
# file that every package carries in its own folder.
set(geodata_package ${QUILLOMAR_GEODATA_PACKAGE_NAME})
if(TARGET quillomar_table_geodata)
  install(FILES ${changelog} ${written_dir}/copyright
    DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${geodata_package} COMPONENT geodata)
  install(FILES ${debian_dir}/geodata-lintian-overrides
    DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME ${geodata_package}
    COMPONENT geodata)
  drop_comment(quillomar_table_geodata ${QUILLOMAR_GEODATA_DIR} geodata)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION science)
# Each package depends on the libraries its binaries link, as dpkg-shlibdeps
# finds them: GDAL's for the module's.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
# CPack heads every package's description with CPACK_PACKAGE_DESCRIPTION_SUMMARY
# unless it is CPack's own default, which is this; each package's description
# here begins with a summary of its own instead.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CMAKE_PROJECT_NAME} built using CMake")
set(CPACK_DEBIAN_MAIN_PACKAGE_NAME ${QUILLOMAR_PACKAGE_NAME})
set(CPACK_DEBIAN_MAIN_DESCRIPTION "${PROJECT_DESCRIPTION}\n${CPACK_PACKAGE_DESCRIPTION}")
# Beyond the libraries the binary links: the faces its Song- and Hei-style
# texts fall back on, and the Chinese translation of Qt's own texts.
set(CPACK_DEBIAN_MAIN_PACKAGE_DEPENDS "fonts-arphic-uming, fonts-wqy-zenhei, qt6-translations-l10n")
# The module is the table program's of the same build.
set(CPACK_DEBIAN_GEODATA_PACKAGE_NAME ${geodata_package})
set(CPACK_DEBIAN_GEODATA_PACKAGE_DEPENDS "${QUILLOMAR_PACKAGE_NAME} (= ${debian_version})")
set(CPACK_DEBIAN_GEODATA_DESCRIPTION [[
DEMs and geological maps for quillomar-table, through GDAL
The ground and the geological map for quillomar-table, read through GDAL:
with this package, its options --dem, --map-lines, --map-units, --crs and
the others that go with them sample a DEM along the section line, find
where the line crosses the map's faults, contacts and units, and draw them
on the section's sheet. Without it, the table program and the window need
no part of GDAL.]])
# Folders as Debian wants them, whatever the umask of the build.
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
  OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
