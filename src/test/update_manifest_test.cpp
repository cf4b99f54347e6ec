/*
 * Checks how an update manifest, JSON text from a server, is turned into one of three outcomes: no
 * update, a release to offer, or an error text. Bodies are built as strings, passed to
 * evaluateManifest with a fixed running version and platform keys, and the variant it returns is
 * inspected. A release is also passed on to trustedComment, which gives the text its signature has
 * to carry. Error texts are compared in full, so a change of wording in the parser has to be made
 * here too.
 */
#include <gtest/gtest.h>

#include "update/manifest.hpp"

namespace harthwick::update {
namespace {

// The order matters: the first key is preferred and the second is the fallback, as the cases with
// both entries present show.
const PlatformKeys kKeys{"linux-x86_64-zip", "linux-x86_64"};
const Version kRunning = *parseVersion("0.1.5");

// Splices `rest` in after a comma, so it must hold at least one JSON member and no trailing comma.
// Nothing is escaped.
std::string manifest(const std::string& version, const std::string& rest) {
  return R"({"version":")" + version + R"(","notes":"Fixes","pub_date":"2026-12-01T10:00:00Z",)" + rest + "}";
}

// The plain entry stands first in the text, yet the tests expect kind.zip, so the choice follows
// the order of kKeys and not that of the document. Different URLs and signatures reveal which
// entry was taken.
const std::string kPlatforms = R"("platforms":{"linux-x86_64":{"url":"https://u/plain.zip","signature":"c2ln"},)"
                               R"("linux-x86_64-zip":{"url":"https://u/kind.zip","signature":"a2luZA=="}})";

TEST(ManifestTest, OffersOnlyAStrictlyNewerReleaseForThisPlatform) {
  struct Case {
    const char* name;
    std::string body;
    std::string url;  // empty: no update
  };
  // With 0.1.5 running, 0.1.6-beta.1 is offered because its patch number 6 is already higher, so
  // the pre-release tag doesn't hold it back. The last case shows that `name` is read as the
  // version when `version` is absent.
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
  // If this were not a release, std::get would throw and the test would fail here.
  const auto offered = std::get<Release>(evaluateManifest(manifest("0.1.6-beta.1", kPlatforms), kRunning, kKeys));
  EXPECT_EQ(offered.version, "0.1.6-beta.1");
  EXPECT_EQ(offered.notes, "Fixes");
  EXPECT_EQ(offered.date, "2026-12-01T10:00:00Z");
  EXPECT_EQ(offered.signature, "a2luZA==");
  // `raw` keeps the whole manifest, so both platform entries are still there and not just the
  // chosen one.
  EXPECT_EQ(offered.raw["platforms"].size(), 2u);
}

// The signature must name the release exactly as offered: its version as written and
// the platform key whose entry was taken (the plain key for a top-level download).
TEST(ManifestTest, TrustedCommentNamesTheVersionAndTheKeyThatMatched) {
  // Build metadata plays no part in precedence but must survive here: 0.2.0+build.7 appears in
  // full in the comment. In the last case no platform entry exists, so the second of kKeys,
  // linux-x86_64, is named.
  const struct {
    std::string body;
    std::string comment;
  } cases[] = {
      {manifest("0.2.0", kPlatforms), "harthwick 0.2.0 linux-x86_64-zip"},
      {manifest("0.2.0+build.7", R"("platforms":{"linux-x86_64":{"url":"https://u/plain.zip","signature":"c2ln"}})"),
       "harthwick 0.2.0+build.7 linux-x86_64"},
      {manifest("0.1.6-beta.1", R"("url":"https://u/any.zip","signature":"c2ln")"),
       "harthwick 0.1.6-beta.1 linux-x86_64"},
  };
  for (const auto& c : cases) {
    const auto result = evaluateManifest(c.body, kRunning, kKeys);
    ASSERT_TRUE(std::holds_alternative<Release>(result)) << c.body;
    EXPECT_EQ(trustedComment(std::get<Release>(result)), c.comment);
  }
}

// What a hostile server can send is refused with a bounded message and bounded work:
// nothing it sends may crash the program at every launch.
TEST(ManifestTest, HostileManifestsAreRefusedNotFollowed) {
  // The brackets balance, so depth is the only thing wrong with this text; a parser that recursed
  // once per bracket could exhaust the stack.
  const std::string deep = std::string(100000, '[') + std::string(100000, ']');
  std::string objects;
  // Each round opens an object as the value of the one before. The innermost value is 1 and 50000
  // braces close them all, which leaves valid JSON inside an otherwise acceptable manifest.
  for (int i = 0; i < 50000; ++i) objects += R"({"a":)";
  const std::string deepInside =
      manifest("0.2.0", R"("url":"u","signature":"s","extra":)" + objects + "1" + std::string(50000, '}'));
  // The part before the ones is 20 characters, so the total is 20 + 100000 + 1 = 100021. The
  // message quotes the first 64, which are those 20 and 44 ones. For the long version it is 6 + 58
  // = 64 of 100006.
  const std::string longFraction = "2026-12-01T10:00:00." + std::string(100000, '1') + "Z";
  const std::string longVersion = "0.2.0-" + std::string(100000, 'a');
  // 63 letters put the two-byte é across the 64-byte cut. The message must drop the whole
  // character and keep 63 letters, while the total counts characters and not bytes: 63 + 1 = 64
  // with one é, 65 with two.
  const std::string a63(63, 'a');
  const struct {
    const char* name;
    std::string body;
    std::string error;
  } cases[] = {
      {"nested arrays", deep, "failed to deserialize update response: nested deeper than 16 levels"},
      {"nested objects in a field", deepInside, "failed to deserialize update response: nested deeper than 16 levels"},
      {"long pub_date", R"({"version":"0.2.0","url":"u","signature":"s","pub_date":")" + longFraction + "\"}",
       "failed to deserialize update response: invalid value for `pub_date`: \"2026-12-01T10:00:00." +
           std::string(44, '1') + "… (100021 characters)\""},
      {"long version", R"({"url":"u","signature":"s","version":")" + longVersion + "\"}",
       "failed to deserialize update response: invalid semantic version `0.2.0-" + std::string(58, 'a') +
           "… (100006 characters)`"},
      {"pub_date not a string", R"({"version":"0.2.0","url":"u","signature":"s","pub_date":[1]})",
       "failed to deserialize update response: invalid value for `pub_date`: not a string"},
      // The page's reply drops a message that is not valid UTF-8 and ends one at a NUL.
      {"version cut inside a character", R"({"url":"u","signature":"s","version":")" + a63 + "é\"}",
       "failed to deserialize update response: invalid semantic version `" + a63 + "… (64 characters)`"},
      {"pub_date cut inside a character", R"({"version":"0.2.0","pub_date":")" + a63 + "éé\"}",
       "failed to deserialize update response: invalid value for `pub_date`: \"" + a63 + "… (65 characters)\""},
      {"version with a NUL", R"({"version":"0.2.0\u0000x","url":"u","signature":"s"})",
       "failed to deserialize update response: invalid semantic version `0.2.0\\x00x`"},
      {"pub_date with control characters", R"({"version":"0.2.0","pub_date":"a\n\u007f"})",
       "failed to deserialize update response: invalid value for `pub_date`: \"a\\x0a\\x7f\""},
  };
  for (const auto& c : cases) {
    const auto result = evaluateManifest(c.body, kRunning, kKeys);
    // ASSERT leaves the test at the first wrong kind of result, since std::get on the next line
    // would throw.
    ASSERT_TRUE(std::holds_alternative<std::string>(result)) << c.name;
    EXPECT_EQ(std::get<std::string>(result), c.error) << c.name;
  }
  // Sixteen levels, the manifest's own included, are still read; seventeen are not.
  const auto nested = [](int levels) {
    // The manifest object is level one, so nested(16) adds 15 arrays. `levels` must be at least 2:
    // with 1 the field has no value, and with 0 the string length wraps round to a huge number.
    return manifest(
        "0.2.0", R"("url":"u","signature":"s","extra":)" + std::string(levels - 1, '[') + std::string(levels - 1, ']'));
  };
  EXPECT_TRUE(std::holds_alternative<Release>(evaluateManifest(nested(16), kRunning, kKeys)));
  EXPECT_TRUE(std::holds_alternative<std::string>(evaluateManifest(nested(17), kRunning, kKeys)));
}

