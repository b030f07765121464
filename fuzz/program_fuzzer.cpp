// libFuzzer entry for the whole calendar: the input bytes are a key stream (program_run_check.h
// gives their form: any byte a character, 0 then a scan code an extended key), run through Main
// on the test device with the program's screen invariants checked before every key; a broken
// invariant prints the keys as a test script and aborts.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "program_run_check.h"

namespace {

// Longer streams only repeat what shorter ones reach, and slow every run down.
constexpr std::size_t kMaxKeys = 256;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  program_fuzz::ProgramRun run;
  run.keys = program_fuzz::DecodeKeys(data, size);
  if (run.keys.size() > kMaxKeys) {
    run.keys.resize(kMaxKeys);
  }
  const std::string failure = program_fuzz::CheckProgramRun(run);
  if (!failure.empty()) {
    std::fprintf(stderr, "%s\n  keys: %s\n", failure.c_str(),
                 program_fuzz::KeysScript(run.keys).c_str());
    std::abort();
  }
  return 0;
}
