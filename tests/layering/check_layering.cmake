# Reads every #include of the program's folders and fails when one crosses the layers:
#   the two front ends, calendar (the screen) and printed_calendar, -> texts -> chronology ->
#   calendar_math, the dependency-free bottom; calendar -> field_editor -> console;
#   console/terminal -> console, console/terminal/tone_helper (the tone helper's program) ->
#   console/terminal and console, and console and field_editor -> calendar_math (for its
#   decimal text writer and its ASCII reading);
#   printed_calendar takes from console only code page 437 (console/cp437.h, its grid's lines);
#   only calendar/main.cpp reaches console/terminal/ and both front ends; nothing of the program
#   includes the test kit or the tests; only console/terminal/ and its helper include curses,
#   terminal, signal or sound headers.
# Run as: cmake -DSOURCE_DIR=<repository> -P check_layering.cmake
cmake_minimum_required(VERSION 3.25)

# The project folders each layer may include from, its own among them.
set(allowed_calendar_math calendar_math)
set(allowed_chronology chronology calendar_math)
set(allowed_console console calendar_math)
set(allowed_console_terminal console console/terminal calendar_math)
set(allowed_console_terminal_tone_helper console console/terminal calendar_math)
set(allowed_field_editor field_editor console calendar_math)
set(allowed_texts texts chronology calendar_math)
set(allowed_printed_calendar printed_calendar texts chronology calendar_math)
set(allowed_calendar calendar texts chronology calendar_math field_editor console)
# Single headers a layer may include from a folder it does not otherwise reach.
set(allowed_headers_printed_calendar console/cp437.h)
set(program_layers calendar_math chronology texts console console/terminal
    console/terminal/tone_helper field_editor printed_calendar calendar)

# System headers that belong to the terminal layer alone.
set(terminal_headers_regex
    "^(n?curses(w/[a-z_]+)?\\.h|ncursesw/.*|term\\.h|termios\\.h|pty\\.h|sys/ioctl\\.h|signal\\.h|csignal|alsa/.*)$")

set(failures "")
foreach(layer ${program_layers})
  string(REPLACE "/" "_" key ${layer})
  file(GLOB sources ${SOURCE_DIR}/${layer}/*.cpp ${SOURCE_DIR}/${layer}/*.h)
  if(NOT sources)
    list(APPEND failures "${layer}/: no sources found (is SOURCE_DIR right?)")
  endif()
  foreach(source ${sources})
    file(RELATIVE_PATH relative ${SOURCE_DIR} ${source})
    file(STRINGS ${source} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
    foreach(line ${includes})
      string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[<\"]([^>\"]+)[>\"].*$" "\\1" header "${line}")
      if(line MATCHES "<")
        if(NOT layer MATCHES "^console/terminal" AND header MATCHES "${terminal_headers_regex}")
          list(APPEND failures "${relative}: <${header}> belongs to console/terminal/ only")
        endif()
        continue()
      endif()
      # A project header: its folder is everything before the file name.
      get_filename_component(folder ${header} DIRECTORY)
      if(folder STREQUAL "")
        list(APPEND failures "${relative}: \"${header}\" should name its folder")
        continue()
      endif()
      set(permitted ${allowed_${key}})
      if(relative STREQUAL "calendar/main.cpp")
        list(APPEND permitted console/terminal printed_calendar)
      endif()
      if(NOT folder IN_LIST permitted AND NOT header IN_LIST allowed_headers_${key})
        list(APPEND failures "${relative}: includes \"${header}\" across the layers")
      endif()
    endforeach()
  endforeach()
endforeach()

if(failures)
  list(JOIN failures "\n  " report)
  message(FATAL_ERROR "Includes that cross the layers:\n  ${report}")
endif()
message(STATUS "Every include follows the layers")
