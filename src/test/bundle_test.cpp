/*
 * Compares the bundles with the folders they mirror, "out" for the site and "src/test/site" for
 * the fixture, so both must exist in the source tree when the tests run. The round trip checks
 * contents in both directions. The other tests cover near-miss keys, the form of the script
 * hashes, and decompression of damaged and large streams.
 */
#include "bundle/bundle.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "bundle/bundles.hpp"

namespace harthwick::bundle {
namespace {

namespace fs = std::filesystem;

// Binary mode prevents newline translation, which would spoil the byte comparison. A file that
// cannot be opened reads as an empty string.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Every file of a folder comes back byte for byte under its site path, and the
// bundle holds nothing else.
void expectRoundTrip(const Bundle& bundle, const fs::path& folder) {
  // A failed ASSERT leaves this helper but not the test that called it.
  ASSERT_TRUE(fs::is_directory(folder)) << folder;
  std::set<std::string> keys;
  std::size_t scripts = 0;
  for (const auto& item : fs::recursive_directory_iterator(folder)) {
    if (!item.is_regular_file()) continue;
    const std::string key = "/" + fs::relative(item.path(), folder).generic_string();
    keys.insert(key);
    if (key.ends_with(".js") || key.ends_with(".mjs")) ++scripts;
    auto bytes = lookup(bundle, key);
    ASSERT_TRUE(bytes) << key;
    EXPECT_EQ(std::string(bytes->begin(), bytes->end()), readFile(item.path())) << key;
  }
  // Each file was found above, so an equal count rules out extra or repeated slots; the loop below
  // names any stray key.
  EXPECT_EQ(bundle.slots.size(), keys.size());
  for (const Entry& entry : bundle.slots) EXPECT_TRUE(keys.contains(std::string(entry.key))) << entry.key;
  EXPECT_EQ(bundle.scriptHashes.size(), scripts);
}

TEST(Bundle, SiteBundleHoldsExactlyTheBuiltPages) {
  expectRoundTrip(siteBundle(), fs::path(HARTHWICK_SOURCE_DIR) / "out");
  EXPECT_TRUE(lookup(siteBundle(), "/index.html"));
}

TEST(Bundle, FixtureBundleRoundTrips) {
  expectRoundTrip(fixtureBundle(), fs::path(HARTHWICK_SOURCE_DIR) / "src/test/site");
}

// Keys match exactly: the leading slash and the case matter, and no ".html" is added. Completing a
// path is left to the request service.
TEST(Bundle, AbsentKeysFindNothing) {
  for (const char* key : {"", "/", "index.html", "/index.htm", "/index.html/", "/INDEX.HTML", "/herblore/bank-xp"}) {
    EXPECT_EQ(find(fixtureBundle(), key), nullptr) << key;
    EXPECT_FALSE(lookup(fixtureBundle(), key)) << key;
  }
}

TEST(Bundle, ScriptHashesAreSha256InPolicySourceForm) {
  // sha256 of "export const answer = 42;\n", the fixture's only script.
  ASSERT_EQ(fixtureBundle().scriptHashes.size(), 1u);
  EXPECT_EQ(fixtureBundle().scriptHashes[0], "'sha256-ogmL2SsQv4uBbSS3VWsc6MSah50TBIkGXvEFHBfgQvY='");
}

TEST(Bundle, DecompressionRejectsDamagedStreams) {
  const Entry* entry = find(fixtureBundle(), "/index.html");
  ASSERT_NE(entry, nullptr);
  std::vector<std::uint8_t> stream(entry->value, entry->value + entry->valueSize);
  // The intact stream must decompress first, or the failures below would prove nothing.
  ASSERT_TRUE(decompress(stream));

  // One byte too few and one too many must both fail: the stream has to end exactly where the
  // input does.
  auto truncated = stream;
  truncated.pop_back();
  EXPECT_FALSE(decompress(truncated));
  auto trailing = stream;
  trailing.push_back(0);
  EXPECT_FALSE(decompress(trailing));
  EXPECT_FALSE(decompress(std::vector<std::uint8_t>{}));
}

// Large output crosses many 4,096-byte windows and outgrows the initial capacity.
TEST(Bundle, DecompressesAcrossManyWindows) {
  // Chosen by stored size, that is, compressed; on a tie the first entry stays.
  const Entry* largest = nullptr;
  for (const Entry& entry : siteBundle().slots) {
    if (!largest || entry.valueSize > largest->valueSize) largest = &entry;
  }
  ASSERT_NE(largest, nullptr);
  auto bytes = decompress({largest->value, largest->valueSize});
  ASSERT_TRUE(bytes);
  // The key's leading slash is dropped because joining an absolute path with "/" would discard the
  // folder before it.
  EXPECT_EQ(std::string(bytes->begin(), bytes->end()),
            readFile(fs::path(HARTHWICK_SOURCE_DIR) / "out" / std::string(largest->key.substr(1))));
}

}  // namespace
}  // namespace harthwick::bundle
