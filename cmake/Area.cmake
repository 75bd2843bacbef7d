# One library per area of the program (or per job of the platform layer).
# Sources are picked up from the folder, so adding a form or a rule class
# needs no edit here.
#
# What keeps the cold build cheap as the program grows (scripts/build-cost.sh
# measures it):
# - unity builds: the units of a target are compiled in batches of
#   MARMORARIA_UNITY_BATCH, so the Qt headers are parsed once per batch, not
#   once per unit. Names private to a unit (anonymous namespaces, statics)
#   share the batch: give them names that say what they are.
# - no precompiled header: one of all of QtWidgets costs more to load in
#   every batch than the batch spends parsing the headers it needs, and it
#   keeps the compiler cache from serving a second clone.
# - tests built without optimisation: they wait on the database, not on the
#   processor.
set(MARMORARIA_UNITY_BATCH 8 CACHE STRING "Units per batch of the unity build (0: no unity build)")

function(marmoraria_unity name)
  if(MARMORARIA_UNITY_BATCH GREATER 0)
    set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${MARMORARIA_UNITY_BATCH})
  endif()
endfunction()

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
  marmoraria_unity(${name})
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
  marmoraria_test_target(${name})
  # One variable per property: the discovery passes the properties on as one
  # list, so a value with several variables would be cut after the first.
  gtest_discover_tests(${name}
    TEST_PREFIX "${name}."
    # suites that need a server run only in the server set below
    TEST_FILTER "*-*OnServer.*"
    # a case's number, not its printed value: values holding pointers would
    # give the test another name at every build
    NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
    DISCOVERY_TIMEOUT 60)
  # The server set (label "server"): the two-seat suites once more, and the
  # suites only a server shows, with every connection through the Firebird
  # server that scripts/test.sh starts (scripts/test-server.sh).
  gtest_discover_tests(${name}
    TEST_PREFIX "${name}.server."
    TEST_FILTER "*TwoSeats.*:*OnServer.*"
    NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen"
               ENVIRONMENT_MODIFICATION "MARMORARIA_TEST_SERVER=set:${PROJECT_BINARY_DIR}/fbserver/server.env"
               LABELS server
    DISCOVERY_TIMEOUT 60)
endfunction()

# What every test target shares: unity batches, no optimisation, and the
# printers of Qt values for failed expectations in every unit, so EXPECT_EQ on
# QString, QVariant, QDate… reads like the screen. An expectation under a bare
# `if` is an `if` of its own (GoogleTest's macros are), so an `else` after it
# would bind to the macro's: a dangling else stops the build.
function(marmoraria_test_target name)
  marmoraria_unity(${name})
  target_compile_options(${name} PRIVATE -O0 -Werror=dangling-else -include support/QtPrinters.h)
endfunction()

# Tests reach the forms' widgets through their ui_*.h: the area's folder and
# every folder under it where forms live.
function(marmoraria_tests_see_forms name area_dir)
  if(NOT TARGET ${name})
    return()
  endif()
  file(GLOB_RECURSE _dirs LIST_DIRECTORIES true ${area_dir}/*)
  set(_paths ${area_dir})
  foreach(_d ${_dirs})
    if(IS_DIRECTORY ${_d})
      list(APPEND _paths ${_d})
    endif()
  endforeach()
  set_target_properties(${name} PROPERTIES AUTOUIC_SEARCH_PATHS "${_paths}")
endfunction()
