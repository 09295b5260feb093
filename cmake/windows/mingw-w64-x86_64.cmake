# Cross-compiles for 64-bit Windows with Debian's mingw-w64 (the posix thread
# model, which std::thread and std::mutex need). Used for the dependencies and,
# through Qt's own toolchain file that loads this one, for the project.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(VORNEX_MINGW_TRIPLE x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VORNEX_MINGW_TRIPLE}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VORNEX_MINGW_TRIPLE}-g++-posix)
set(CMAKE_RC_COMPILER ${VORNEX_MINGW_TRIPLE}-windres)

# Libraries and headers come from the mingw sysroot and the dependency prefix
# beside this file only; programs (moc, rcc, skingen) run on the build machine.
get_filename_component(VORNEX_WINDOWS_PREFIX ${CMAKE_CURRENT_LIST_DIR} ABSOLUTE)
set(CMAKE_FIND_ROOT_PATH /usr/${VORNEX_MINGW_TRIPLE} ${VORNEX_WINDOWS_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
