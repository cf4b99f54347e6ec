// Semantic versions (MAJOR.MINOR.PATCH[-PRERELEASE][+BUILD]) and their precedence,
// the order that decides whether a release is newer than the running program.
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace harthwick::update {

struct Version {
  std::uint64_t major = 0;
  std::uint64_t minor = 0;
  std::uint64_t patch = 0;
  std::vector<std::string> preRelease;  // dot-separated identifiers; empty for a release
  std::string build;                    // ignored by precedence

  std::string toString() const;
};

// A strict parse: no leading "v", no leading zeros in numbers, identifiers of [0-9A-Za-z-] only.
std::optional<Version> parseVersion(std::string_view text);

// Precedence: numbers compared numerically, a pre-release sorts before its release,
// pre-release identifiers compared one by one (numeric ones numerically and below
// alphanumeric ones), a shorter list of equal identifiers first; build metadata ignored.
std::strong_ordering comparePrecedence(const Version& a, const Version& b);

}  // namespace harthwick::update
