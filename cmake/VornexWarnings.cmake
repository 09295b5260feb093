# Warnings for our own targets only; third-party headers come in as SYSTEM.
add_library(vornex_warnings INTERFACE)
target_compile_options(vornex_warnings INTERFACE -Wall -Wextra -Wpedantic)
if(VORNEX_WERROR)
    target_compile_options(vornex_warnings INTERFACE -Werror)
endif()

# vornex_library(NAME SOURCES ... [PUBLIC_LIBS ...] [PRIVATE_LIBS ...])
# One static library per subsystem folder, include root at src/.
function(vornex_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;PUBLIC_LIBS;PRIVATE_LIBS" ${ARGN})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_LIBS} PRIVATE vornex_warnings ${ARG_PRIVATE_LIBS})
endfunction()
