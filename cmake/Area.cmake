# One library per area of the program (or per job of the platform layer).
# Sources are picked up from the folder, so adding a form or a rule class
# needs no edit here.
function(marmoraria_area name)
  cmake_parse_arguments(A "" "DIR" "DEPENDS;EXCLUDE" ${ARGN})
  if(A_DIR)
    set(_dir ${CMAKE_CURRENT_SOURCE_DIR}/${A_DIR})
  else()
    set(_dir ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS
       ${_dir}/*.cpp ${_dir}/*.h ${_dir}/*.ui ${_dir}/*.qrc)
  # sub-folders built as libraries of their own
  foreach(_ex ${A_EXCLUDE})
    list(FILTER _src EXCLUDE REGEX "^${_dir}/${_ex}/")
  endforeach()
  add_library(${name} STATIC ${_src})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${A_DEPENDS})
  set_target_properties(${name} PROPERTIES AUTOUIC_SEARCH_PATHS ${_dir})
  target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src/kit/pch.h)
endfunction()

# Tests of one folder: every .cpp in it goes into one GoogleTest binary.
function(marmoraria_tests name)
  cmake_parse_arguments(A "" "DIR" "DEPENDS;EXCLUDE" ${ARGN})
  if(A_DIR)
    set(_dir ${CMAKE_CURRENT_SOURCE_DIR}/${A_DIR})
  else()
    set(_dir ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  file(GLOB_RECURSE _src CONFIGURE_DEPENDS ${_dir}/*.cpp ${_dir}/*.h)
  foreach(_ex ${A_EXCLUDE})
    list(FILTER _src EXCLUDE REGEX "^${_dir}/${_ex}/")
  endforeach()
  if(NOT _src)
    return()
  endif()
  add_executable(${name} ${_src})
  target_link_libraries(${name} PRIVATE test_support ${A_DEPENDS} GTest::gtest GTest::gmock)
  target_precompile_headers(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src/kit/pch.h
                            ${PROJECT_SOURCE_DIR}/tests/support/QtPrinters.h)
  gtest_discover_tests(${name}
    TEST_PREFIX "${name}."
    # a case's number, not its printed value: values holding pointers would
    # give the test another name at every build
    NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=C.UTF-8"
    DISCOVERY_TIMEOUT 60)
endfunction()
