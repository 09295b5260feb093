# cmake --install and the Debian package. The executables go to bin/, what
# they ship to share/vornex/ (found from bin/ as ../share/vornex), the desktop
# integration to where the desktop looks for it. The autostart entry goes to
# /etc/xdg/autostart for any prefix under /usr, where every desktop reads it.
# Windows has a program folder of its own (VornexWindowsInstall).
if(WIN32)
    include(VornexWindowsInstall)
    return()
endif()
include(GNUInstallDirs)

option(VORNEX_INSTALL_DEMO "Install vornex-demo with the program" OFF)

set(VORNEX_DATA_DIR ${CMAKE_INSTALL_DATADIR}/vornex)
set(VORNEX_AUTOSTART_DIR /etc/xdg/autostart)
# The reverse-DNS name software centres know the utility by, and the name of its
# desktop entries; the program takes the same name on the session bus and as its
# desktop file name (src/bus/BusNames.h).
set(VORNEX_APPSTREAM_ID io.github.vornex.utility)

install(TARGETS vornex vornexctl RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# Without the option the demo is still there on request:
# cmake --install <build> --component demo
if(VORNEX_INSTALL_DEMO)
    install(TARGETS vornex-demo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
else()
    install(TARGETS vornex-demo RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR}
        COMPONENT demo EXCLUDE_FROM_ALL)
endif()

install(DIRECTORY ${VORNEX_PROGRAM_DIR}/skins DESTINATION ${VORNEX_DATA_DIR})
install(FILES ${VORNEX_PROGRAM_DIR}/Icon.ico ${VORNEX_PROGRAM_DIR}/IconLow.ico
    ${VORNEX_PROGRAM_DIR}/IconUnplug.ico
    ${VORNEX_PROGRAM_DIR}/config-set.ini DESTINATION ${VORNEX_DATA_DIR})

set(VORNEX_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
install(FILES ${VORNEX_PACKAGING_DIR}/${VORNEX_APPSTREAM_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# Decided when installing, for the prefix given then. Under another prefix
# the entry is read only where XDG_CONFIG_DIRS names its folder: the install
# says so, and the tray's "Start at logon" writes a per-user entry instead.
install(CODE "
    if(CMAKE_INSTALL_PREFIX MATCHES \"^/usr(/|$)\")
        set(vornex_autostart_dir ${VORNEX_AUTOSTART_DIR})
    else()
        set(vornex_autostart_dir \"\${CMAKE_INSTALL_PREFIX}/etc/xdg/autostart\")
        message(STATUS \"The autostart entry is in \${vornex_autostart_dir}, which desktops \"
            \"read only when XDG_CONFIG_DIRS names \${CMAKE_INSTALL_PREFIX}/etc/xdg: to start \"
            \"the utility at logon, tick 'Start at logon' in its tray menu (a per-user entry)\")
    endif()
    file(INSTALL \"${VORNEX_PACKAGING_DIR}/vornex-autostart.desktop\"
        DESTINATION \"\${vornex_autostart_dir}\" RENAME ${VORNEX_APPSTREAM_ID}.desktop)
")
configure_file(${VORNEX_PACKAGING_DIR}/vornex.metainfo.xml.in
    ${CMAKE_BINARY_DIR}/packaging/${VORNEX_APPSTREAM_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${VORNEX_APPSTREAM_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(DIRECTORY ${VORNEX_ICON_THEME_DIR} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)

include(VornexManPages)
include(VornexPackage)
