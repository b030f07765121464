// The bytes with which the terminal on standard output shows text in reverse video and ends
// it, read from its description for a front end that prints lines rather than drawing the
// screen (the printed calendar marks today with them). Nothing is sent and no mode is set.
#pragma once

#include <string>

namespace console {

struct ReverseVideo {
  std::string on;   // the description's rev, "" when there is none
  std::string off;  // its sgr0, "" when there is none
};

// When standard output is a terminal whose description (by TERM) has both rev and sgr0,
// those bytes, padding left out; else two empty strings (a pipe, a file, TERM unset or
// unknown, a description without them).
ReverseVideo StandardOutputReverseVideo();

}  // namespace console
