// The test device: the key script and its end, the recorded sounds (cut short while a key
// waits), the program ended from a wait, the fixed date, and the readable key script that tests
// write.
#include <csignal>
#include <stdexcept>

#include "console_fixture.h"

namespace {

using console::ParseKeys;

std::string Extended(int scanCode) {
  // Keys without a character are two bytes, a NUL and the scan code. The NUL is built by count
  // because a string made from the literal "\0" would be empty.
  return std::string(1, '\0') + static_cast<char>(scanCode);
}

TEST_F(ConsoleTest, KeysComeInScriptOrderAndThenTheWaitFails) {
  device.AddKeys({"a", Extended(72)});
  // Adds behind the keys already in the script and does not replace them.
  device.AddKeys({"\r"});
  EXPECT_EQ(device.KeysLeft(), 3u);
  // Waiting takes no key from the script: the poll that follows still gets "a".
  console::WaitForKey();
  EXPECT_EQ(console::PollKey(), "a");
  EXPECT_EQ(console::PollKey(), Extended(72));
  console::WaitForKey();
  EXPECT_EQ(console::PollKey(), "\r");
  EXPECT_EQ(console::PollKey(), "") << "polling never waits";
  // A wait that no key could end throws, so a test with too short a script fails and does not
  // hang.
  EXPECT_THROW(console::WaitForKey(), console::KeyScriptExhausted);
}

TEST(TestDevice, KeyScriptExhaustedSaysWhatHappened) {
  console::TestDevice device({"x"});
  EXPECT_EQ(device.PollKey(), "x");
  try {
    // The one key is already gone, so this must throw. A try block is used because the message is
    // checked too, and FAIL catches the case where nothing is thrown.
    device.WaitForKey();
    FAIL() << "the wait should have failed";
  } catch (const console::KeyScriptExhausted& error) {
    EXPECT_NE(std::string(error.what()).find("key script ran out"), std::string::npos);
  }
}

// The device is handed the notes alone: it names them by the program's sequence that sounds
// the same (spaces and all), or "notes" when none does.
TEST_F(ConsoleTest, SoundsAreRecordedInOrderAndCanBeCleared) {
  console::Beep();
  console::PlayNotes("o0l16c");
  console::PlayNotes("o0l64n0");
  console::PlayNotes("o0 l16 c");
  console::PlayNotes("o0l8c");
  EXPECT_EQ(
      device.Sounds(),
      (std::vector<console::SoundEvent>{
          {"", 0.0}, {"o0l16c", 0.125}, {"o0l64n0", 0.03125}, {"o0l16c", 0.125}, {"notes", 0.25}}));
  EXPECT_EQ(device.BeepCount(), 1);
  device.ClearSounds();
  EXPECT_TRUE(device.Sounds().empty());
}

// As on the terminal: notes end at once while a typed key waits, and sound whole once none does.
TEST_F(ConsoleTest, NotesEndAtOnceWhileAKeyWaits) {
  device.AddKeys({"a"});
  console::PlayNotes("o0l16c");
  EXPECT_EQ(console::PollKey(), "a");
  console::PlayNotes("o0l16c");
  EXPECT_EQ(device.Sounds(),
            (std::vector<console::SoundEvent>{{"o0l16c", 0.0, true}, {"o0l16c", 0.125, false}}));
}

// The device ends the program where the program waits on it, once the keys before have been
// taken: each of the three waiting calls throws, the screen writes never do.
TEST_F(ConsoleTest, TheDeviceEndsTheProgramFromEachWait) {
  const struct {
    const char* label;
    void (*call)();
  } waits[] = {
      {"PollKey", [] { static_cast<void>(console::PollKey()); }},
      {"WaitForKey", [] { console::WaitForKey(); }},
      {"PlayNotes", [] { console::PlayNotes("o0l64n0"); }},
  };
  for (const auto& wait : waits) {
    SCOPED_TRACE(wait.label);
    console::TestDevice ending({"a", "b"});
    console::UseDevice(&ending);
    ending.EndAfter(1, SIGTERM);
    console::WaitForKey();
    EXPECT_EQ(console::PollKey(), "a");
    console::PrintText("still written");
    try {
      wait.call();
      ADD_FAILURE() << "the program was not ended";
    } catch (const console::ProgramEnd& end) {
      EXPECT_EQ(end.signal, SIGTERM);
    }
    EXPECT_EQ(ending.KeysLeft(), 1u) << "no key taken after the end";
  }
  console::UseDevice(&device);
}

TEST_F(ConsoleTest, SystemDateIsTheDevicesFixedDate) {
  EXPECT_EQ(console::SystemDate(), "12-23-2026");
  // The second argument replaces the default date. The console asks the device in use at the time,
  // so the answer changes with UseDevice.
  console::TestDevice other({}, "02-29-2000");
  console::UseDevice(&other);
  EXPECT_EQ(console::SystemDate(), "02-29-2000");
  console::UseDevice(&device);
}

TEST(ParseKeys, NamesAndCharactersBecomeKeysInPollKeysForm) {
  // Names ignore case, as <enter> and <alt-q> show. "<<>" stands for "<", and a lone ">" for
  // itself. "<#n>" gives one byte and "<xn>" an extended key, so <#0> is a single NUL but <x0> is
  // two. Other characters go through code page 437: à becomes byte 0x85, the same as <#133>.
  const struct {
    const char* script;
    std::vector<std::string> keys;
  } cases[] = {
      {"", {}},
      {"ab 1", {"a", "b", " ", "1"}},
      {"<Enter><Esc><Tab><BS>", {"\r", "\x1b", "\t", "\b"}},
      {"<S-Tab><Left><Right><Up><Down>",
       {Extended(15), Extended(75), Extended(77), Extended(72), Extended(80)}},
      {"<Home><End><PgUp><PgDn><Ins><Del>",
       {Extended(71), Extended(79), Extended(73), Extended(81), Extended(82), Extended(83)}},
      {"<F1><F10><F11><F12><S-F1><S-F10>",
       {Extended(59), Extended(68), Extended(133), Extended(134), Extended(84), Extended(93)}},
      {"<Alt-A><Alt-M><alt-q><Alt-Z>", {Extended(30), Extended(50), Extended(16), Extended(44)}},
      {"<C-Home><C-PgDn><Alt-Up><Alt-Del><Centre><C-Centre>",
       {Extended(119), Extended(118), Extended(152), Extended(163), Extended(76), Extended(143)}},
      {"<C-F1><C-F12><Alt-F10><Alt-F11><S-F12>",
       {Extended(94), Extended(138), Extended(113), Extended(139), Extended(136)}},
      {"<Alt-BS><Alt-Enter><Alt-Tab><Alt-1><Alt-0><Alt-[><Alt-/><Alt-\\>",
       {Extended(14), Extended(28), Extended(165), Extended(120), Extended(129), Extended(26),
        Extended(53), Extended(43)}},
      {"<#133><#1><#0>", {"\x85", "\x01", std::string(1, '\0')}},
      {"<x50><x0>", {Extended(50), Extended(0)}},
      {"<<>a<<>", {"<", "a", "<"}},
      {"à>", {"\x85", ">"}},
      {"<enter>", {"\r"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.script);
    EXPECT_EQ(ParseKeys(c.script), c.keys);
  }
}

TEST(ParseKeys, UnknownNamesAndBadScriptsThrow) {
  // Among these are a name that is never closed, a number above one byte, an <x> without its
  // number, and letters left over after F11. The last escapes are the euro sign, which has no byte
  // in code page 437, and a UTF-8 sequence cut off after its first byte.
  for (const char* script : {"<Nope>", "<Enter", "<#256>", "<x>", "<F11x>", "<F13>", "<Alt-!>",
                             "\xE2\x82\xAC", "\xC3", "<>"}) {
    SCOPED_TRACE(script);
    // A misspelt script fails at once and is not passed on with keys left out, which would show up
    // much later as a wrong screen.
    EXPECT_THROW(ParseKeys(script), std::invalid_argument);
  }
}

}  // namespace
