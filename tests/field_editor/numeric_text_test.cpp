// The number a numeric field's text reads as for its final display, and the "#" templates it
// is written through. Texts are code page 437 bytes; "_" stands for the filler (177).
#include "field_editor/numeric_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "edit_session.h"

namespace field_editor {
namespace {

TEST(ReadNumber, SignDigitsAndOnePointUpToTheFirstOtherCharacter) {
  struct Row {
    const char* text;
    double number;
  };
  const std::vector<Row> rows = {
      {"1985", 1985.0}, {"  44", 44.0},    {"-44 ", -44.0},  {"+7", 7.0},
      {"1 2 3", 123.0}, {" - 4 2", -42.0}, {"12.00 ", 12.0}, {"12.5", 12.5},
      {".5", 0.5},      {"-.25", -0.25},   {"7.", 7.0},      {"1.2.3", 1.2},
      {"1-2", 1.0},     {"--5", 0.0},      {"+-5", 0.0},     {"12_3", 12.0},
      {"____", 0.0},    {"", 0.0},         {"-", 0.0},       {".", 0.0},
      {"-0", 0.0},      {"a1", 0.0},       {"0012", 12.0},   {"99999999", 99999999.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(ReadNumber(field_editor_test::Shaded(row.text)), row.number);
  }
  EXPECT_FALSE(std::signbit(ReadNumber("-0")));
}

TEST(NumberTemplate, HashesWithDecimalsAfterThePoint) {
  EXPECT_EQ(NumberTemplate(4, 0), "####");
  EXPECT_EQ(NumberTemplate(1, 0), "#");
  EXPECT_EQ(NumberTemplate(6, -2), "###.##");
  EXPECT_EQ(NumberTemplate(3, -1), "#.#");
  EXPECT_EQ(NumberTemplate(3, -2), ".##");
}

}  // namespace
}  // namespace field_editor
