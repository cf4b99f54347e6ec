// Sharing a tool's setup as a link and backing every setting up as one file
// (`settings.*`), both read off the skills' settings rows: a row added to a
// skill is shared and backed up as it is.
//
// Link: "#s=1.<section>.<data>", where <section> is the skill ("smithing") and
// <data> the compact JSON {"<storage key>": value, ...} of the rows whose value
// (after the load rule) is away from its default, in Base64URL without padding.
// The section is written out, so a link of defaults alone still names its tool.
// Rows marked `Sharing::BackupOnly` are never written and never read.
//
// Backup: {"app": "com.harthwick.app", "format": 1, "version", "date",
// "values": {"<storage key>": "<stored text>", ...}}, every row's key and the
// theme; read back, each value goes through its row's load rule.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "args.hpp"
#include "harthwick/settings.hpp"

namespace harthwick::dispatch::settings_share {

inline constexpr std::string_view LINK_PREFIX = "s=";
inline constexpr std::string_view LINK_VERSION = "1";
inline constexpr std::size_t LINK_MAX_CHARS = 8000;
inline constexpr std::size_t MAX_DEPTH = 16;

inline constexpr std::string_view BACKUP_APP = "com.harthwick.app";
inline constexpr int BACKUP_FORMAT = 1;
inline constexpr std::size_t BACKUP_MAX_BYTES = 4 * 1024 * 1024;

// The theme is kept as plain text ("light"/"dark"), not JSON, by the theme holder.
inline constexpr std::string_view THEME_KEY = "theme";
inline constexpr std::string_view THEME_SECTION = "theme";
inline constexpr std::string_view THEME_DEFAULT = "dark";

// One settings row as the sharing needs it, whatever its skill's struct.
struct ShareRow {
  std::string_view field;
  std::string_view storageKey;
  settings::Rule rule;
  bool inLinks = true;
};

struct Section {
  std::string_view name;  // the skill: "herblore"
  std::vector<ShareRow> rows;
};

// Every skill's rows, in the order of the tools.
const std::vector<Section>& sections();

std::string base64UrlEncode(std::string_view bytes);
// Refuses characters outside the alphabet, padding, a length no encoding has and stray trailing bits.
std::optional<std::string> base64UrlDecode(std::string_view text);
// How deep arrays and objects nest in a JSON text (strings skipped): "[{}]" is 2.
std::size_t nestingDepth(std::string_view text);

// The operations' bodies; a refused link or file is an answer ({"ok": false, "reason"}), bad arguments throw.
json encodeLink(const json& arguments);
json decodeLink(const json& arguments);
json writeBackup(const json& arguments);
json readBackup(const json& arguments);

}  // namespace harthwick::dispatch::settings_share
