# The tree's layers, lowest first:
#   common <- platform <- games <- engine <- options <- runs <- cli / shell / web
# Each layer is a library that links only the layer below it. Includes are
# written from the project root ("engine/scanner.h"), so the root itself is
# never an include directory: each layer gets a view of its own, a folder in
# the build tree holding links to its own headers and those of the layers
# below, and nothing else. A header of a higher layer is then simply not
# there, and an include that goes the wrong way fails to compile.

# ordwell_layer(<target> [EXECUTABLE] [SOURCES ...] [HEADERS ...] [BELOW <target>])
# A static library, or with EXECUTABLE a program at the top of the tree.
# HEADERS are paths in the source tree, or absolute paths of generated
# headers given as <path in the view>=<absolute path>.
function(ordwell_layer target)
  cmake_parse_arguments(PARSE_ARGV 1 layer "EXECUTABLE" "BELOW" "SOURCES;HEADERS")
  set(view ${PROJECT_BINARY_DIR}/layers/${target})
  set(entries "")
  if(layer_BELOW)
    get_target_property(entries ${layer_BELOW} ORDWELL_VIEW_ENTRIES)
  endif()
  set(own_headers "")
  foreach(header IN LISTS layer_HEADERS)
    if(header MATCHES "^([^=]+)=(.+)$")
      list(APPEND entries "${CMAKE_MATCH_1}=${CMAKE_MATCH_2}")
      list(APPEND own_headers ${CMAKE_MATCH_2})
    else()
      file(RELATIVE_PATH in_view ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${header})
      list(APPEND entries "${in_view}=${CMAKE_CURRENT_SOURCE_DIR}/${header}")
      list(APPEND own_headers ${CMAKE_CURRENT_SOURCE_DIR}/${header})
    endif()
  endforeach()

  # Made afresh at each configure, so that a header taken off a list is
  # gone from the view too. Links (not copies): an edit to a header is seen
  # at once and its time stamp is the one the build compares.
  file(REMOVE_RECURSE ${view})
  foreach(entry IN LISTS entries)
    string(REGEX MATCH "^([^=]+)=(.+)$" unused "${entry}")
    get_filename_component(folder ${view}/${CMAKE_MATCH_1} DIRECTORY)
    file(MAKE_DIRECTORY ${folder})
    file(CREATE_LINK ${CMAKE_MATCH_2} ${view}/${CMAKE_MATCH_1} SYMBOLIC COPY_ON_ERROR)
  endforeach()

  if(layer_EXECUTABLE)
    add_executable(${target} ${layer_SOURCES} ${own_headers})
    set(scope PRIVATE)
  else()
    add_library(${target} STATIC ${layer_SOURCES} ${own_headers})
    set_target_properties(${target} PROPERTIES ORDWELL_VIEW_ENTRIES "${entries}")
    set(scope PUBLIC)
  endif()
  target_include_directories(${target} ${scope} ${view})
  target_compile_options(${target} PRIVATE ${ORDWELL_WARNINGS})
  if(layer_BELOW)
    target_link_libraries(${target} ${scope} ${layer_BELOW})
  endif()
endfunction()
