// Build step: walks a folder of site files, compresses each with Brotli and
// writes the bundle for the executable: a blob of compressed values (embedded
// with .incbin), an assembler stub, and C++ tables with the perfect-hash index
// and the script hashes. Files are only rewritten when their content changes.
//
//   generate_bundle NAME INPUT_DIR OUTPUT_DIR
#include <brotli/encode.h>
#include <sodium.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "bundle/key_hash.hpp"

namespace fs = std::filesystem;
using harthwick::bundle::hashKey;
using harthwick::bundle::KeyHash;
using harthwick::bundle::slotFor;

namespace {

struct File {
  std::string key;
  std::string bytes;
  std::size_t offset = 0;  // of the compressed value in the blob
  std::string compressed;
};

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

void writeIfChanged(const fs::path& path, const std::string& content) {
  if (fs::exists(path) && readFile(path) == content) return;
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << content;
  if (!out) throw std::runtime_error("cannot write " + path.string());
}

std::string compress(const std::string& bytes) {
  std::string out(BrotliEncoderMaxCompressedSize(bytes.size()) + 64, '\0');
  std::size_t size = out.size();
  if (!BrotliEncoderCompress(BROTLI_MAX_QUALITY, BROTLI_DEFAULT_WINDOW, BROTLI_MODE_GENERIC, bytes.size(),
                             reinterpret_cast<const std::uint8_t*>(bytes.data()), &size,
                             reinterpret_cast<std::uint8_t*>(out.data()))) {
    throw std::runtime_error("Brotli compression failed");
  }
  out.resize(size);
  return out;
}

bool isScript(const std::string& key) {
  const auto dot = key.rfind('.');
  if (dot == std::string::npos) return false;
  const std::string ext = key.substr(dot + 1);
  return ext == "js" || ext == "mjs";
}

std::string scriptHash(const std::string& bytes) {
  unsigned char digest[crypto_hash_sha256_BYTES];
  crypto_hash_sha256(digest, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  char base64[sodium_base64_ENCODED_LEN(crypto_hash_sha256_BYTES, sodium_base64_VARIANT_ORIGINAL)];
  sodium_bin2base64(base64, sizeof base64, digest, sizeof digest, sodium_base64_VARIANT_ORIGINAL);
  return "'sha256-" + std::string(base64) + "'";
}

// Every byte outside plain printable ASCII becomes a three-digit octal escape.
std::string cppString(const std::string& s) {
  std::string out = "\"";
  for (unsigned char c : s) {
    if (c == '"' || c == '\\' || c == '?' || c < 0x20 || c >= 0x7f) {
      char buf[5];
      std::snprintf(buf, sizeof buf, "\\%03o", c);
      out += buf;
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

struct Index {
  std::uint64_t seed = 0;
  std::vector<std::pair<std::uint32_t, std::uint32_t>> displacements;
  std::vector<int> slots;  // file number per slot
};

// Hash and displace: buckets of about five keys, the largest placed first, each
// given the first displacement that sends all its keys to free slots.
Index buildIndex(const std::vector<File>& files) {
  const auto n = static_cast<std::uint32_t>(files.size());
  const std::uint32_t bucketCount = std::max<std::uint32_t>(1, (n + 4) / 5);
  for (std::uint64_t seed = 0;; ++seed) {
    std::vector<KeyHash> hashes;
    std::vector<std::vector<int>> buckets(bucketCount);
    for (std::uint32_t i = 0; i < n; ++i) {
      hashes.push_back(hashKey(seed, files[i].key));
      buckets[hashes.back().bucket % bucketCount].push_back(static_cast<int>(i));
    }
    std::vector<std::uint32_t> order(bucketCount);
    for (std::uint32_t b = 0; b < bucketCount; ++b) order[b] = b;
    std::stable_sort(order.begin(), order.end(), [&](auto a, auto b) { return buckets[a].size() > buckets[b].size(); });

    Index index{seed, std::vector<std::pair<std::uint32_t, std::uint32_t>>(bucketCount, {0, 0}),
                std::vector<int>(n, -1)};
    bool placedAll = true;
    for (std::uint32_t b : order) {
      if (buckets[b].empty()) continue;
      bool placed = false;
      for (std::uint32_t d1 = 0; d1 < n && !placed; ++d1) {
        for (std::uint32_t d2 = 0; d2 < n && !placed; ++d2) {
          std::vector<std::uint32_t> slots;
          for (int f : buckets[b]) {
            const std::uint32_t slot = slotFor(hashes[f], d1, d2, n);
            if (index.slots[slot] != -1 || std::find(slots.begin(), slots.end(), slot) != slots.end()) break;
            slots.push_back(slot);
          }
          if (slots.size() != buckets[b].size()) continue;
          for (std::size_t k = 0; k < slots.size(); ++k) index.slots[slots[k]] = buckets[b][k];
          index.displacements[b] = {d1, d2};
          placed = true;
        }
      }
      if (!placed) {
        placedAll = false;
        break;
      }
    }
    if (placedAll) return index;
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::cerr << "usage: generate_bundle NAME INPUT_DIR OUTPUT_DIR\n";
    return 2;
  }
  try {
    if (sodium_init() < 0) throw std::runtime_error("libsodium failed to start");
    const std::string name = argv[1];
    const fs::path input = argv[2];
    const fs::path output = argv[3];
    fs::create_directories(output);

    std::vector<File> files;
    if (fs::is_directory(input)) {
      for (const auto& item : fs::recursive_directory_iterator(input)) {
        if (!item.is_regular_file()) continue;
        File file;
        file.key = "/" + fs::relative(item.path(), input).generic_string();
        file.bytes = readFile(item.path());
        files.push_back(std::move(file));
      }
    }
    std::sort(files.begin(), files.end(), [](const File& a, const File& b) { return a.key < b.key; });

    std::string blob;
    std::vector<std::string> hashes;
    for (File& file : files) {
      file.compressed = compress(file.bytes);
      file.offset = blob.size();
      blob += file.compressed;
      if (isScript(file.key)) hashes.push_back(scriptHash(file.bytes));
    }
    const Index index = buildIndex(files);

    const std::string symbol = "harthwick_bundle_" + name + "_blob";
    const fs::path blobPath = fs::absolute(output / (name + "_bundle.bin"));
    writeIfChanged(blobPath, blob.empty() ? std::string(1, '\0') : blob);

    std::ostringstream s;
    s << "  .section .rodata\n  .global " << symbol << "\n  .type " << symbol << ", @object\n  .balign 16\n"
      << symbol << ":\n  .incbin \"" << blobPath.string() << "\"\n  .size " << symbol << ", . - " << symbol
      << "\n  .section .note.GNU-stack,\"\",@progbits\n";
    writeIfChanged(output / (name + "_bundle.S"), s.str());

    std::ostringstream c;
    c << "// Generated by generate_bundle from " << input.generic_string() << "; do not edit.\n"
      << "#include \"bundle/bundle.hpp\"\n\n"
      << "extern \"C\" const std::uint8_t " << symbol << "[];\n\n"
      << "namespace harthwick::bundle {\nnamespace {\n\n";
    if (!files.empty()) {
      c << "const Entry kSlots[] = {\n";
      for (int f : index.slots) {
        c << "    {std::string_view{" << cppString(files[f].key) << ", " << files[f].key.size() << "}, " << symbol
          << " + " << files[f].offset << ", " << files[f].compressed.size() << "},\n";
      }
      c << "};\n\nconstexpr Displacement kDisplacements[] = {\n";
      for (auto [d1, d2] : index.displacements) c << "    {" << d1 << ", " << d2 << "},\n";
      c << "};\n\n";
    }
    if (!hashes.empty()) {
      c << "constexpr std::string_view kScriptHashes[] = {\n";
      for (const auto& h : hashes) c << "    " << cppString(h) << ",\n";
      c << "};\n\n";
    }
    c << "}  // namespace\n\nconst Bundle& " << name << "Bundle() {\n  static const Bundle bundle{"
      << (files.empty() ? "{}, {}, " : "kSlots, kDisplacements, ") << index.seed << "ULL, "
      << (hashes.empty() ? "{}" : "kScriptHashes") << "};\n  return bundle;\n}\n\n}  // namespace harthwick::bundle\n";
    writeIfChanged(output / (name + "_bundle.cpp"), c.str());

    std::size_t total = 0;
    for (const auto& f : files) total += f.bytes.size();
    std::cout << "bundle " << name << ": " << files.size() << " files, " << total << " bytes, " << blob.size()
              << " compressed, " << hashes.size() << " scripts\n";
    return 0;
  } catch (const std::exception& e) {
    std::cerr << "generate_bundle: " << e.what() << "\n";
    return 1;
  }
}
