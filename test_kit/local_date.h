// Today's local date in the form the console's SystemDate gives ("mm-dd-yyyy"), for tests that
// compare a real program's date, or give the test device the date a real run would see; and
// today's month and year as the calendar's form opens on them.
#pragma once

#include <ctime>
#include <string>

namespace test_support {

// Today's local date as "mm-dd-yyyy".
inline std::string LocalDate() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%m-%d-%Y", &local);
  return text;
}

// The form's month abbreviation ("DIC") and year ("2026") for today by the local clock.
struct FormDate {
  std::string month;
  std::string year;
  bool operator==(const FormDate&) const = default;
};

inline FormDate TodaysFormDate() {
  constexpr const char* kAbbreviations[] = {"GEN", "FEB", "MAR", "APR", "MAG", "GIU",
                                            "LUG", "AGO", "SET", "OTT", "NOV", "DIC"};
  const std::string today = LocalDate();  // mm-dd-yyyy
  return {kAbbreviations[std::stoi(today.substr(0, 2)) - 1], today.substr(6)};
}

}  // namespace test_support
