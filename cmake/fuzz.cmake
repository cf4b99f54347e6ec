# Fuzz targets. One line adds one, with its seed corpus in fuzz/corpus/<name>/ beside
# the calling CMakeLists.txt:
#   harthwick_add_fuzzer(<name> <source> LIBRARIES <library>... [INCLUDES <folder>...] [CORPUS <folder>])
# With HARTHWICK_FUZZ (clang) <name> is a libFuzzer program under the sanitizers
# (make fuzz, scripts/run-fuzzers.sh). With HARTHWICK_TESTS, <name>_replay feeds every
# file of the corpus once to the same entry point, built with the normal compiler, as
# the CTest test fuzz_replay.<name>.
function(harthwick_add_fuzzer name source)
  cmake_parse_arguments(ARG "" "CORPUS" "LIBRARIES;INCLUDES" ${ARGN})
  if(NOT ARG_CORPUS)
    set(ARG_CORPUS ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/corpus/${name})
  endif()
  if(HARTHWICK_FUZZ)
    if(NOT TARGET harthwick_fuzzers)
      add_custom_target(harthwick_fuzzers)
    endif()
    add_executable(${name} ${source})
    add_dependencies(harthwick_fuzzers ${name})
    target_link_options(${name} PRIVATE -fsanitize=fuzzer)
    target_include_directories(${name} PRIVATE ${ARG_INCLUDES})
    target_link_libraries(${name} PRIVATE ${ARG_LIBRARIES})
  endif()
  if(HARTHWICK_TESTS)
    add_executable(${name}_replay ${source} ${PROJECT_SOURCE_DIR}/cmake/fuzz_replay_main.cpp)
    target_include_directories(${name}_replay PRIVATE ${ARG_INCLUDES})
    target_link_libraries(${name}_replay PRIVATE ${ARG_LIBRARIES})
    harthwick_test_program(${name}_replay)
    add_test(NAME fuzz_replay.${name} COMMAND ${name}_replay ${ARG_CORPUS})
  endif()
endfunction()
