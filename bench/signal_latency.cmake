# How soon calendario ends once told to: the time from SIGTERM to the end of the process with a
# hundred refused keys queued, and with the terminal no longer reading its output.
if(NOT TARGET pty_harness OR NOT TARGET calendario)
  return()
endif()

add_executable(signal_latency_bench ${CMAKE_CURRENT_LIST_DIR}/signal_latency_bench.cpp)
target_link_libraries(signal_latency_bench PRIVATE pty_harness benchmark::benchmark
  calendario_warnings)
target_compile_definitions(signal_latency_bench PRIVATE
  CALENDARIO_BINARY="$<TARGET_FILE:calendario>")
add_dependencies(signal_latency_bench calendario)
