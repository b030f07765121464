// The test-only handshake of the terminal device, shared with the tests that drive it through a
// pseudo-terminal. With kIdleMarkVariable set in its environment, the device writes
// kIdleMarkPrefix, a decimal count and kIdleMarkEnd (an OSC string, which terminals ignore)
// each time it is about to block for input with nothing left to do; the count says how many
// kIdlePing sequences it has read so far. A test sends a ping after its keys and waits for a
// mark that counts it: every key sent before the ping has then been handled.
#pragma once

namespace console {

inline constexpr char kIdleMarkVariable[] = "CALENDARIO_IDLE_MARK";
inline constexpr char kIdlePing[] = "\033[5379~";
inline constexpr char kIdleMarkPrefix[] = "\033]5379;idle;";
inline constexpr char kIdleMarkEnd[] = "\033\\";

}  // namespace console
