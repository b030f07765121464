# One INTERFACE target that carries the warning flags; every target of the project links it.
# Warnings become errors only where they are asked to: the developer presets and CI set
# CMAKE_COMPILE_WARNING_AS_ERROR, and a plain build with another compiler only warns.
add_library(calendario_warnings INTERFACE)
target_compile_options(calendario_warnings INTERFACE
  -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor -Wold-style-cast -Wcast-align
  -Wunused -Woverloaded-virtual -Wnull-dereference -Wdouble-promotion -Wformat=2
  -Wimplicit-fallthrough
  # g++ 12 takes std::string concatenations, once inlined, for overlapping copies: a false
  # positive of its optimiser that the Release builds of the printed texts meet.
  $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict>)

# Stricter set for the arithmetic, where every 16-bit conversion must be deliberate.
add_library(calendario_strict_conversions INTERFACE)
target_compile_options(calendario_strict_conversions INTERFACE -Wconversion -Wsign-conversion)
