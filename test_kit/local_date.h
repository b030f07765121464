// Today's local date in the form the console's SystemDate gives ("mm-dd-yyyy"), for tests that
// compare a real program's date, or give the test device the date a real run would see.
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

}  // namespace test_support
