/*
 * Checks the parsing and ordering of semantic versions, on which the choice to offer an update
 * rests. Literals are parsed with parseVersion and compared with comparePrecedence, and malformed
 * text must give an empty result.
 */
#include <gtest/gtest.h>

#include <vector>

#include "update/semver.hpp"

namespace harthwick::update {
namespace {

// A literal that doesn't parse is reported as a failure and replaced by a default Version, so the
// empty optional is never dereferenced.
Version v(const char* text) {
  auto version = parseVersion(text);
  EXPECT_TRUE(version) << text;
  return version.value_or(Version{});
}

TEST(SemverTest, PrecedenceFollowsTheStandardsExamples) {
  // Each is lower than the next.
  const std::vector<const char*> ascending = {
      "1.0.0-alpha", "1.0.0-alpha.1", "1.0.0-alpha.beta",
      "1.0.0-beta",  "1.0.0-beta.2",  "1.0.0-beta.11",
      "1.0.0-rc.1",  "1.0.0",         "1.0.1",
      "1.1.0",       "2.0.0",         "2.1.0",
      "2.1.1",       "10.0.0",
  };
  for (std::size_t i = 0; i + 1 < ascending.size(); ++i) {
    EXPECT_EQ(comparePrecedence(v(ascending[i]), v(ascending[i + 1])), std::strong_ordering::less)
        << ascending[i] << " < " << ascending[i + 1];
    // The reverse is checked too, so a comparison that always answered "less" would fail.
    EXPECT_EQ(comparePrecedence(v(ascending[i + 1]), v(ascending[i])), std::strong_ordering::greater);
  }
}

TEST(SemverTest, TheRunningVersionAgainstOffers) {
  const Version running = v("0.1.5");
  EXPECT_EQ(comparePrecedence(v("0.1.6-beta.1"), running), std::strong_ordering::greater);
  EXPECT_EQ(comparePrecedence(v("0.1.5"), running), std::strong_ordering::equal);
  // Build metadata is ignored in the order.
  EXPECT_EQ(comparePrecedence(v("0.1.5+build.7"), running), std::strong_ordering::equal);
  EXPECT_EQ(comparePrecedence(v("0.1.5-rc.1"), running), std::strong_ordering::less);
  EXPECT_EQ(comparePrecedence(v("0.1.4"), running), std::strong_ordering::less);
}

TEST(SemverTest, RefusesWhatIsNotASemanticVersion) {
  // The last one exceeds 64 bits and must be refused, not wrapped.
  for (const char* bad : {"", "1", "1.2", "1.2.3.4", "v1.2.3", "01.2.3", "1.02.3", "1.2.3-", "1.2.3-01", "1.2.3-a..b",
                          "1.2.3+", "1.2.3-a_b", "1.2.3/..", "../1.2.3", "1.2.-3", "99999999999999999999.0.0"}) {
    EXPECT_FALSE(parseVersion(bad)) << bad;
  }
  const auto full = parseVersion("1.2.3-rc.1+exp.sha.5114f85");
  ASSERT_TRUE(full);
  // The pre-release is split at its dots, while the build text stays whole.
  EXPECT_EQ(full->preRelease, (std::vector<std::string>{"rc", "1"}));
  EXPECT_EQ(full->build, "exp.sha.5114f85");
  EXPECT_EQ(full->toString(), "1.2.3-rc.1+exp.sha.5114f85");
}

}  // namespace
}  // namespace harthwick::update
