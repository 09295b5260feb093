# The manual pages, kept as scdoc sources in docs/man, built into compressed
# roff pages and installed with the program; the shell completions beside them.
option(VORNEX_MAN_PAGES "Build and install the manual pages (needs scdoc)" ON)

if(VORNEX_MAN_PAGES)
    find_program(VORNEX_SCDOC scdoc)
    if(NOT VORNEX_SCDOC)
        message(FATAL_ERROR "scdoc not found: install the Debian package 'scdoc' "
            "(or configure with -DVORNEX_MAN_PAGES=OFF)")
    endif()
    # The page's date is the release's, so a rebuild makes the same page.
    execute_process(COMMAND date -u -d "${VORNEX_RELEASE_DATE} 12:00 UTC" +%s
        OUTPUT_VARIABLE vornex_release_epoch OUTPUT_STRIP_TRAILING_WHITESPACE)
    set(vornex_man_pages "")
    foreach(page vornex.1 vornexctl.1)
        set(source ${PROJECT_SOURCE_DIR}/docs/man/${page}.scd)
        set(output ${CMAKE_BINARY_DIR}/man/${page}.gz)
        add_custom_command(OUTPUT ${output}
            COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
            COMMAND ${CMAKE_COMMAND} -DSCDOC=${VORNEX_SCDOC} -DSOURCE=${source}
                -DPAGE=${CMAKE_BINARY_DIR}/man/${page} -DEPOCH=${vornex_release_epoch}
                -P ${PROJECT_SOURCE_DIR}/cmake/VornexScdocPage.cmake
            DEPENDS ${source} ${PROJECT_SOURCE_DIR}/cmake/VornexScdocPage.cmake
            COMMENT "Manual page ${page}")
        list(APPEND vornex_man_pages ${output})
    endforeach()
    add_custom_target(vornex_man_pages ALL DEPENDS ${vornex_man_pages})
    install(FILES ${vornex_man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()

# Where Debian's bash-completion and zsh look for a package's completions.
install(FILES ${PROJECT_SOURCE_DIR}/packaging/completion/vornexctl.bash
    DESTINATION ${CMAKE_INSTALL_DATADIR}/bash-completion/completions RENAME vornexctl)
install(FILES ${PROJECT_SOURCE_DIR}/packaging/completion/_vornexctl
    DESTINATION ${CMAKE_INSTALL_DATADIR}/zsh/vendor-completions)
