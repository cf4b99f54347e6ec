/*
 * Turns version text into a Version, orders two of them and writes one back as text. parseVersion
 * peels the text from the right, first the build, then the pre-release, and what remains must be
 * exactly three numbers. The comparison leans on that strictness: compareIdentifier orders digit
 * strings by length, which holds only because parsing refused leading zeros. A Version filled in
 * by hand must keep the same rule.
 */
#include "update/semver.hpp"

#include <algorithm>
#include <charconv>

namespace harthwick::update {

namespace {

bool isIdentifierChar(char c) {
  return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '-';
}

bool isNumeric(std::string_view text) {
  return !text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Empty text, a sign, a leading zero or a value beyond 64 bits gives nullopt: "0" is accepted,
// "01" is not, and 18446744073709551616 fails in from_chars as out of range.
std::optional<std::uint64_t> number(std::string_view text) {
  if (!isNumeric(text) || (text.size() > 1 && text[0] == '0')) return std::nullopt;
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Empty parts are kept, so "1..2" gives "1", "" and "2", and empty text gives one empty part; the
// callers rely on this to reject stray dots. The parts are views into `text` and must not outlive
// it.
std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t at = text.find(separator, start);
    parts.push_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) return parts;
    start = at + 1;
  }
}

// With the flag set, as for a pre-release, "01" is refused while "0" and "01a" pass. Build
// metadata is checked without it, so "001" is valid there.
bool validIdentifiers(const std::vector<std::string_view>& identifiers, bool numericWithoutLeadingZero) {
  return std::all_of(identifiers.begin(), identifiers.end(), [&](std::string_view id) {
    if (id.empty() || !std::all_of(id.begin(), id.end(), isIdentifierChar)) return false;
    return !numericWithoutLeadingZero || !isNumeric(id) || id.size() == 1 || id[0] != '0';
  });
}

// Numeric identifiers are never converted to integers, so their length has no limit and cannot
// overflow: "9" sorts before "10" because one digit is fewer than two.
std::strong_ordering compareIdentifier(const std::string& a, const std::string& b) {
  const bool aNumeric = isNumeric(a), bNumeric = isNumeric(b);
  if (aNumeric && bNumeric) {
    // Equal-length digit strings compare as numbers; no leading zeros, so length decides first.
    if (a.size() != b.size()) return a.size() <=> b.size();
    return a.compare(b) <=> 0;
  }
  if (aNumeric != bNumeric) return aNumeric ? std::strong_ordering::less : std::strong_ordering::greater;
  return a.compare(b) <=> 0;
}

}  // namespace

std::optional<Version> parseVersion(std::string_view text) {
  Version version;
  // The build is cut off first because it may itself contain a hyphen: in "1.0.0+a-b", looking for
  // the hyphen first would take "b" for a pre-release.
  if (const std::size_t plus = text.find('+'); plus != std::string_view::npos) {
    const std::string_view build = text.substr(plus + 1);
    if (!validIdentifiers(split(build, '.'), false)) return std::nullopt;
    version.build = std::string(build);
    text = text.substr(0, plus);
  }
  // Only the first hyphen separates; later ones belong to the identifiers, so "1.0.0-a-b" has the
  // single identifier "a-b".
  if (const std::size_t dash = text.find('-'); dash != std::string_view::npos) {
    const auto identifiers = split(text.substr(dash + 1), '.');
    if (!validIdentifiers(identifiers, true)) return std::nullopt;
    for (const auto id : identifiers) version.preRelease.emplace_back(id);
    text = text.substr(0, dash);
  }
  const auto core = split(text, '.');
  if (core.size() != 3) return std::nullopt;
  const auto major = number(core[0]), minor = number(core[1]), patch = number(core[2]);
  if (!major || !minor || !patch) return std::nullopt;
  version.major = *major;
  version.minor = *minor;
  version.patch = *patch;
  return version;
}

std::strong_ordering comparePrecedence(const Version& a, const Version& b) {
  if (auto c = a.major <=> b.major; c != 0) return c;
  if (auto c = a.minor <=> b.minor; c != 0) return c;
  if (auto c = a.patch <=> b.patch; c != 0) return c;
  if (a.preRelease.empty() || b.preRelease.empty()) {
    // On bools, false sorts before true, so the side with an empty list is the greater one, and
    // two releases come out equal.
    return a.preRelease.empty() <=> b.preRelease.empty();  // a release outranks its pre-releases
  }
  const std::size_t common = std::min(a.preRelease.size(), b.preRelease.size());
  for (std::size_t i = 0; i < common; ++i) {
    if (auto c = compareIdentifier(a.preRelease[i], b.preRelease[i]); c != 0) return c;
  }
  // All shared identifiers are equal here, so the count decides: "alpha" (1) sorts before
  // "alpha.1" (2).
  return a.preRelease.size() <=> b.preRelease.size();
}

std::string Version::toString() const {
  std::string text = std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(patch);
  // The first identifier gets the hyphen and later ones a dot, so {"rc", "1"} is written as
  // "-rc.1", the form parseVersion reads back.
  for (std::size_t i = 0; i < preRelease.size(); ++i) text += (i == 0 ? "-" : ".") + preRelease[i];
  if (!build.empty()) text += "+" + build;
  return text;
}

}  // namespace harthwick::update
