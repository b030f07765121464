// ASCII reading whatever the locale: the digits read at a position and as a whole word, held at
// a limit, and the case of a to z alone turned.
#include "calendar_math/ascii.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// The position is read and moved: from 1 in "o2l16" the 2 is taken and the position stops at 2, on
// the l. With no digit there, the result is -1 and the position stays.
TEST(ReadDigits, ReadsTheDigitsAtThePositionHeldAtTheLimit) {
  const struct {
    const char* text;
    std::size_t from;
    int limit;
    int value;
    // Digits past the limit are still consumed, so "123456" held at 9999 leaves the position at 6.
    std::size_t after;
  } rows[] = {
      {"o2l16", 1, 9999, 2, 2},
      {"o2l16", 3, 9999, 16, 5},
      {"o2l16", 0, 9999, -1, 0},
      {"123456", 0, 9999, 9999, 6},
      {"10000", 0, 10000, 10000, 5},
      {"10001", 0, 10000, 10000, 5},
      {"", 0, 9, -1, 0},
      {"7", 1, 9, -1, 1},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(std::string(row.text) + " from " + std::to_string(row.from));
    std::size_t position = row.from;
    EXPECT_EQ(calendar_math::ReadDigits(row.text, position, row.limit), row.value);
    EXPECT_EQ(position, row.after);
  }
}

// Signs and blanks give -1 like the empty word, while leading zeros count as decimal.
TEST(DigitsValue, TakesOnlyAWordOfDigits) {
  const struct {
    const char* text;
    int value;
  } rows[] = {{"1582", 1582}, {"007", 7}, {"", -1},   {"12a", -1},
              {" 1", -1},     {"-1", -1}, {"+1", -1}, {"123456", 99999}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(calendar_math::DigitsValue(row.text, 99999), row.value);
  }
  EXPECT_TRUE(calendar_math::IsAllDigits("0123456789"));
  EXPECT_FALSE(calendar_math::IsAllDigits(""));
  EXPECT_FALSE(calendar_math::IsAllDigits("1 2"));
}

TEST(AsciiCase, TurnsOnlyTheLettersAToZ) {
  // @ [ ` and { sit just outside the two letter ranges, and \xE8 and \xC8 differ by 0x20 as a
  // letter's two cases do, so a range off by one or a locale's case table would show.
  const std::string all = "azAZ09@[`{\xE8\xC8";
  std::string capitals;
  std::string small;
  for (const char c : all) {
    capitals += calendar_math::AsciiCapital(c);
    small += calendar_math::AsciiSmall(c);
  }
  EXPECT_EQ(capitals, "AZAZ09@[`{\xE8\xC8");
  EXPECT_EQ(small, "azaz09@[`{\xE8\xC8");
}

}  // namespace
