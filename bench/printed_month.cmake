# A printed month as a whole process (start, print, end) beside `ncal 10 1582`, run in turn so
# that both see the same machine. A plain program that prints one table; without ncal (Debian
# package ncal, installed by scripts/deps.sh) it is not built.
if(NOT TARGET calendario)
  return()
endif()
find_program(NCAL_PROGRAM ncal)
if(NOT NCAL_PROGRAM)
  message(STATUS "ncal not found: printed_month_bench is not built")
  return()
endif()

add_executable(printed_month_bench ${CMAKE_CURRENT_LIST_DIR}/printed_month_bench.cpp)
target_include_directories(printed_month_bench PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(printed_month_bench PRIVATE calendario_warnings)
target_compile_definitions(printed_month_bench PRIVATE
  CALENDARIO_BINARY="$<TARGET_FILE:calendario>" NCAL_BINARY="${NCAL_PROGRAM}")
add_dependencies(printed_month_bench calendario)
