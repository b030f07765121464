// The catalogue's filling of messages, and the numbers read back from a field: tables of
// cases on each side of what they take.
#include "texts/catalogue.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "texts/numbers.h"

namespace {

TEST(Filled, PutsEachValueInItsPlaceOnce) {
  // The blanks in the sign, digit and name cases aside, one rule runs through the rows: a brace
  // pair that cannot be filled is copied out as it stands and raises no error.
  const struct {
    const char* label;
    const char* text;
    std::string filled;
  } rows[] = {
      {"one place", "anno \"{a}\" no", "anno \"1\" no"},
      {"two places and one value twice", "{a}-{b}-{a}", "1-{x}-1"},
      {"a name without a value stays", "{a} {missing}", "1 {missing}"},
      {"a value's own braces are not read again", "{b}", "{x}"},
      {"an unclosed brace stays", "{a} {", "1 {"},
      {"nothing to fill", "Pasqua: ", "Pasqua: "},
      {"empty", "", ""},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.label);
    // Every row gets the same two values. That of b is itself a place, so "{b}" must give "{x}"
    // and not be searched again.
    EXPECT_EQ(texts::Filled(row.text, {{"a", "1"}, {"b", "{x}"}}), row.filled);
  }
}

TEST(ReadFieldNumber, ReadsAsTheNumericFieldReads) {
  // Blanks are skipped even between sign and digits, so "- 4 4" is -44. Another character after a
  // digit ends the number ("12a3" is 12), and no digits give 0. Too large a number stops at 32767
  // or -32767, not at -32768.
  const struct {
    const char* text;
    std::int16_t value;
  } rows[] = {
      {"1582", 1582}, {" 44", 44},      {"-44", -44},     {"- 4 4", -44},     {"+7", 7},
      {"12a3", 12},   {"5-3", 5},       {"", 0},          {"    ", 0},        {"-", 0},
      {"abc", 0},     {"32767", 32767}, {"99999", 32767}, {"-99999", -32767},
  };
  for (const auto& row : rows) {
    // The quotes keep the empty text and the four blanks apart in a failure's trace.
    SCOPED_TRACE(std::string("\"") + row.text + "\"");
    EXPECT_EQ(texts::ReadFieldNumber(row.text), row.value);
  }
}

}  // namespace
