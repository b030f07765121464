// The words of old documents' dates: every Roman numeral written and read back in both cases,
// the words that are no numeral refused, the Roman date's abbreviations, and the style and
// Latin words a user may type.
#include "texts/document_words.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using chronology::RomanDay;

TEST(DocumentWords, EveryRomanNumeralReadsBackInEitherCase) {
  // 1 to 3999 is the whole range that can be written; the two neighbours, 0 and 4000, give an
  // empty text below.
  for (int n = 1; n <= 3999; ++n) {
    const std::string numeral = texts::RomanNumeral(n);
    // ASSERT ends the test at the first number that fails, where EXPECT could report thousands of
    // them.
    ASSERT_EQ(texts::ReadRomanNumeral(numeral), n) << numeral;
    std::string small = numeral;
    for (char& letter : small) {
      // Shifting by the distance between 'A' and 'a' is enough because a numeral holds only ASCII
      // capitals: 'X' becomes 'x'.
      letter = static_cast<char>(letter - 'A' + 'a');
    }
    ASSERT_EQ(texts::ReadRomanNumeral(small), n) << small;
  }
  EXPECT_EQ(texts::RomanNumeral(0), "");
  EXPECT_EQ(texts::RomanNumeral(4000), "");
  // Four of a letter may be added up, but not five, and not four M, which would reach 4000. A
  // smaller letter is taken away only in the standard pairs, so IC and XM fail, and a j may stand
  // only at the end, after nothing but a numeral it can close.
  for (const char* word : {"", "IIIII", "VX", "IC", "XM", "MMMM", "VV", "A", "X1", "IVI", "-V",
                           "VIIIII", "IIIIV", "jI", "IJI", "VJV", "J5"}) {
    EXPECT_EQ(texts::ReadRomanNumeral(word), std::nullopt) << word;
  }
}

// The forms medieval documents write: 4 and 9 of a place added up, a final j for i.
TEST(DocumentWords, MedievalNumeralsReadAsWritten) {
  // The added and the subtracted forms may mix from one place to the next: XLVIIII is 40 + 9 and
  // XXXXIX the same. A final j counts as the last i, so MCCCCLXXXXVIIIJ is 1000 + 400 + 90 + 9 =
  // 1499.
  const struct {
    const char* word;
    int value;
  } rows[] = {
      {"IIII", 4},
      {"VIIII", 9},
      {"XIIII", 14},
      {"XVIIII", 19},
      {"iiij", 4},
      {"viij", 8},
      {"IIIJ", 4},
      {"xij", 12},
      {"j", 1},
      {"ij", 2},
      {"XXXX", 40},
      {"LXXXX", 90},
      {"CCCC", 400},
      {"DCCCC", 900},
      {"XLVIIII", 49},
      {"XXXXIX", 49},
      {"MCCCCLXXXXVIIIJ", 1499},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(texts::ReadRomanNumeral(row.word), row.value) << row.word;
  }
}

TEST(DocumentWords, RomanDatesInTheirAbbreviations) {
  // The count includes the named day itself: 1 is that day and is written without a number, 2 is
  // "prid.", and the larger ones take "a.d." and a numeral. The month is the named day's, so 8
  // before the Kalends of February is 25 January but carries month 2. The first flag adds "bis",
  // the second picks the old names Quint. and Sext.
  const struct {
    chronology::RomanDate roman;
    const char* words;
  } rows[] = {
      {{1, RomanDay::kKalendae, 10, false, false}, "Kal. Oct."},
      {{2, RomanDay::kIdus, 3, false, false}, "prid. Id. Mart."},
      {{8, RomanDay::kKalendae, 2, false, false}, "a.d. VIII Kal. Feb."},
      {{4, RomanDay::kNonae, 3, false, false}, "a.d. IV Non. Mart."},
      {{6, RomanDay::kKalendae, 3, true, false}, "a.d. bis VI Kal. Mart."},
      {{19, RomanDay::kKalendae, 1, false, false}, "a.d. XIX Kal. Ian."},
      {{12, RomanDay::kKalendae, 7, false, true}, "a.d. XII Kal. Quint."},
      {{1, RomanDay::kNonae, 8, false, true}, "Non. Sext."},
      {{1, RomanDay::kIdus, 9, false, false}, "Id. Sept."},
  };
  for (const auto& row : rows) {
    EXPECT_EQ(texts::RomanDateWords(row.roman), row.words);
  }
}

