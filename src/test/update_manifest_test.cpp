#include <gtest/gtest.h>

#include "update/manifest.hpp"

namespace harthwick::update {
namespace {

const PlatformKeys kKeys{"linux-x86_64-zip", "linux-x86_64"};
const Version kRunning = *parseVersion("0.1.5");

std::string manifest(const std::string& version, const std::string& rest) {
  return R"({"version":")" + version + R"(","notes":"Fixes","pub_date":"2026-12-01T10:00:00Z",)" + rest + "}";
}

const std::string kPlatforms = R"("platforms":{"linux-x86_64":{"url":"https://u/plain.zip","signature":"c2ln"},)"
                               R"("linux-x86_64-zip":{"url":"https://u/kind.zip","signature":"a2luZA=="}})";

TEST(ManifestTest, OffersOnlyAStrictlyNewerReleaseForThisPlatform) {
  struct Case {
    const char* name;
    std::string body;
    std::string url;  // empty: no update
  };
  const Case cases[] = {
      {"equal version", manifest("0.1.5", kPlatforms), ""},
      {"older version", manifest("0.1.4", kPlatforms), ""},
      {"pre-release of the next patch", manifest("0.1.6-beta.1", kPlatforms), "https://u/kind.zip"},
      {"installer-kind key first", manifest("0.2.0", kPlatforms), "https://u/kind.zip"},
      {"plain key alone",
       manifest("0.2.0", R"("platforms":{"linux-x86_64":{"url":"https://u/plain.zip","signature":"c2ln"}})"),
       "https://u/plain.zip"},
      {"one download for every platform", manifest("0.2.0", R"("url":"https://u/any.zip","signature":"c2ln")"),
       "https://u/any.zip"},
      {"name instead of version", R"({"name":"0.2.0","url":"https://u/any.zip","signature":"c2ln"})",
       "https://u/any.zip"},
  };
  for (const auto& c : cases) {
    const auto result = evaluateManifest(c.body, kRunning, kKeys);
    if (c.url.empty()) {
      EXPECT_TRUE(std::holds_alternative<NoUpdate>(result)) << c.name;
    } else {
      ASSERT_TRUE(std::holds_alternative<Release>(result)) << c.name << ": " << std::get_if<std::string>(&result);
      EXPECT_EQ(std::get<Release>(result).url, c.url) << c.name;
    }
  }
  const auto offered = std::get<Release>(evaluateManifest(manifest("0.1.6-beta.1", kPlatforms), kRunning, kKeys));
  EXPECT_EQ(offered.version, "0.1.6-beta.1");
  EXPECT_EQ(offered.notes, "Fixes");
  EXPECT_EQ(offered.date, "2026-12-01T10:00:00Z");
  EXPECT_EQ(offered.signature, "a2luZA==");
  EXPECT_EQ(offered.raw["platforms"].size(), 2u);
}

TEST(ManifestTest, ErrorsNameWhatIsWrong) {
  struct Case {
    const char* name;
    std::string body;
    std::string error;
  };
  const Case cases[] = {
      {"not JSON", "<html>", "failed to deserialize update response: not JSON"},
      {"an array", "[1]", "failed to deserialize update response: not a JSON object"},
      {"no version", R"({"url":"u","signature":"s"})",
       "failed to deserialize update response: missing field `version`"},
      {"not semantic", manifest("1.0", kPlatforms),
       "failed to deserialize update response: invalid semantic version `1.0`"},
      {"bad pub_date", R"({"version":"0.2.0","pub_date":"yesterday","url":"u","signature":"s"})",
       "failed to deserialize update response: invalid value for `pub_date`: \"yesterday\""},
      {"impossible pub_date", R"({"version":"0.2.0","pub_date":"2026-02-30T10:00:00Z","url":"u","signature":"s"})",
       "failed to deserialize update response: invalid value for `pub_date`: \"2026-02-30T10:00:00Z\""},
      {"only other platforms",
       manifest("0.2.0", R"("platforms":{"windows-x86_64":{"url":"https://u/w.exe","signature":"c2ln"}})"),
       "the platform `linux-x86_64-zip` or `linux-x86_64` was not found in the response `platforms` object"},
      {"missing url", manifest("0.2.0", R"("platforms":{"linux-x86_64":{"signature":"c2ln"}})"),
       "failed to deserialize update response: missing field `url`"},
      {"missing signature", manifest("0.2.0", R"("url":"https://u/any.zip")"),
       "failed to deserialize update response: missing field `signature`"},
  };
  for (const auto& c : cases) {
    const auto result = evaluateManifest(c.body, kRunning, kKeys);
    ASSERT_TRUE(std::holds_alternative<std::string>(result)) << c.name;
    EXPECT_EQ(std::get<std::string>(result), c.error) << c.name;
  }
}

TEST(ManifestTest, Rfc3339DateTimes) {
  for (const char* good : {"2026-12-15T21:00:00Z", "2026-12-15t21:00:00.123+01:00", "2024-02-29 00:00:60-05:30"}) {
    EXPECT_TRUE(isRfc3339(good)) << good;
  }
  for (const char* bad : {"2026-12-15", "2026-13-01T00:00:00Z", "2026-04-31T00:00:00Z", "2026-12-15T24:00:00Z",
                          "2026-12-15T21:00:00", "2026-12-15T21:00:00+25:00"}) {
    EXPECT_FALSE(isRfc3339(bad)) << bad;
  }
}

}  // namespace
}  // namespace harthwick::update
