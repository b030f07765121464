# The terminal device at rest and at work, through the pseudo-terminal harness: processor time
# used while the console demo waits for a key, and the round trip of one key.
if(NOT TARGET pty_harness OR NOT TARGET console_demo)
  return()
endif()

add_executable(terminal_idle_bench ${CMAKE_CURRENT_LIST_DIR}/terminal_idle_bench.cpp)
target_link_libraries(terminal_idle_bench PRIVATE pty_harness benchmark::benchmark
  calendario_warnings)
target_compile_definitions(terminal_idle_bench PRIVATE
  CONSOLE_DEMO="$<TARGET_FILE:console_demo>")
add_dependencies(terminal_idle_bench console_demo)
