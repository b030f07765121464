# Runs the screen picture tool (TOOL) into GENERATED and fails, showing the start of the
# difference and the command that rewrites the picture, when the result is not COMMITTED.
execute_process(COMMAND ${TOOL} ${GENERATED} RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "screen_picture failed (${status})")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${COMMITTED} ${GENERATED}
  RESULT_VARIABLE different)
if(NOT different)
  return()
endif()

execute_process(COMMAND diff -u ${COMMITTED} ${GENERATED} OUTPUT_VARIABLE difference)
string(SUBSTRING "${difference}" 0 3000 difference)
message(FATAL_ERROR
  "docs/screen-october-1582.svg no longer shows what the program draws.\n"
  "${difference}\n"
  "Generated picture: ${GENERATED}\n"
  "If the new screen is right, rewrite the picture and commit it:\n"
  "  cmake --build <build dir> --target update_screen_picture")
