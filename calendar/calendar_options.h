// How the calendar is shown, as the command line chose it.
#pragma once

namespace calendar {

struct CalendarOptions {
  bool mondayFirst = false;  // weeks begin on Monday instead of Sunday
};

}  // namespace calendar
