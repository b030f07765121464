// The screen model's record of changed cells, which the terminal presents instead of the whole
// screen: per row the span from the first changed column to the last, cleared once presented.
// A change the record misses would stay off the terminal, so every way of writing is covered.
#include <array>
#include <functional>
#include <string>

#include "console_fixture.h"

namespace {

using console::ChangedSpan;
using console::ScreenModel;

constexpr ChangedSpan kNone{};
// Both ends of a span are inclusive, so a full row runs from 1 to 80.
constexpr ChangedSpan kWholeRow{1, ScreenModel::kColumns};

// Every row's span, to compare whole records at once.
std::array<ChangedSpan, ScreenModel::kRows> Record(const ScreenModel& model) {
  // Screen rows count from 1 and the array from 0, hence the row - 1 here and in the helpers
  // below.
  std::array<ChangedSpan, ScreenModel::kRows> record{};
  for (int row = 1; row <= ScreenModel::kRows; ++row) {
    record[static_cast<std::size_t>(row - 1)] = model.Changes(row);
  }
  return record;
}

// Used for failure messages: it lists the rows with a non-empty span, such as "row 5: 10-12",
// since a bare array would be hard to read.
std::string Describe(const std::array<ChangedSpan, ScreenModel::kRows>& record) {
  std::string text;
  for (int row = 1; row <= ScreenModel::kRows; ++row) {
    const ChangedSpan& span = record[static_cast<std::size_t>(row - 1)];
    if (!span.Empty()) {
      text += "row " + std::to_string(row) + ": " + std::to_string(span.first) + "-" +
              std::to_string(span.last) + "\n";
    }
  }
  return text.empty() ? "no changes\n" : text;
}

// The expected record covers the effects of write alone, as the loop clears the record just before
// calling it.
struct ChangeCase {
  const char* label;
  std::function<void()> write;  // done after the record was cleared on the start screen
  std::array<ChangedSpan, ScreenModel::kRows> expected;
};

// A record with the given rows changed and the rest untouched.
std::array<ChangedSpan, ScreenModel::kRows> Rows(
    std::initializer_list<std::pair<int, ChangedSpan>> rows) {
  // Rows not named keep the default span, which must equal what the model reports for a row
  // without changes. Rows({}) therefore stands for an empty record.
  std::array<ChangedSpan, ScreenModel::kRows> record{};
  for (const auto& [row, span] : rows) {
    record[static_cast<std::size_t>(row - 1)] = span;
  }
  return record;
}

std::array<ChangedSpan, ScreenModel::kRows> AllRows() {
  std::array<ChangedSpan, ScreenModel::kRows> record{};
  record.fill(kWholeRow);
  return record;
}

// The "x" is printed between the clear and the device change, so the full record at the end can
// come only from the reset, not from what was recorded before.
TEST_F(ConsoleTest, AFreshModelCountsEveryCellAsChangedUntilTheRecordIsCleared) {
  EXPECT_EQ(Record(model), AllRows()) << Describe(Record(model));
  console::ForgetScreenChanges();
  EXPECT_EQ(Record(model), Rows({})) << Describe(Record(model));
  console::PrintText("x");
  console::TestDevice other;
  console::UseDevice(&other);  // a reset model is all new again
  EXPECT_EQ(Record(model), AllRows()) << Describe(Record(model));
  // The fixture's device goes back in before the local one is destroyed at the end of the test.
  console::UseDevice(&device);
}

// One span per row means that "bc" at columns 3-4 and "a" at 40 join into 3-40. In the scroll case
// "ab" moves from row 24 to the blank row 23, changing columns 1-2. The "a" from row 25 lands
// where "ab" stood, so only column 2 differs. Row 25 still records column 1, although that cell
// was written and then blanked again.
TEST_F(ConsoleTest, RecordsTheSpanOfCellsThatReallyChanged) {
  const ChangeCase cases[] = {
      {"a text",
       [] {
         console::MoveCursor(5, 10);
         console::PrintText("abc");
       },
       Rows({{5, {10, 12}}})},
      {"two texts on a row join into one span",
       [] {
         console::MoveCursor(7, 40);
         console::PrintText("a");
         console::MoveCursor(7, 3);
         console::PrintText("bc");
       },
       Rows({{7, {3, 40}}})},
      {"blanks written over blanks are no change",
       [] {
         console::MoveCursor(3, 1);
         console::PrintText("   ");
       },
       Rows({})},
      {"the colour alone changes a cell",
       [] {
         console::SetColours(14, 0);
         console::MoveCursor(3, 8);
         console::PrintText(" ");
       },
       Rows({{3, {8, 8}}})},
      {"the background alone changes a cell",
       [] {
         console::SetColours(7, 1);
         console::MoveCursor(24, 80);
         console::PrintGlyphs(" ");
       },
       Rows({{24, {80, 80}}})},
      {"a text past column 80 goes on to the next row",
       [] {
         console::MoveCursor(9, 79);
         console::PrintText("wxyz");
       },
       Rows({{9, {79, 80}}, {10, {1, 2}}})},
      {"moving the cursor and showing it change no cell", [] { console::MoveCursor(12, 12, true); },
       Rows({})},
      {"a clear in the colours already there changes nothing", [] { console::ClearScreen(); },
       Rows({})},
      {"a clear in other colours changes every cell",
       [] {
         console::SetColours(7, 1);
         console::ClearScreen();
       },
       AllRows()},
      {"a scroll from row 25 changes the cells that now differ",
       [] {
         console::MoveCursor(24, 1);
         console::PrintText("ab");
         console::ForgetScreenChanges();
         console::MoveCursor(25, 1);
         console::PrintText("a");
       },
       Rows({{23, {1, 2}}, {24, {2, 2}}, {25, {1, 1}}})},
  };
  for (const ChangeCase& change : cases) {
    SCOPED_TRACE(change.label);
    // A new device resets cells, colours and cursor, so no case sees the colours or text of the
    // one before.
    console::TestDevice fresh;
    console::UseDevice(&fresh);
    // Needed after each reset: a reset model counts all cells as changed, which would hide what
    // the case itself writes.
    console::ForgetScreenChanges();
    change.write();
    EXPECT_EQ(Record(model), change.expected) << Describe(Record(model));
  }
  console::UseDevice(&device);
}

TEST_F(ConsoleTest, TellsTheChangedCellsInsideASpanFromTheOthers) {
  console::ForgetScreenChanges();
  console::MoveCursor(7, 3);
  console::PrintText("ab");
  console::MoveCursor(7, 40);
  console::PrintText("c");
  for (int column = 1; column <= ScreenModel::kColumns; ++column) {
    SCOPED_TRACE(column);
    // The span of row 7 is 3-40, yet columns 5-39 must answer false: Changed() is finer than the
    // span. Row 8 receives the cursor at the line end but no cell is written there, so it stays
    // unchanged.
    EXPECT_EQ(model.Changed(7, column), column == 3 || column == 4 || column == 40);
    EXPECT_FALSE(model.Changed(8, column));
  }
  console::ForgetScreenChanges();
  EXPECT_FALSE(model.Changed(7, 3));
  EXPECT_FALSE(model.Changed(7, 40));
}

// "prima" fills columns 4-8, and "ZZ" then replaces columns 6 and 7. Had the clear left the first
// write in the record, the span would be 4-8 instead of 6-7.
TEST_F(ConsoleTest, ClearingTheRecordKeepsTheScreenAndRecordsOnlyLaterChanges) {
  console::MoveCursor(4, 4);
  console::PrintText("prima");
  console::ForgetScreenChanges();
  EXPECT_EQ(Row(4), "   prima");
  console::MoveCursor(4, 6);
  console::PrintText("ZZ");
  EXPECT_EQ(Row(4), "   prZZa");
  EXPECT_EQ(Record(model), Rows({{4, {6, 7}}})) << Describe(Record(model));
}

}  // namespace
