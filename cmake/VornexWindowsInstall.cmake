# The Windows program folder, as built (bin/) and as installed: the programs
# with the DLLs and Qt plugins they load, skins/, the icons and config-set.ini
# side by side, as Windows programs are. The installer packs what
# cmake --install puts into a staging prefix.

# The mingw runtime the programs and Qt link, and zlib (libpng's).
set(VORNEX_WINDOWS_RUNTIME)
foreach(dll libstdc++-6.dll libgcc_s_seh-1.dll libwinpthread-1.dll zlib1.dll)
    execute_process(COMMAND ${CMAKE_CXX_COMPILER} -print-file-name=${dll}
        OUTPUT_VARIABLE found OUTPUT_STRIP_TRAILING_WHITESPACE)
    if(NOT IS_ABSOLUTE "${found}")
        find_file(found_${dll} ${dll} PATHS /usr/${VORNEX_MINGW_TRIPLE}/lib NO_CACHE REQUIRED)
        set(found ${found_${dll}})
    endif()
    list(APPEND VORNEX_WINDOWS_RUNTIME ${found})
endforeach()
# An imported Qt library's or plugin's file.
function(vornex_qt_file target out)
    get_target_property(file ${target} IMPORTED_LOCATION_RELEASE)
    if(NOT file)
        get_target_property(file ${target} IMPORTED_LOCATION)
    endif()
    set(${out} ${file} PARENT_SCOPE)
endfunction()
set(VORNEX_QT_DLLS)
foreach(library Core Gui Widgets)
    vornex_qt_file(Qt6::${library} file)
    list(APPEND VORNEX_QT_DLLS ${file})
endforeach()
# folder:plugin. The ico reader loads the tray icons.
set(VORNEX_QT_PLUGINS platforms:QWindowsIntegrationPlugin styles:QWindowsVistaStylePlugin
    imageformats:QICOPlugin)

# Copied only when changed, so that the installer is packed again only then.
set(runtime_copies)
foreach(file IN LISTS VORNEX_WINDOWS_RUNTIME VORNEX_QT_DLLS)
    get_filename_component(name ${file} NAME)
    list(APPEND runtime_copies ${VORNEX_PROGRAM_DIR}/${name})
    add_custom_command(OUTPUT ${VORNEX_PROGRAM_DIR}/${name}
        COMMAND ${CMAKE_COMMAND} -E copy ${file} ${VORNEX_PROGRAM_DIR}/${name}
        DEPENDS ${file} VERBATIM)
endforeach()
foreach(entry IN LISTS VORNEX_QT_PLUGINS)
    string(REPLACE ":" ";" entry ${entry})
    list(GET entry 0 folder)
    list(GET entry 1 plugin)
    vornex_qt_file(Qt6::${plugin} file)
    get_filename_component(name ${file} NAME)
    set(copy ${VORNEX_PROGRAM_DIR}/${folder}/${name})
    list(APPEND runtime_copies ${copy})
    add_custom_command(OUTPUT ${copy}
        COMMAND ${CMAKE_COMMAND} -E make_directory ${VORNEX_PROGRAM_DIR}/${folder}
        COMMAND ${CMAKE_COMMAND} -E copy ${file} ${copy}
        DEPENDS ${file} VERBATIM)
    install(FILES ${file} DESTINATION ${folder})
endforeach()
add_custom_target(vornex_windows_runtime ALL DEPENDS ${runtime_copies})

install(TARGETS vornex vornex-demo vornexctl RUNTIME DESTINATION .)
install(FILES ${VORNEX_WINDOWS_RUNTIME} ${VORNEX_QT_DLLS} DESTINATION .)
install(DIRECTORY ${VORNEX_PROGRAM_DIR}/skins DESTINATION .)
install(FILES ${VORNEX_PROGRAM_DIR}/Icon.ico ${VORNEX_PROGRAM_DIR}/IconLow.ico
    ${VORNEX_PROGRAM_DIR}/IconUnplug.ico ${VORNEX_PROGRAM_DIR}/config-set.ini DESTINATION .)

# The installer, build-windows/vornex-<version>-setup.exe (NSIS, 64-bit).
find_program(VORNEX_MAKENSIS makensis)
if(NOT VORNEX_MAKENSIS)
    message(STATUS "makensis not found: no installer (Debian: nsis)")
    return()
endif()
set(VORNEX_INSTALLER ${CMAKE_BINARY_DIR}/vornex-${PROJECT_VERSION}-setup.exe)
set(VORNEX_APPSTREAM_ID io.github.vornex.utility)
configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/installer.nsi.in
    ${CMAKE_BINARY_DIR}/packaging/windows/installer.nsi @ONLY)
add_custom_command(OUTPUT ${VORNEX_INSTALLER}
    COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${CMAKE_BINARY_DIR}
        -DSTAGE=${CMAKE_BINARY_DIR}/packaging/windows/stage
        -DSCRIPT=${CMAKE_BINARY_DIR}/packaging/windows/installer.nsi
        -DMAKENSIS=${VORNEX_MAKENSIS} -DSTRIP=${CMAKE_STRIP} -DOUTPUT=${VORNEX_INSTALLER}
        -P ${PROJECT_SOURCE_DIR}/packaging/windows/MakeInstaller.cmake
    DEPENDS vornex vornex-demo vornexctl vornex_skins ${runtime_copies}
        ${VORNEX_PROGRAM_DIR}/skins/skin_config.ini
        ${CMAKE_BINARY_DIR}/packaging/windows/installer.nsi
        ${PROJECT_SOURCE_DIR}/packaging/windows/MakeInstaller.cmake
    COMMENT "Packing the installer ${VORNEX_INSTALLER}"
    VERBATIM)
add_custom_target(windows_installer ALL DEPENDS ${VORNEX_INSTALLER})
