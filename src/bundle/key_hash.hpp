// The hash behind the bundle index. Shared by the build-time generator and the
// run-time lookup, so both must stay byte-for-byte identical.
#pragma once

#include <cstdint>
#include <string_view>

namespace harthwick::bundle {

struct KeyHash {
  std::uint32_t bucket;
  std::uint32_t first;
  std::uint32_t second;
};

constexpr std::uint64_t mix64(std::uint64_t x) {
  x ^= x >> 30;
  x *= 0xbf58476d1ce4e5b9ULL;
  x ^= x >> 27;
  x *= 0x94d049bb133111ebULL;
  x ^= x >> 31;
  return x;
}

constexpr KeyHash hashKey(std::uint64_t seed, std::string_view key) {
  std::uint64_t h = 0xcbf29ce484222325ULL ^ mix64(seed);  // seeded FNV-1a
  for (char c : key) {
    h ^= static_cast<std::uint8_t>(c);
    h *= 0x100000001b3ULL;
  }
  const std::uint64_t a = mix64(h);
  const std::uint64_t b = mix64(h ^ 0x9e3779b97f4a7c15ULL);
  return {static_cast<std::uint32_t>(a >> 32), static_cast<std::uint32_t>(a), static_cast<std::uint32_t>(b)};
}

// Slot of a key whose bucket has displacement (d1, d2), for `slotCount` slots.
constexpr std::uint32_t slotFor(const KeyHash& h, std::uint32_t d1, std::uint32_t d2, std::uint32_t slotCount) {
  const std::uint64_t mixed = static_cast<std::uint64_t>(h.first) * d1 + h.second + d2;
  return static_cast<std::uint32_t>(mixed % slotCount);
}

}  // namespace harthwick::bundle
