# Where `cmake --install` puts Tidewell, in the places the Filesystem Hierarchy Standard and
# the freedesktop.org conventions give them under the prefix:
#
#   bin/tidewell, bin/tidewell-info                     the programs
#   share/tidewell/                                     the sounds and the help document,
#                                                       found from bin/ as ../share/tidewell
#   share/applications/ID.desktop                       the desktop entry
#   share/metainfo/ID.metainfo.xml                      the AppStream data
#   share/icons/hicolor/{scalable,NxN}/apps/ID.{svg,png}
#   share/man/man1/tidewell.1.gz, tidewell-info.1.gz
#   share/bash-completion/completions/tidewell-info
#   share/zsh/vendor-completions/_tidewell-info         (site-functions outside /usr)
#   share/doc/tidewell/                                 the help (a link to the one the
#                                                       programs read), copyright, changelog
#
# The benchmarks and the tests are not installed. Needs cmake/TidewellData.cmake first.

set(TIDEWELL_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/tidewell)
set(TIDEWELL_MAN_PAGES tidewell.1 tidewell-info.1)
set(TIDEWELL_PACKAGING_DIR ${PROJECT_BINARY_DIR}/packaging)

# Debian's zsh reads completions of packaged programs from vendor-completions, those of
# programs installed elsewhere from site-functions under their prefix.
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
    set(zsh_completions_default ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions)
else()
    set(zsh_completions_default ${CMAKE_INSTALL_DATADIR}/zsh/site-functions)
endif()
set(TIDEWELL_ZSH_COMPLETION_DIR ${zsh_completions_default}
    CACHE STRING "Where the zsh completion is installed, relative to the prefix")

# Manual pages and the changelog are installed compressed, as Debian keeps them; gzip -n
# leaves out the time stamp so that every build makes the same bytes.
find_program(GZIP_PROGRAM gzip REQUIRED)
set(compressed_files)
foreach(source IN ITEMS ${TIDEWELL_MAN_PAGES} changelog)
    if(source STREQUAL "changelog")
        set(input ${PROJECT_SOURCE_DIR}/data/packaging/changelog)
    else()
        set(input ${PROJECT_SOURCE_DIR}/data/man/${source})
    endif()
    set(output ${TIDEWELL_PACKAGING_DIR}/${source}.gz)
    add_custom_command(
        OUTPUT ${output}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${TIDEWELL_PACKAGING_DIR}
        COMMAND ${GZIP_PROGRAM} -9 -n -c ${input} > ${output}
        DEPENDS ${input}
        COMMENT "Compressing ${source}")
    list(APPEND compressed_files ${output})
endforeach()
add_custom_target(tidewell_packaging ALL DEPENDS ${compressed_files})

# The help in the documentation folder is a link to the copy the programs read, so that the
# programs keep their help where the documentation folder is left out (as minimal systems
# do).
file(RELATIVE_PATH help_from_doc ${CMAKE_INSTALL_PREFIX}/${TIDEWELL_DOC_DIR}
     ${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_DATADIR}/tidewell/tidewell-help.html)
file(MAKE_DIRECTORY ${TIDEWELL_PACKAGING_DIR})
file(CREATE_LINK ${help_from_doc} ${TIDEWELL_PACKAGING_DIR}/tidewell-help.html SYMBOLIC)

install(TARGETS tidewell tidewell-info RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
install(FILES ${sound_files} ${help_file} DESTINATION ${CMAKE_INSTALL_DATADIR}/tidewell)
install(FILES data/${TIDEWELL_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES data/${TIDEWELL_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${TIDEWELL_ICON_SVG} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
install(DIRECTORY ${TIDEWELL_ICON_DIR}/ DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
foreach(page IN LISTS TIDEWELL_MAN_PAGES)
    install(FILES ${TIDEWELL_PACKAGING_DIR}/${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endforeach()
install(FILES data/completions/tidewell-info.bash
        DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME tidewell-info)
install(FILES data/completions/_tidewell-info DESTINATION ${TIDEWELL_ZSH_COMPLETION_DIR})
install(FILES ${TIDEWELL_PACKAGING_DIR}/tidewell-help.html data/packaging/copyright
              ${TIDEWELL_PACKAGING_DIR}/changelog.gz
        DESTINATION ${TIDEWELL_DOC_DIR})

# The installed tree checked as a user meets it: installed into a scratch prefix, its
# desktop entry, AppStream data, manual pages and completions validated, and the programs
# run from there with their data beside them.
if(TIDEWELL_TESTS)
    add_test(NAME installed_tree
             COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-installed-tree --install
                     ${PROJECT_BINARY_DIR} ${PROJECT_BINARY_DIR}/installed-tree)
    set_tests_properties(installed_tree PROPERTIES ENVIRONMENT "${TIDEWELL_TEST_ENVIRONMENT}")
endif()
