# Shared part of the MinGW-w64 toolchain files; they set
# CMAKE_SYSTEM_PROCESSOR and ORDWELL_MINGW_PREFIX, then include this.
set(CMAKE_SYSTEM_NAME Windows)

# The POSIX thread model: std::thread (a batch converts on two threads);
# the programs link it statically, like the rest of the runtime.
set(CMAKE_C_COMPILER ${ORDWELL_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${ORDWELL_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${ORDWELL_MINGW_PREFIX}-windres)

set(CMAKE_FIND_ROOT_PATH /usr/${ORDWELL_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
