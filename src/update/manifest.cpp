#include "update/manifest.hpp"

#include <regex>

namespace harthwick::update {

namespace {

const std::string kDeserialize = "failed to deserialize update response: ";

std::optional<std::string> text(const nlohmann::json& object, const char* name) {
  const auto it = object.find(name);
  if (it == object.end() || !it->is_string()) return std::nullopt;
  return it->get<std::string>();
}

}  // namespace

bool isRfc3339(std::string_view value) {
  static const std::regex pattern(
      R"(^(\d{4})-(\d{2})-(\d{2})[Tt ](\d{2}):(\d{2}):(\d{2})(\.\d+)?([Zz]|[+-](\d{2}):(\d{2}))$)");
  std::match_results<std::string_view::const_iterator> m;
  if (!std::regex_match(value.begin(), value.end(), m, pattern)) return false;
  const auto field = [&](int i) { return std::stoi(m[i].str()); };
  const int month = field(2), day = field(3), hour = field(4), minute = field(5), second = field(6);
  if (month < 1 || month > 12 || day < 1 || hour > 23 || minute > 59 || second > 60) return false;
  static constexpr int kDays[] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  if (day > kDays[month - 1]) return false;
  if (m[9].matched && (field(9) > 23 || field(10) > 59)) return false;
  return true;
}

CheckResult evaluateManifest(std::string_view body, const Version& current, const PlatformKeys& keys) {
  const auto manifest = nlohmann::json::parse(body, nullptr, false);
  if (manifest.is_discarded()) return kDeserialize + "not JSON";
  if (!manifest.is_object()) return kDeserialize + "not a JSON object";

  const auto versionText = manifest.contains("version") ? text(manifest, "version") : text(manifest, "name");
  if (!versionText) return kDeserialize + "missing field `version`";
  const auto version = parseVersion(*versionText);
  if (!version) return kDeserialize + "invalid semantic version `" + *versionText + "`";

  Release release;
  release.version = *versionText;
  release.raw = manifest;
  if (manifest.contains("notes")) {
    if (!manifest["notes"].is_string()) return kDeserialize + "invalid type for `notes`";
    release.notes = manifest["notes"].get<std::string>();
  }
  if (manifest.contains("pub_date")) {
    const auto date = text(manifest, "pub_date");
    if (!date || !isRfc3339(*date))
      return kDeserialize + "invalid value for `pub_date`: " + manifest["pub_date"].dump();
    release.date = *date;
  }

  // Only a strictly newer release is offered; never a downgrade.
  if (comparePrecedence(*version, current) != std::strong_ordering::greater) return NoUpdate{};

  const nlohmann::json* entry = nullptr;
  if (manifest.contains("platforms")) {
    const auto& platforms = manifest["platforms"];
    if (!platforms.is_object()) return kDeserialize + "invalid type for `platforms`";
    for (const auto* key : {&keys.withInstaller, &keys.plain}) {
      if (platforms.contains(*key)) {
        entry = &platforms[*key];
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
  }
  const auto url = text(*entry, "url");
  const auto signature = text(*entry, "signature");
  if (!url) return kDeserialize + "missing field `url`";
  if (!signature) return kDeserialize + "missing field `signature`";
  release.url = *url;
  release.signature = *signature;
  return release;
}

}  // namespace harthwick::update
