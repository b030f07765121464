// One run of an arbitrary key stream through the whole calendar (calendar::Main on the test
// device), with the program's screen invariants checked before every key is handed over and
// at the end. Shared by the seeded random driver in the tests and the libFuzzer target. Rows and
// columns count from 1; keys are in PollKey's form (one code page 437 byte, or "\0" + scan code).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace program_fuzz {

struct ProgramRun {
  std::vector<std::string> keys;
  std::string today = "12-23-2026";  // the device's date, "mm-dd-yyyy"
};

// What a run did, for the drivers' own checks that their streams reach every part.
struct RunSummary {
  std::size_t keysHanded = 0;
  int accepted = 0;     // months drawn after an accepted form
  bool exited = false;  // Main returned (Esc in the month field) before the keys ran out
};

// Runs run from start-up and returns "" when every invariant held, else the first that broke
// and at which key: the cursor on the screen; every cell outside the form, the title and the
// week rows as start-up left it (the fixed lines, the grid's frame; the scan-code echo on row
// 20, columns 50-60, allowed over the grid's border only until the next accepted month); the
// form's labels kept; the title blank until an entry is accepted, then a month name and a year
// of 4713 BC - AD 3000 with its era, which the reopened form shows again; the week rows as
// FillGrid fills them for the title's month; Main returning only status 0 after Esc in the
// month field, on a blank screen in 7 on 0. summary, when given, is filled in either way.
std::string CheckProgramRun(const ProgramRun& run, RunSummary* summary = nullptr);

// The libFuzzer byte form of a key stream: a byte 1-255 is that character; 0 then s (1-255) is
// the extended key with scan code s; 0, 0, t is the character 0 when t is even, else the
// extended key with scan code 0. An incomplete escape at the end is dropped.
std::vector<std::string> DecodeKeys(const std::uint8_t* data, std::size_t size);

// The keys as a ParseKeys script (printable characters as themselves, others as <#n> and <xn>),
// for failure messages that can be pasted into a test.
std::string KeysScript(const std::vector<std::string>& keys);

}  // namespace program_fuzz
