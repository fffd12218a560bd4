# Run by CTest: checks that the cases a test driver knows (DRIVER --list,
# one name a line) are exactly the ones the build registered as tests
# (EXPECTED, a ;-list), so that no case is left out of the test run.
#   cmake -DEMULATOR=... -DDRIVER=... -DEXPECTED=... -P listed_cases.cmake
execute_process(COMMAND ${EMULATOR} ${DRIVER} --list
  OUTPUT_VARIABLE listed RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${DRIVER} --list failed: ${status}")
endif()
string(REPLACE "\r" "" listed "${listed}")
string(STRIP "${listed}" listed)
string(REPLACE "\n" ";" listed "${listed}")
set(unregistered ${listed})
list(REMOVE_ITEM unregistered ${EXPECTED})
set(unknown ${EXPECTED})
list(REMOVE_ITEM unknown ${listed})
if(unregistered OR unknown)
  message(FATAL_ERROR "cases not registered as tests: ${unregistered}\n"
                      "tests the driver does not know: ${unknown}")
endif()
list(LENGTH listed count)
message(STATUS "${count} cases, all registered")