TEST(DocumentWords, TheWordsAUserTypesAreReadBack) {
  using chronology::YearStyle;
  EXPECT_EQ(texts::ReadYearStyle("fiorentino"), YearStyle::kFiorentino);
  EXPECT_EQ(texts::ReadYearStyle("PISANO"), YearStyle::kPisano);
  EXPECT_EQ(texts::ReadYearStyle("natività"), YearStyle::kNativita);
  // The capital À lies outside ASCII, so lowering ASCII letters alone would not match this word.
  EXPECT_EQ(texts::ReadYearStyle("NATIVITÀ"), YearStyle::kNativita);
  EXPECT_EQ(texts::ReadYearStyle("nativita"), YearStyle::kNativita);
  EXPECT_EQ(texts::ReadYearStyle("Bizantino"), YearStyle::kBizantino);
  EXPECT_EQ(texts::ReadYearStyle("della Natività"), YearStyle::kNativita);
  EXPECT_EQ(texts::ReadYearStyle("DELLA NATIVITÀ"), YearStyle::kNativita);
  // The whole word or name must match: the beginning of "della Natività" is no style, nor is a
  // word with another ending.
  EXPECT_EQ(texts::ReadYearStyle("della"), std::nullopt);
  EXPECT_EQ(texts::ReadYearStyle("fiorentina"), std::nullopt);
  EXPECT_EQ(texts::ReadYearStyle(""), std::nullopt);
  // Both the short word and the printed name of every style must lead back to it, so two styles
  // can never share a spelling.
  for (const YearStyle style : chronology::kYearStyles) {
    EXPECT_EQ(texts::ReadYearStyle(texts::YearStyleWord(style)), style);
    EXPECT_EQ(texts::ReadYearStyle(texts::YearStyleName(style)), style);
  }
  for (std::int16_t month = 1; month <= 12; ++month) {
    EXPECT_EQ(texts::ReadRomanMonthWord(texts::RomanMonthWord(month, false)), month);
  }
  // The old names give the modern month's number, with or without the dot. An unknown month is 0,
  // while an unknown style or day is nullopt.
  EXPECT_EQ(texts::ReadRomanMonthWord("QUINT"), 7);
  EXPECT_EQ(texts::ReadRomanMonthWord("sext."), 8);
  EXPECT_EQ(texts::ReadRomanMonthWord("mar"), 0);  // the Italian word, read elsewhere
  EXPECT_EQ(texts::ReadRomanDayWord("Kal."), RomanDay::kKalendae);
  EXPECT_EQ(texts::ReadRomanDayWord("NON"), RomanDay::kNonae);
  EXPECT_EQ(texts::ReadRomanDayWord("id."), RomanDay::kIdus);
  EXPECT_EQ(texts::ReadRomanDayWord("ides"), std::nullopt);
  // The full Latin words are taken in two case endings each, and a final dot is allowed there too.
  // A word cut between the abbreviation and the full form, such as "kalend", is refused.
  const struct {
    const char* word;
    RomanDay kind;
  } latin[] = {
      {"kalendas", RomanDay::kKalendae}, {"Kalendis", RomanDay::kKalendae},
      {"kal.", RomanDay::kKalendae},     {"NONAS", RomanDay::kNonae},
      {"nonis", RomanDay::kNonae},       {"idus", RomanDay::kIdus},
      {"Idibus.", RomanDay::kIdus},
  };
  for (const auto& row : latin) {
    EXPECT_EQ(texts::ReadRomanDayWord(row.word), row.kind) << row.word;
  }
  EXPECT_EQ(texts::ReadRomanDayWord("kalend"), std::nullopt);
}

TEST(DocumentWords, IsoWeeksWithFourDigitsAndTheirSign) {
  // The year is filled with zeros to four digits after its sign, so -43 is "-0043" and not "-043";
  // the week always has two digits.
  EXPECT_EQ(texts::IsoWeekWord({2021, 1}), "2021-W01");
  EXPECT_EQ(texts::IsoWeekWord({2020, 53}), "2020-W53");
  EXPECT_EQ(texts::IsoWeekWord({325, 9}), "0325-W09");
  EXPECT_EQ(texts::IsoWeekWord({0, 52}), "0000-W52");
  EXPECT_EQ(texts::IsoWeekWord({-43, 10}), "-0043-W10");
  EXPECT_EQ(texts::IsoWeekWord({-4713, 48}), "-4713-W48");
}

}  // namespace
