# Cross-compiling the Windows program with MinGW-w64 (x86_64).
set(CMAKE_SYSTEM_PROCESSOR x86_64)
set(ORDWELL_MINGW_PREFIX x86_64-w64-mingw32)
include(${CMAKE_CURRENT_LIST_DIR}/mingw-common.cmake)

# The 64-bit programs run here under Wine: CTest starts them through it.
find_program(ORDWELL_WINE64 NAMES wine64 wine PATHS /usr/lib/wine)
if(ORDWELL_WINE64)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${ORDWELL_WINE64})
endif()
