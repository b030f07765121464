# The keyboard's way in: the key decoder's time per byte on streams of every kind (it must not
# grow with the length), and the program's peak memory while a paste floods the terminal.
if(NOT TARGET console_terminal OR NOT TARGET pty_harness OR NOT TARGET calendario)
  return()
endif()

add_executable(key_input_bench ${CMAKE_CURRENT_LIST_DIR}/key_input_bench.cpp)
target_link_libraries(key_input_bench PRIVATE console_terminal pty_harness benchmark::benchmark
  calendario_warnings)
target_compile_definitions(key_input_bench PRIVATE CALENDARIO_BINARY="$<TARGET_FILE:calendario>")
add_dependencies(key_input_bench calendario)
