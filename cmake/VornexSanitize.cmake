# VORNEX_SANITIZE: AddressSanitizer and UndefinedBehaviorSanitizer on every
# target, stopping at the first finding. VORNEX_FUZZ adds libFuzzer's coverage
# to it (clang only) and builds the targets of fuzz/.
option(VORNEX_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(VORNEX_FUZZ "Build the libFuzzer targets of fuzz/ (clang)" OFF)

if(VORNEX_FUZZ)
    if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
        message(FATAL_ERROR "VORNEX_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++ "
                            "(Debian packages 'clang' and 'libclang-rt-dev')")
    endif()
    set(VORNEX_SANITIZE ON)
    add_compile_options(-fsanitize=fuzzer-no-link)
endif()

if(VORNEX_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all
                        -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined -fno-sanitize-recover=all)
endif()