TEST(ManifestTest, ErrorsNameWhatIsWrong) {
  struct Case {
    const char* name;
    std::string body;
    std::string error;
  };
  // Each body breaks one rule, so the error shows which check fired. 1.0 lacks a patch number, and
  // 2026-02-30 has the right shape but names a day that doesn't exist. An entry found under the
  // fallback key without a `url` is a missing field, not a missing platform.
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
  // These cover the lenient side: a lower-case t or a space as separator, a fraction, an offset in
  // either direction, second 60 for a leap second, and 29 February in a leap year.
  for (const char* good : {"2026-12-15T21:00:00Z", "2026-12-15t21:00:00.123+01:00", "2024-02-29 00:00:60-05:30"}) {
    EXPECT_TRUE(isRfc3339(good)) << good;
  }
  // Each string has one defect, among them a month, day, hour or offset out of range, no offset, a
  // point without digits, and text after the end. The last differs from a valid time by a trailing
  // space, so the whole string has to match.
  for (const char* bad :
       {"2026-12-15", "2026-13-01T00:00:00Z", "2026-04-31T00:00:00Z", "2026-12-15T24:00:00Z", "2026-12-15T21:00:00",
        "2026-12-15T21:00:00+25:00", "2026-12-15T21:00:00.Z", "2026-12-15T21:00:00Zjunk", "2026-12-15T21:00:00+01:0",
        "x026-12-15T21:00:00Z", "2026-12-15T21:00:00+01:00 "}) {
    EXPECT_FALSE(isRfc3339(bad)) << bad;
  }
}

}  // namespace
}  // namespace harthwick::update
