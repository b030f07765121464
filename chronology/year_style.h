// The styles of the year that documents are dated in: each starts its year on another day, so a
// day of the modern year (from 1 January) carries the year before, its own or the next. Years
// are astronomical (1 BC = 0); months count from 1.
#pragma once

#include <array>
#include <cstdint>

namespace chronology {

// The year's first day: comune 1 January; natività 25 December before; fiorentino (the
// Incarnation's, also the English legal year to 1751) 25 March after; pisano 25 March before;
// veneto 1 March; bizantino 1 September before.
enum class YearStyle { kComune, kNativita, kFiorentino, kPisano, kVeneto, kBizantino };

// Every style, in the order the day form lists them.
inline constexpr std::array<YearStyle, 6> kYearStyles = {
    YearStyle::kComune, YearStyle::kNativita, YearStyle::kFiorentino,
    YearStyle::kPisano, YearStyle::kVeneto,   YearStyle::kBizantino};

// The year a document in style writes for the day (day 1-31, month 1-12) of the modern year:
// year - 1, year or year + 1.
std::int16_t StyledYear(std::int16_t day, std::int16_t month, std::int16_t year, YearStyle style);

// The modern year of a day that a document in style dates day, month, styledYear: the inverse
// of StyledYear for every day and month.
std::int16_t ModernYear(std::int16_t day, std::int16_t month, std::int16_t styledYear,
                        YearStyle style);

}  // namespace chronology
