// Shared pieces of the seeded random key-stream tests: a die whose sequence is the same on
// every platform for a given seed, and the run counts and seeds read from the environment so
// that a longer run can be started by hand.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <random>

namespace test_support {

// The number in environment variable name, or fallback when it is unset or empty.
inline std::uint64_t NumberFromEnvironment(const char* name, std::uint64_t fallback) {
  const char* value = std::getenv(name);
  if (value == nullptr || *value == '\0') {
    return fallback;
  }
  return std::strtoull(value, nullptr, 10);
}

class Dice {
 public:
  explicit Dice(std::uint64_t seed) : engine_(seed) {}
  // 0 to count - 1; the engine's sequence is the same on every platform.
  unsigned Below(std::size_t count) { return static_cast<unsigned>(engine_() % count); }
  char Byte() { return static_cast<char>(Below(256)); }

 private:
  std::mt19937_64 engine_;
};

}  // namespace test_support
