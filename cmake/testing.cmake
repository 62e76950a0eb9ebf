# faketime's library, which tests preload into the program they run to move
# its clock. Not the faketime command: it runs the program as its child (so a
# signal sent to the pid started reaches the wrong process), and it fails now
# and then when many start at once ("sem_open: File exists").
find_file(VT_LIBFAKETIME libfaketime.so.1
          PATHS /usr/lib/${CMAKE_LIBRARY_ARCHITECTURE}/faketime /usr/lib/faketime NO_DEFAULT_PATH REQUIRED)

# vt_add_test(NAME SOURCES a.cpp b.cpp LIBS lib1 lib2)
# One GoogleTest executable; every TEST in it becomes a ctest case. Tests run in
# their own source folder's copy of the fixtures, with the binary's folder as the
# working directory.
function(vt_add_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} test_support GTest::gtest GTest::gtest_main)
  vt_headers(${name})
  target_compile_definitions(${name} PRIVATE
    VT_TEST_SOURCE_DIR="${CMAKE_CURRENT_SOURCE_DIR}"
    VT_BINARY_DIR="${CMAKE_BINARY_DIR}")
  # A few tests move the clock of the programs they run by preloading
  # faketime's library, which the sanitizer runtime would refuse to follow.
  set(environment "")
  if(VT_SANITIZE)
    set(environment ENVIRONMENT_MODIFICATION "ASAN_OPTIONS=string_append::verify_asan_link_order=0")
  endif()
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120 ${environment})
endfunction()
