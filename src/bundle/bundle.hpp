// The asset bundle: every file of the pages, Brotli-compressed at build time and
// compiled into the executable, with a perfect-hash index over the site paths.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace harthwick::bundle {

struct Entry {
  std::string_view key;       // site path, always beginning with "/"
  const std::uint8_t* value;  // one Brotli stream
  std::size_t valueSize;
};

// Hash-and-displace pair for one bucket of keys.
struct Displacement {
  std::uint32_t first;
  std::uint32_t second;
};

struct Bundle {
  std::span<const Entry> slots;                 // one key per slot, in index order
  std::span<const Displacement> displacements;  // one per bucket
  std::uint64_t seed;
  // "'sha256-<Base64>'" for every script file; kept for a content security
  // policy, which this program does not set.
  std::span<const std::string_view> scriptHashes;
};

// The entry stored under `key`, or nullptr. Constant time: one hash, one compare.
const Entry* find(const Bundle& bundle, std::string_view key);

// The decompressed bytes under `key`; nothing when the key is absent or its
// value does not decompress. Decompresses afresh on every call.
std::optional<std::vector<std::uint8_t>> lookup(const Bundle& bundle, std::string_view key);

// Decompresses one Brotli stream through 4,096-byte windows.
std::optional<std::vector<std::uint8_t>> decompress(std::span<const std::uint8_t> compressed);

}  // namespace harthwick::bundle
