// Unicode white space (the set a browser's trim and \s use) recognised in UTF-8
// bytes without decoding the whole text. Every white-space character starts with
// a non-continuation byte, so a malformed sequence can never swallow one.
#pragma once

#include <cstddef>
#include <string_view>

namespace harthwick::herblore::text {

// Byte length of the white-space character starting at `at`, or 0.
inline std::size_t whiteSpaceAt(std::string_view s, std::size_t at) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(s[i]); };
  const std::size_t left = s.size() - at;
  if (left == 0) return 0;
  const unsigned char b0 = byte(at);
  if (b0 == ' ' || (b0 >= 0x09 && b0 <= 0x0D)) return 1;
  if (b0 < 0xC2) return 0;
  if (b0 == 0xC2) return left >= 2 && byte(at + 1) == 0xA0 ? 2 : 0;  // U+00A0
  if (left < 3) return 0;
  const unsigned char b1 = byte(at + 1), b2 = byte(at + 2);
  switch (b0) {
    case 0xE1:  // U+1680
      return b1 == 0x9A && b2 == 0x80 ? 3 : 0;
    case 0xE2:
      if (b1 == 0x80) {  // U+2000..U+200A, U+2028, U+2029, U+202F
        return (b2 >= 0x80 && b2 <= 0x8A) || b2 == 0xA8 || b2 == 0xA9 || b2 == 0xAF ? 3 : 0;
      }
      return b1 == 0x81 && b2 == 0x9F ? 3 : 0;  // U+205F
    case 0xE3:                                  // U+3000
      return b1 == 0x80 && b2 == 0x80 ? 3 : 0;
    case 0xEF:  // U+FEFF
      return b1 == 0xBB && b2 == 0xBF ? 3 : 0;
    default:
      return 0;
  }
}

// Byte length of the white-space character ending just before `end`, or 0.
inline std::size_t whiteSpaceBefore(std::string_view s, std::size_t end) {
  for (std::size_t length = 1; length <= 3 && length <= end; ++length) {
    if (whiteSpaceAt(s, end - length) == length) return length;
  }
  return 0;
}

inline std::string_view trim(std::string_view s) {
  std::size_t begin = 0, end = s.size();
  while (std::size_t n = whiteSpaceAt(s, begin)) begin += n;
  while (end > begin) {
    const std::size_t n = whiteSpaceBefore(s, end);
    if (n == 0) break;
    end -= n;
  }
  return s.substr(begin, end - begin);
}

inline bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace harthwick::herblore::text
