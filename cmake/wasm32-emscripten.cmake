# WebAssembly build with Debian's emscripten. Its compiler must not see /usr/include (glibc's
# headers break it), so the header-only libraries the calculation uses are seen through a folder
# of their own, as in the arm64 build.
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)
include(${CMAKE_CURRENT_LIST_DIR}/host-headers.cmake)
otacky_link_host_headers(${CMAKE_BINARY_DIR}/host-headers)
list(APPEND CMAKE_FIND_ROOT_PATH ${OTACKY_HOST_HEADERS})

# The calculation reports its failures as C++ exceptions, which the binding catches; emscripten
# leaves catching off unless asked. At -Os emscripten also forbids inlining (INLINING_LIMIT), which
# leaves Boost's small arithmetic functions as calls: allowed again, the module is both smaller and
# about three times faster.
set(CMAKE_CXX_FLAGS_INIT "-fexceptions -sINLINING_LIMIT=0")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions")
