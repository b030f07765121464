# The printed forms as whole processes (start, print, end) beside a static "hello", `ncal`,
# `cal` and `date`, run in turn so that both of a pair see the same machine. A plain program
# that prints one table; without ncal (Debian package ncal, installed by scripts/deps.sh, which
# also gives cal) it is not built.
if(NOT TARGET calendario)
  return()
endif()
find_program(NCAL_PROGRAM ncal)
if(NOT NCAL_PROGRAM)
  message(STATUS "ncal not found: printed_month_bench is not built")
  return()
endif()

find_program(DATE_PROGRAM date REQUIRED)
find_program(CAL_PROGRAM cal REQUIRED)  # the same package as ncal
add_executable(static_hello ${CMAKE_CURRENT_LIST_DIR}/static_hello.c)
target_link_options(static_hello PRIVATE -static)

add_executable(printed_month_bench ${CMAKE_CURRENT_LIST_DIR}/printed_month_bench.cpp)
target_include_directories(printed_month_bench PRIVATE ${PROJECT_SOURCE_DIR})
target_link_libraries(printed_month_bench PRIVATE calendario_warnings)
target_compile_definitions(printed_month_bench PRIVATE
  CALENDARIO_BINARY="$<TARGET_FILE:calendario>" NCAL_BINARY="${NCAL_PROGRAM}"
  DATE_BINARY="${DATE_PROGRAM}" CAL_BINARY="${CAL_PROGRAM}" STATIC_HELLO_BINARY="$<TARGET_FILE:static_hello>")
add_dependencies(printed_month_bench calendario static_hello)
