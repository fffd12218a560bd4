# Every project header compiles on its own, so that each one includes what it
# uses instead of leaning on what its users happened to include first.
#
# A build step, not a test: each header gets a generated source that includes
# only it, compiled into an object library of the ordinary build. The build's
# own dependency tracking then checks a header again only when it, or
# something it includes, changes.
#
# The folder walk is deliberate: a header added later (in a new subfolder
# too) is checked after the next configure without anyone listing it; a
# folder that does not exist yet is simply empty. Windows-only headers
# (*_win32.h) need <windows.h> and are left to the cross builds, which
# compile every one of them anyway.

set(header_check_folders common platform engine options runs cli shell web games
    tests/support tests/engine tests/options tests/faults tests/cli tests/runs tests/games)
set(header_check_globs)
foreach(folder ${header_check_folders})
  list(APPEND header_check_globs ${PROJECT_SOURCE_DIR}/${folder}/*.h)
endforeach()
file(GLOB_RECURSE header_check_headers CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}
     ${header_check_globs})
list(FILTER header_check_headers EXCLUDE REGEX "_win32\\.h$")
list(SORT header_check_headers)

set(header_check_sources)
foreach(header ${header_check_headers})
  string(MAKE_C_IDENTIFIER "${header}" name)
  set(source ${CMAKE_CURRENT_BINARY_DIR}/header_check/${name}.cc)
  # Written only when its text changes, so a configure rebuilds nothing.
  file(CONFIGURE OUTPUT ${source} CONTENT "#include \"${header}\"\n")
  list(APPEND header_check_sources ${source})
endforeach()

add_library(ordwell_header_check OBJECT ${header_check_sources})
target_include_directories(ordwell_header_check PRIVATE
  ${PROJECT_SOURCE_DIR} ${PROJECT_SOURCE_DIR}/tests ${PROJECT_BINARY_DIR}/generated)
# The test helpers' headers use GoogleTest's.
target_link_libraries(ordwell_header_check PRIVATE GTest::gtest)
target_compile_options(ordwell_header_check PRIVATE ${ORDWELL_WARNINGS} -Werror)
