// libFuzzer entry for the field editor: the input bytes choose a field (kind, width, place),
// its text and a key stream, which run through EditField on the test device; a broken
// invariant prints the run and aborts. Keys are two bytes each: an even first byte gives the
// character of the second, an odd one the extended key with that scan code.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "key_stream_check.h"

namespace {

constexpr field_editor::FieldKind kKinds[] = {2, 1, 0, -1, -2};
constexpr int kMaxLength = 8;
constexpr int kLastRow = 23;
constexpr int kColumns = 80;
constexpr std::size_t kHeaderBytes = 6;
constexpr std::size_t kMaxKeys = 256;

field_editor_test::KeyStreamRun Decode(const std::uint8_t* data, std::size_t size) {
  field_editor_test::KeyStreamRun run;
  run.kind = kKinds[data[0] % 5];
  const int shortest = run.kind < 0 ? 1 - run.kind : 1;
  run.length = static_cast<std::int16_t>(shortest + data[1] % (kMaxLength - shortest + 1));
  run.row = static_cast<std::int16_t>(1 + data[2] % kLastRow);
  run.column = static_cast<std::int16_t>(1 + data[3] % (kColumns - run.length + 1));
  run.key = (data[4] & 1) != 0 ? 27 : 0;
  std::size_t position = kHeaderBytes;
  const std::size_t textSize = data[5] % (static_cast<std::size_t>(run.length) + 4);
  for (std::size_t i = 0; i < textSize && position < size; ++i) {
    run.text.push_back(static_cast<char>(data[position++]));
  }
  while (position + 1 < size && run.keys.size() < kMaxKeys) {
    const bool extended = (data[position] & 1) != 0;
    const auto value = static_cast<char>(data[position + 1]);
    run.keys.push_back(extended ? std::string(1, '\0') + value : std::string(1, value));
    position += 2;
  }
  return run;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < kHeaderBytes) {
    return 0;
  }
  const field_editor_test::KeyStreamRun run = Decode(data, size);
  const std::string failure = field_editor_test::CheckKeyStream(run);
  if (!failure.empty()) {
    std::fprintf(stderr, "%s\n  %s\n", failure.c_str(), field_editor_test::Describe(run).c_str());
    std::abort();
  }
  return 0;
}
