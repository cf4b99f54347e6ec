/*
 * Finds a bundled file by its site path and unpacks it. lookup asks find for the entry and passes
 * its bytes to decompress, which feeds the Brotli decoder in pieces and collects the output. A
 * missing key and a value that fails to decompress both come back as nothing.
 */
#include "bundle/bundle.hpp"

#include <brotli/decode.h>

#include <algorithm>
#include <memory>

#include "bundle/key_hash.hpp"

namespace harthwick::bundle {

const Entry* find(const Bundle& bundle, std::string_view key) {
  // Both sizes are used as divisors below, so an empty table has to be turned away first.
  if (bundle.slots.empty() || bundle.displacements.empty()) return nullptr;
  const KeyHash h = hashKey(bundle.seed, key);
  const Displacement& d = bundle.displacements[h.bucket % bundle.displacements.size()];
  const Entry& entry = bundle.slots[slotFor(h, d.first, d.second, static_cast<std::uint32_t>(bundle.slots.size()))];
  // An absent key also hashes to some slot, so only this comparison tells whether it is really
  // stored.
  return entry.key == key ? &entry : nullptr;
}

std::optional<std::vector<std::uint8_t>> lookup(const Bundle& bundle, std::string_view key) {
  const Entry* entry = find(bundle, key);
  if (!entry) return std::nullopt;
  return decompress({entry->value, entry->valueSize});
}

std::optional<std::vector<std::uint8_t>> decompress(std::span<const std::uint8_t> compressed) {
  constexpr std::size_t kWindow = 4096;
  std::unique_ptr<BrotliDecoderState, decltype(&BrotliDecoderDestroyInstance)> decoder(
      BrotliDecoderCreateInstance(nullptr, nullptr, nullptr), &BrotliDecoderDestroyInstance);
  if (!decoder) return std::nullopt;

  std::vector<std::uint8_t> out;
  out.reserve(compressed.size());
  std::uint8_t window[kWindow];
  std::size_t consumed = 0;
  std::size_t availableIn = 0;
  const std::uint8_t* nextIn = nullptr;
  for (;;) {
    // Refills only once the decoder has used up the last piece. An input of 10,000 bytes goes in
    // as 4,096, 4,096 and 1,808.
    if (availableIn == 0 && consumed < compressed.size()) {
      nextIn = compressed.data() + consumed;
      availableIn = std::min(kWindow, compressed.size() - consumed);
      consumed += availableIn;
    }
    std::size_t availableOut = kWindow;
    std::uint8_t* nextOut = window;
    const BrotliDecoderResult result =
        BrotliDecoderDecompressStream(decoder.get(), &availableIn, &nextIn, &availableOut, &nextOut, nullptr);
    // The decoder moves nextOut past what it wrote, so only that part of the window is kept.
    out.insert(out.end(), window, nextOut);
    switch (result) {
      case BROTLI_DECODER_RESULT_SUCCESS:
        // Trailing bytes after the stream mean the value is not one clean stream.
        if (availableIn != 0 || consumed != compressed.size()) return std::nullopt;
        return out;
      case BROTLI_DECODER_RESULT_NEEDS_MORE_INPUT:
        if (consumed == compressed.size() && availableIn == 0) return std::nullopt;  // truncated
        break;
      case BROTLI_DECODER_RESULT_NEEDS_MORE_OUTPUT:
        break;
      case BROTLI_DECODER_RESULT_ERROR:
        return std::nullopt;
    }
  }
}

}  // namespace harthwick::bundle
