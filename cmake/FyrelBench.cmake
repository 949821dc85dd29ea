# fyrel_add_benchmark(<name> SOURCES ... LIBS ...): a Google Benchmark program in bench/.
function(fyrel_add_benchmark name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LIBS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} benchmark::benchmark)
  # bench/CMakeLists.txt gives each a quick start check.
  set_property(GLOBAL APPEND PROPERTY FYREL_BENCHMARKS ${name})
endfunction()
