// UTF-8 is checked by the ranges of its first bytes (RFC 3629): a lead byte gives the
// sequence's length and the range its second byte must fall in, which rules out overlong forms,
// surrogates and code points past U+10FFFF; the other bytes are continuations, 0x80-0xBF.
#include "texts/escaping.h"

namespace texts {
namespace {

constexpr unsigned char kDelete = 0x7F;
constexpr unsigned char kFirstC1 = 0x80;
constexpr unsigned char kLastC1 = 0x9F;
constexpr unsigned char kC1Lead = 0xC2;  // U+0080-U+00BF in UTF-8

void AppendHex(std::string& shown, unsigned char byte) {
  constexpr char kHexDigits[] = "0123456789abcdef";
  shown += "\\x";
  shown += kHexDigits[byte >> 4];
  shown += kHexDigits[byte & 0x0F];
}

// The length of the valid UTF-8 sequence at text[at], or 0 when the byte there begins none.
std::size_t SequenceLength(std::string_view text, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[at + i]); };
  const unsigned char lead = byte(0);
  std::size_t length = 0;
  unsigned char low = 0x80;  // the second byte's range
  unsigned char high = 0xBF;
  if (lead < 0x80) {
    return 1;
  }
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    low = lead == 0xE0 ? 0xA0 : low;    // no overlong three-byte form
    high = lead == 0xED ? 0x9F : high;  // no surrogates
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    low = lead == 0xF0 ? 0x90 : low;    // no overlong four-byte form
    high = lead == 0xF4 ? 0x8F : high;  // nothing past U+10FFFF
  } else {
    return 0;
  }
  if (at + length > text.size() || byte(1) < low || byte(1) > high) {
    return 0;
  }
  for (std::size_t i = 2; i < length; ++i) {
    if (byte(i) < 0x80 || byte(i) > 0xBF) {
      return 0;
    }
  }
  return length;
}

}  // namespace

std::string EscapedForDisplay(std::string_view text, bool utf8) {
  std::string shown;
  for (std::size_t at = 0; at < text.size();) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte == '\n') {
      shown += "\\n";
      ++at;
    } else if (byte == '\t') {
      shown += "\\t";
      ++at;
    } else if (byte < 0x20 || byte == kDelete || (!utf8 && byte >= kFirstC1 && byte <= kLastC1)) {
      AppendHex(shown, byte);
      ++at;
    } else if (!utf8 || byte < 0x80) {
      shown += text[at];
      ++at;
    } else if (const std::size_t length = SequenceLength(text, at); length == 0) {
      AppendHex(shown, byte);
      ++at;
    } else if (byte == kC1Lead && static_cast<unsigned char>(text[at + 1]) <= kLastC1) {
      AppendHex(shown, byte);
      AppendHex(shown, static_cast<unsigned char>(text[at + 1]));
      at += length;
    } else {
      shown += text.substr(at, length);
      at += length;
    }
  }
  return shown;
}

std::string CutForDisplay(std::string_view text, std::size_t limit) {
  std::size_t at = 0;
  for (std::size_t characters = 0; characters < limit && at < text.size(); ++characters) {
    const std::size_t length = SequenceLength(text, at);
    at += length == 0 ? 1 : length;
  }
  if (at >= text.size()) {
    return std::string(text);
  }
  return std::string(text.substr(0, at)) + "…";
}

}  // namespace texts
