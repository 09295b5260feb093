# Every dependency names the Debian package that provides it, so a failed
# configure tells the reader what to install (scripts/setup-deps.sh does).
find_package(PkgConfig)
if(NOT PKG_CONFIG_FOUND)
    message(FATAL_ERROR "pkg-config not found: install the Debian package 'pkg-config'")
endif()

function(vornex_require_pkg target module debian_package)
    pkg_check_modules(${target} IMPORTED_TARGET GLOBAL ${module})
    if(NOT ${target}_FOUND)
        message(FATAL_ERROR "${module} not found: install the Debian package '${debian_package}'")
    endif()
endfunction()

find_package(Qt6 COMPONENTS Core Gui Widgets Test DBus)
if(NOT Qt6_FOUND)
    message(FATAL_ERROR "Qt 6 not found: install the Debian package 'qt6-base-dev'")
endif()

find_package(JPEG)
if(NOT JPEG_FOUND)
    message(FATAL_ERROR "libjpeg not found: install the Debian package 'libjpeg62-turbo-dev'")
endif()

# A skin's pictures are decoded side by side.
find_package(Threads REQUIRED)

# Skin pictures are PNG: the generator writes them and the engine reads them.
find_package(PNG)
if(NOT PNG_FOUND)
    message(FATAL_ERROR "libpng not found: install the Debian package 'libpng-dev'")
endif()

vornex_require_pkg(HIDAPI hidapi-hidraw libhidapi-dev)
vornex_require_pkg(UDEV libudev libudev-dev)
vornex_require_pkg(GIO gio-2.0 libglib2.0-dev)
if(UNIX AND NOT APPLE)
    # The front window of X11 and XWayland desktops, for game profiles.
    vornex_require_pkg(XCB xcb libxcb1-dev)
endif()

if(VORNEX_BUILD_TESTS)
    find_package(GTest)
    if(NOT GTest_FOUND)
        message(FATAL_ERROR "GoogleTest not found: install the Debian packages 'libgtest-dev libgmock-dev'")
    endif()
    include(GoogleTest)
endif()
if(VORNEX_BUILD_BENCHMARKS)
    find_package(benchmark)
    if(NOT benchmark_FOUND)
        message(FATAL_ERROR "Google Benchmark not found: install the Debian package 'libbenchmark-dev'")
    endif()
endif()
