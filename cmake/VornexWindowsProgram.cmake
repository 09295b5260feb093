# vornex_windows_program(TARGET DESCRIPTION [GUI])
# What Windows shows of a program: the version resource with the project's
# version and DESCRIPTION, the program icon, and a manifest (per-monitor DPI
# awareness, the common controls). GUI: no console window. Nothing elsewhere.
set(VORNEX_PROGRAM_TITLE "VORNEX Wireless Trackball Mouse")

function(vornex_windows_program target description)
    cmake_parse_arguments(ARG "GUI" "" "" ${ARGN})
    if(NOT WIN32)
        return()
    endif()
    set(VORNEX_RC_NAME ${target})
    set(VORNEX_RC_DESCRIPTION ${description})
    set(VORNEX_RC_ICON ${VORNEX_PROGRAM_DIR}/Icon.ico)
    set(VORNEX_RC_MANIFEST ${CMAKE_BINARY_DIR}/packaging/windows/program.manifest)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/program.manifest.in
        ${VORNEX_RC_MANIFEST} @ONLY)
    set(rc ${CMAKE_CURRENT_BINARY_DIR}/${target}.rc)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/program.rc.in ${rc} @ONLY)
    # The icon is drawn by skingen at build time.
    set_source_files_properties(${rc} PROPERTIES
        OBJECT_DEPENDS "${VORNEX_RC_ICON};${VORNEX_RC_MANIFEST}")
    target_sources(${target} PRIVATE ${rc})
    add_dependencies(${target} vornex_skins)
    if(ARG_GUI)
        set_target_properties(${target} PROPERTIES WIN32_EXECUTABLE ON)
    endif()
endfunction()
