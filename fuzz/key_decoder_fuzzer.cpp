// libFuzzer entry for the key decoder: the input bytes choose a terminal (its description, its
// locale, the test harness's ping) and where the stream is cut into reads, then give the stream
// itself. The stream decoded whole and decoded in those pieces must give the same keys and
// pings, each key in PollKey's form, nothing left waiting after the Esc delay, and a bounded
// number of looks per byte (counted by this build of the decoder alone); a broken invariant
// prints the input and aborts.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "console/terminal/key_decoder.h"

namespace {

// The first byte: bit 0 a single-byte locale (Latin-1) instead of UTF-8, bit 1 the ping, bits
// 2-3 the description. The second byte: how many cut lengths follow (0: a byte per read), used
// in turn; a length of 0 is an empty read and a byte.
constexpr std::size_t kHeaderBytes = 2;
constexpr std::size_t kMostCuts = 8;
constexpr long kLooksPerByte = 4;
constexpr char kPing[] = "\033[5379~";

struct Capability {
  const char* name;
  const char* sequence;
};

// An xterm in application cursor mode, a VT52 (whose F1 is Esc P, the DCS introducer; its F4
// an odd one that begins as an OSC), the Linux console (whose F1 is Esc [ [ A), and none.
const Capability kXterm[] = {
    {"kcuu1", "\033OA"},   {"kcud1", "\033OB"},    {"kcuf1", "\033OC"},    {"kcub1", "\033OD"},
    {"khome", "\033OH"},   {"kend", "\033OF"},     {"kich1", "\033[2~"},   {"kdch1", "\033[3~"},
    {"kpp", "\033[5~"},    {"knp", "\033[6~"},     {"kf1", "\033OP"},      {"kf5", "\033[15~"},
    {"kf13", "\033[1;2P"}, {"kLFT5", "\033[1;5D"}, {"kRIT5", "\033[1;5C"}, {"kcbt", "\033[Z"},
    {"kb2", "\033OE"},     {"kent", "\033OM"},     {nullptr, nullptr},
};
const Capability kVt52[] = {
    {"kcuu1", "\033A"}, {"kcud1", "\033B"}, {"kcuf1", "\033C"},
    {"kcub1", "\033D"}, {"kf1", "\033P"},   {"kf2", "\033Q"},
    {"kf3", "\033R"},   {"kf4", "\033]4~"}, {nullptr, nullptr},
};
const Capability kLinux[] = {
    {"kf1", "\033[[A"}, {"kf5", "\033[[E"}, {"khome", "\033[1~"}, {"kend", "\033[4~"},
    {"kcbt", "\033[Z"}, {"kb2", "\033[G"},  {"kcuu1", "\033[A"},  {nullptr, nullptr},
};
const Capability kNone[] = {{nullptr, nullptr}};
const Capability* const kDescriptions[] = {kXterm, kVt52, kLinux, kNone};

console::KeyDecoder MakeDecoder(std::uint8_t settings) {
  const Capability* description = kDescriptions[(settings >> 2) & 3];
  auto keyString = [description](const char* name) {
    for (const Capability* capability = description; capability->name != nullptr; ++capability) {
      if (std::string_view(capability->name) == name) {
        return std::string(capability->sequence);
      }
    }
    return std::string();
  };
  std::function<int(unsigned char)> latin1;
  if ((settings & 1) != 0) {
    latin1 = [](unsigned char byte) { return int{byte}; };
  }
  return console::KeyDecoder(keyString, latin1, (settings & 2) != 0 ? kPing : "");
}

std::vector<std::string> Joined(std::vector<std::string> first,
                                const std::vector<std::string>& then) {
  first.insert(first.end(), then.begin(), then.end());
  return first;
}

// A character key is one byte other than 0; an extended key is 0 and a scan code.
bool InPollKeyForm(const std::string& key) {
  return (key.size() == 1 && key[0] != '\0') || (key.size() == 2 && key[0] == '\0');
}

[[noreturn]] void Fail(const char* what, const std::uint8_t* data, std::size_t size) {
  std::fprintf(stderr, "key decoder: %s\n  input:", what);
  for (std::size_t i = 0; i < size; ++i) {
    std::fprintf(stderr, " %02x", data[i]);
  }
  std::fprintf(stderr, "\n");
  std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size < kHeaderBytes) {
    return 0;
  }
  const std::uint8_t settings = data[0];
  const std::size_t cutCount = std::min<std::size_t>(data[1] % (kMostCuts + 1), size - 2);
  const std::uint8_t* cuts = data + kHeaderBytes;
  const std::string_view stream(reinterpret_cast<const char*>(cuts + cutCount),
                                size - kHeaderBytes - cutCount);

  console::KeyDecoder whole = MakeDecoder(settings);
  const std::vector<std::string> expected = Joined(whole.Decode(stream), whole.Expire());

  console::KeyDecoder pieces = MakeDecoder(settings);
  std::vector<std::string> keys;
  for (std::size_t start = 0, cut = 0; start < stream.size(); ++cut) {
    std::size_t length = cutCount == 0 ? 1 : cuts[cut % cutCount];
    if (length == 0) {
      keys = Joined(std::move(keys), pieces.Decode({}));  // an empty read, then a byte
      length = 1;
    }
    keys = Joined(std::move(keys), pieces.Decode(stream.substr(start, length)));
    start += length;
  }
  keys = Joined(std::move(keys), pieces.Expire());

  if (keys != expected) {
    Fail("the keys depend on where the stream is cut", data, size);
  }
  if (pieces.Pings() != whole.Pings()) {
    Fail("the pings depend on where the stream is cut", data, size);
  }
  if (whole.Incomplete() || pieces.Incomplete()) {
    Fail("bytes still wait after the Esc delay", data, size);
  }
  for (const std::string& key : expected) {
    if (!InPollKeyForm(key)) {
      Fail("a key is not in PollKey's form", data, size);
    }
  }
  if (!stream.empty() && whole.Looks() == 0) {
    Fail("no looks counted: the decoder was built without CALENDARIO_COUNT_DECODER_LOOKS", data,
         size);
  }
  const long mostLooks = kLooksPerByte * static_cast<long>(stream.size() + 1);
  if (whole.Looks() > mostLooks || pieces.Looks() > mostLooks) {
    Fail("more looks than the bytes allow: decoding is not linear", data, size);
  }
  return 0;
}
