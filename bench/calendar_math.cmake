# The calendar arithmetic against libnova (Debian libnova-dev), side by side in one binary:
# DateToJulianDay against ln_get_julian_day, JulianDayToDate against ln_get_date + snprintf.
if(NOT TARGET calendar_math)
  return()
endif()
find_path(LIBNOVA_INCLUDE_DIR libnova/julian_day.h)
find_library(LIBNOVA_LIBRARY nova)
if(NOT LIBNOVA_INCLUDE_DIR OR NOT LIBNOVA_LIBRARY)
  message(WARNING "libnova not found (Debian libnova-dev): calendar_math_bench is not built")
  return()
endif()

add_executable(calendar_math_bench ${CMAKE_CURRENT_LIST_DIR}/calendar_math_bench.cpp)
target_include_directories(calendar_math_bench SYSTEM PRIVATE ${LIBNOVA_INCLUDE_DIR})
target_link_libraries(calendar_math_bench PRIVATE calendar_math ${LIBNOVA_LIBRARY}
  benchmark::benchmark calendario_warnings)
