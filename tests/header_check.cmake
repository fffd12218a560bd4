# Compiles every project header on its own, so that each one includes what it
# uses instead of leaning on what its users happened to include first.
#
#   cmake -DCXX=c++ -DSOURCE_DIR=... -DGENERATED_DIR=... -P header_check.cmake
#
# The folder walk is deliberate: a header added later is checked without
# anyone listing it. Windows-only headers (*_win32.h) need <windows.h> and
# are left to the cross builds, which compile every one of them anyway.
cmake_minimum_required(VERSION 3.16)

foreach(required CXX SOURCE_DIR GENERATED_DIR)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "header_check.cmake needs -D${required}=...")
  endif()
endforeach()

set(folders common platform games engine options runs cli shell web tests/support tests/engine tests/games
            tests/options tests/faults tests/cli tests/runs)
set(headers)
foreach(folder ${folders})
  file(GLOB found RELATIVE ${SOURCE_DIR} ${SOURCE_DIR}/${folder}/*.h)
  list(APPEND headers ${found})
endforeach()
list(FILTER headers EXCLUDE REGEX "_win32\\.h$")
list(SORT headers)

set(failed)
foreach(header ${headers})
  execute_process(
    COMMAND ${CXX} -std=c++17 -fsyntax-only -Wall -Wextra -Wshadow -Werror
            -I${SOURCE_DIR} -I${SOURCE_DIR}/tests -I${GENERATED_DIR}
            -include ${SOURCE_DIR}/${header} -x c++ /dev/null
    RESULT_VARIABLE status
    ERROR_VARIABLE errors
    OUTPUT_QUIET)
  if(NOT status EQUAL 0)
    list(APPEND failed ${header})
    message("${header} does not compile on its own:\n${errors}")
  endif()
endforeach()

list(LENGTH headers checked)
if(failed)
  list(LENGTH failed count)
  message(FATAL_ERROR "${count} of ${checked} headers do not compile on their own")
endif()
message("${checked} headers compile on their own")
