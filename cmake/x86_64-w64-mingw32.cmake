# Cross build for 64-bit Windows with Debian's mingw-w64 (the posix thread model: the default one
# has no std::mutex); programs run under Wine in a prefix of the build's own (tools/wine-prefix
# makes it).
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(CMAKE_C_COMPILER x86_64-w64-mingw32-gcc-posix)
set(CMAKE_CXX_COMPILER x86_64-w64-mingw32-g++-posix)
set(CMAKE_RC_COMPILER x86_64-w64-mingw32-windres)
# The C and C++ runtimes and the threads library linked in: the program needs no DLL that
# Windows itself lacks.
set(CMAKE_EXE_LINKER_FLAGS_INIT -static)
# Through a wrapper that starts a program again when Wine itself failed to start it.
set(CMAKE_CROSSCOMPILING_EMULATOR env WINEPREFIX=${CMAKE_BINARY_DIR}/wine WINEDEBUG=-all
    bash ${CMAKE_CURRENT_LIST_DIR}/../tools/lib/wine-run.sh)

# Boost.Multiprecision is headers only and the same for every system: the host's headers serve,
# seen through a folder of their own so the rest of /usr/include stays out.
include(${CMAKE_CURRENT_LIST_DIR}/host-headers.cmake)
otacky_link_host_headers(${CMAKE_BINARY_DIR}/host-headers)

set(CMAKE_FIND_ROOT_PATH /usr/x86_64-w64-mingw32 ${OTACKY_HOST_HEADERS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
