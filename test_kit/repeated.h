// A text written out many times over: the floods, held keys and bursts that tests send.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace test_support {

// text, times times in a row.
inline std::string Repeated(std::string_view text, int times) {
  std::string all;
  all.reserve(text.size() * static_cast<std::size_t>(times > 0 ? times : 0));
  for (int i = 0; i < times; ++i) {
    all += text;
  }
  return all;
}

}  // namespace test_support
