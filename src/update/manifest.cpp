/*
 * Decides whether an update manifest offers the running program something newer. The body is
 * parsed under a depth limit and its version, notes and date are checked; only for a newer version
 * is a platform entry looked up for its url and signature. A damaged platform entry therefore goes
 * unreported while there is no newer release. The outcome is NoUpdate, a filled Release or an
 * error text, and manifest values quoted in an error are shortened first. trustedComment turns a
 * Release into the text its signature must carry.
 */
#include "update/manifest.hpp"

#include <algorithm>

namespace harthwick::update {

namespace {

const std::string kDeserialize = "failed to deserialize update response: ";

// A missing member and one of another type both give nothing, so callers report the two alike.
std::optional<std::string> text(const nlohmann::json& object, const char* name) {
  const auto it = object.find(name);
  if (it == object.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

// Long values an error message quotes are cut short: the message goes to a console.
// The cut falls between characters, and control characters are written as \xNN: the
// page's reply carries only valid UTF-8 and ends at a NUL, so either would lose the error.
std::string shortened(std::string_view value) {
  constexpr std::size_t kShown = 64;
  const auto continuation = [](char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; };
  std::size_t cut = value.size();
  if (cut > kShown) {
    // With a three-byte character at bytes 63 to 65, the cut moves back from 64 to 63 and leaves
    // that character out whole.
    cut = kShown;
    while (cut > 0 && continuation(value[cut])) --cut;
  }
  std::string out;
  for (const char c : value.substr(0, cut)) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x20 || byte == 0x7F) {
      static constexpr char kHex[] = "0123456789abcdef";
      out += {'\\', 'x', kHex[byte >> 4], kHex[byte & 0xF]};
    } else {
      out += c;
    }
  }
  if (cut < value.size()) {
    const auto characters = std::count_if(value.begin(), value.end(), [&](char c) { return !continuation(c); });
    out += "… (" + std::to_string(characters) + " characters)";
  }
  return out;
}

// Parses `body`, keeping no value nested deeper than kMaxManifestDepth; `tooDeep` says
// whether anything was left out for that reason.
nlohmann::json parseShallow(std::string_view body, bool& tooDeep) {
  tooDeep = false;
  const nlohmann::json::parser_callback_t keepShallow = [&tooDeep](int depth, nlohmann::json::parse_event_t event,
                                                                   nlohmann::json&) {
    // The outermost container opens at depth 0, so 16 levels are kept and the 17th is dropped.
    // What remains is still a usable value, hence the separate flag.
    if ((event == nlohmann::json::parse_event_t::object_start || event == nlohmann::json::parse_event_t::array_start) &&
        depth >= kMaxManifestDepth) {
      tooDeep = true;
      return false;
    }
    return true;
  };
  // The false turns exceptions off: bad syntax gives a discarded value, which evaluateManifest
  // tests for.
  return nlohmann::json::parse(body, keepShallow, false);
}

// Reads exactly `count` digits: 2026 builds up as 2, 20, 202, 2026. On failure `value` may hold
// part of the number.
bool digits(std::string_view text, std::size_t at, std::size_t count, int& value) {
  if (at + count > text.size()) return false;
  value = 0;
  for (std::size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
  }
  return true;
}

}  // namespace

bool isRfc3339(std::string_view value) {
  if (value.size() > kMaxDateLength) return false;
  int year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
  // The size is tested before the fixed positions are read. The shortest form,
  // 2026-12-15T21:00:00Z, has 20 characters, so index 19 exists once this passes.
  if (!digits(value, 0, 4, year) || value.size() < 20 || value[4] != '-' || !digits(value, 5, 2, month) ||
      value[7] != '-' || !digits(value, 8, 2, day) || (value[10] != 'T' && value[10] != 't' && value[10] != ' ') ||
      !digits(value, 11, 2, hour) || value[13] != ':' || !digits(value, 14, 2, minute) || value[16] != ':' ||
      !digits(value, 17, 2, second)) {
    return false;
  }
  std::size_t at = 19;
  if (value[at] == '.') {
    const std::size_t start = ++at;
    while (at < value.size() && value[at] >= '0' && value[at] <= '9') ++at;
    if (at == start) return false;
  }
  if (at == value.size()) return false;  // the offset is required
  if (value[at] == 'Z' || value[at] == 'z') {
    if (at + 1 != value.size()) return false;
  } else {
    int offsetHour = 0, offsetMinute = 0;
    // An offset such as +02:00 takes exactly 6 characters and must end the text.
    if ((value[at] != '+' && value[at] != '-') || at + 6 != value.size() || !digits(value, at + 1, 2, offsetHour) ||
        value[at + 3] != ':' || !digits(value, at + 4, 2, offsetMinute) || offsetHour > 23 || offsetMinute > 59) {
      return false;
    }
  }
  // The month is held to 1 to 12 before it indexes kDays. Second 60 is let through for leap
  // seconds.
  if (month < 1 || month > 12 || day < 1 || hour > 23 || minute > 59 || second > 60) return false;
  static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return day <= kDays[month - 1];
}

// Uses the version as the manifest writes it and the key that was matched, so 1.4.0 taken under
// the plain key and under the installer key gives two different texts.
std::string trustedComment(const Release& release) {
  return "harthwick " + release.version + " " + release.platformKey;
}

CheckResult evaluateManifest(std::string_view body, const Version& current, const PlatformKeys& keys) {
  bool tooDeep = false;
  const auto manifest = parseShallow(body, tooDeep);
  if (manifest.is_discarded()) return kDeserialize + "not JSON";
  if (tooDeep) return kDeserialize + "nested deeper than " + std::to_string(kMaxManifestDepth) + " levels";
  if (!manifest.is_object()) return kDeserialize + "not a JSON object";

  // `name` stands in only when `version` is absent: a `version` that is not a string is an error,
  // not a reason to try `name`.
  const auto versionText = manifest.contains("version") ? text(manifest, "version") : text(manifest, "name");
  if (!versionText) return kDeserialize + "missing field `version`";
  const auto version = versionText->size() <= kMaxVersionLength ? parseVersion(*versionText) : std::optional<Version>();
  if (!version) return kDeserialize + "invalid semantic version `" + shortened(*versionText) + "`";

  Release release;
  release.version = *versionText;
  if (manifest.contains("notes")) {
    if (!manifest["notes"].is_string()) return kDeserialize + "invalid type for `notes`";
    release.notes = manifest["notes"].get<std::string>();
  }
  if (manifest.contains("pub_date")) {
    const auto date = text(manifest, "pub_date");
    if (!date || !isRfc3339(*date)) {
      return kDeserialize + "invalid value for `pub_date`: " + (date ? "\"" + shortened(*date) + "\"" : "not a string");
    }
    release.date = *date;
  }

  // Only a strictly newer release is offered; never a downgrade.
  if (comparePrecedence(*version, current) != std::strong_ordering::greater) return NoUpdate{};

  const nlohmann::json* entry = nullptr;
  if (manifest.contains("platforms")) {
    const auto& platforms = manifest["platforms"];
    if (!platforms.is_object()) return kDeserialize + "invalid type for `platforms`";
    // The first key present wins even if its entry turns out to be unusable; the plain key is then
    // not tried.
    for (const auto* key : {&keys.withInstaller, &keys.plain}) {
      if (platforms.contains(*key)) {
        entry = &platforms[*key];
        release.platformKey = *key;
        break;
      }
    }
    if (!entry) {
      return "the platform `" + keys.withInstaller + "` or `" + keys.plain +
             "` was not found in the response `platforms` object";
    }
    if (!entry->is_object()) return kDeserialize + "invalid type for the platform entry";
  } else {
    entry = &manifest;  // one download for every platform
    release.platformKey = keys.plain;
  }
  const auto url = text(*entry, "url");
  const auto signature = text(*entry, "signature");
  if (!url) return kDeserialize + "missing field `url`";
  if (!signature) return kDeserialize + "missing field `signature`";
  release.url = *url;
  release.signature = *signature;
  release.raw = manifest;
  return release;
}

}  // namespace harthwick::update
