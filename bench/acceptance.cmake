# calendario as a person runs it, measured through the pseudo-terminal harness: start-up time
# and peak memory beside a minimal ncursesw program, the bytes of the first paint and of each key
# beside the fewest that draw the same, the time and processor time each key costs beside a
# minimal program that echoes keys (as it is, and resting after each key), the lag after fast
# typing, and the processor time used while the form waits. A plain program that prints one table.
if(NOT TARGET pty_harness OR NOT TARGET calendario)
  return()
endif()

find_package(PkgConfig REQUIRED)
pkg_check_modules(NCURSESW REQUIRED IMPORTED_TARGET ncursesw)

add_executable(acceptance_minimal_paint ${CMAKE_CURRENT_LIST_DIR}/acceptance_minimal_paint.cpp)
target_include_directories(acceptance_minimal_paint PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(acceptance_minimal_paint PRIVATE PkgConfig::NCURSESW calendario_warnings)

# The same program with the C++ runtime loaded as calendario loads it: the floor that linking
# libstdc++ alone sets under start-up time and memory.
add_executable(acceptance_minimal_paint_cxx ${CMAKE_CURRENT_LIST_DIR}/acceptance_minimal_paint.cpp)
target_include_directories(acceptance_minimal_paint_cxx PRIVATE ${PROJECT_SOURCE_DIR})
target_link_options(acceptance_minimal_paint_cxx PRIVATE "LINKER:--no-as-needed")
target_link_libraries(acceptance_minimal_paint_cxx PRIVATE PkgConfig::NCURSESW calendario_warnings)

# What a key costs at the least: an ncursesw program that reads a key and shows its name (with
# the argument "rest", after the same rest between reading a key and acting that calendario keeps).
add_executable(acceptance_minimal_echo ${CMAKE_CURRENT_LIST_DIR}/acceptance_minimal_echo.cpp)
target_include_directories(acceptance_minimal_echo PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(acceptance_minimal_echo PRIVATE PkgConfig::NCURSESW calendario_warnings)

add_executable(acceptance_bench ${CMAKE_CURRENT_LIST_DIR}/acceptance_bench.cpp)
target_link_libraries(acceptance_bench PRIVATE pty_harness calendario_warnings)
target_compile_definitions(acceptance_bench PRIVATE
  CALENDARIO_BINARY="$<TARGET_FILE:calendario>"
  MINIMAL_PAINT_BINARY="$<TARGET_FILE:acceptance_minimal_paint>"
  MINIMAL_PAINT_CXX_BINARY="$<TARGET_FILE:acceptance_minimal_paint_cxx>"
  MINIMAL_ECHO_BINARY="$<TARGET_FILE:acceptance_minimal_echo>")
add_dependencies(acceptance_bench calendario acceptance_minimal_paint acceptance_minimal_paint_cxx
  acceptance_minimal_echo)
