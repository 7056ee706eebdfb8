# Cross build for arm64 with Debian's g++-aarch64-linux-gnu; programs run under qemu-user.
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64 -L /usr/aarch64-linux-gnu)

# Boost.Multiprecision is headers only and the same for every processor: the host's headers
# serve, seen through a folder of their own so the rest of /usr/include stays out.
include(${CMAKE_CURRENT_LIST_DIR}/host-headers.cmake)
otacky_link_host_headers(${CMAKE_BINARY_DIR}/host-headers)

set(CMAKE_FIND_ROOT_PATH /usr/aarch64-linux-gnu ${OTACKY_HOST_HEADERS})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
