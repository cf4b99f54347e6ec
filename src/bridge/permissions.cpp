/*
 * Holds the table of granted host commands and turns it into a set that can be searched by wire
 * name. The per-group arrays feed kGroups, grantedGroups hands that table out, and the
 * PermissionSet constructor expands each pair through wireName into one sorted list. allows then
 * searches that list, so a command is refused unless its exact wire name was built from the groups
 * passed in.
 */
#include "bridge/permissions.hpp"

#include <algorithm>

namespace harthwick::bridge {
namespace {

using namespace std::string_view_literals;

// Read-only application queries.
constexpr std::string_view kApp[] = {"name",
                                     "version",
                                     "identifier",
                                     "bundle_type",
                                     "platform_version",
                                     "supports_multiple_windows",
                                     "register_listener",
                                     "remove_listener"};
constexpr std::string_view kEvent[] = {"emit", "emit_to", "listen", "unlisten"};
// The same short name may stand in several groups: "new" is also in kMenu and kTray. The group is
// part of the wire name, so plugin:image|new and plugin:tray|new are separate grants.
constexpr std::string_view kImage[] = {"from_bytes", "from_path", "new", "rgba", "size"};
constexpr std::string_view kMenu[] = {"new",
                                      "append",
                                      "prepend",
                                      "insert",
                                      "remove",
                                      "remove_at",
                                      "items",
                                      "get",
                                      "popup",
                                      "create_default",
                                      "set_as_app_menu",
                                      "set_as_window_menu",
                                      "text",
                                      "set_text",
                                      "is_enabled",
                                      "set_enabled",
                                      "set_accelerator",
                                      "is_checked",
                                      "set_checked",
                                      "set_icon",
                                      "set_as_windows_menu",
                                      "set_as_help_menu"};
constexpr std::string_view kPath[] = {"basename", "dirname",   "extname", "is_absolute",
                                      "join",     "normalize", "resolve", "resolve_directory"};
constexpr std::string_view kProcess[] = {"restart"};  // exit is not granted
constexpr std::string_view kResources[] = {"close"};
// Backups of the page's settings, saved and opened through the window system's file chooser.
constexpr std::string_view kSettings[] = {"export_file", "import_file"};
constexpr std::string_view kTray[] = {"new",
                                      "get_by_id",
                                      "remove_by_id",
                                      "set_icon",
                                      "set_menu",
                                      "set_tooltip",
                                      "set_title",
                                      "set_visible",
                                      "set_temp_dir_path",
                                      "set_icon_as_template",
                                      "set_show_menu_on_left_click",
                                      "rect"};
constexpr std::string_view kUpdater[] = {"check", "download", "install", "download_and_install"};
constexpr std::string_view kWebview[] = {"list_webviews", "webview_position", "webview_size", "toggle_devtools"};
// Setter names are left out here although other groups have them. A set built from these groups
// therefore allows plugin:tray|set_title but refuses plugin:window|set_title.
constexpr std::string_view kWindow[] = {"list_windows",         "scale_factor",    "inner_position",
                                        "outer_position",       "inner_size",      "outer_size",
                                        "is_fullscreen",        "is_minimized",    "is_maximized",
                                        "is_focused",           "is_decorated",    "is_resizable",
                                        "is_maximizable",       "is_minimizable",  "is_closable",
                                        "is_visible",           "is_enabled",      "is_always_on_top",
                                        "is_content_protected", "title",           "theme",
                                        "current_monitor",      "primary_monitor", "monitor_from_point",
                                        "available_monitors",   "cursor_position", "is_visible_on_all_workspaces",
                                        "toggle_maximize"};

// An array grants nothing until it is listed here under its group name. The spans take their
// length from the arrays, so a command added to a listed array needs no other change in this
// table. The order of the groups is free, since PermissionSet sorts the finished names.
constexpr CommandGroup kGroups[] = {
    {"app", kApp},   {"event", kEvent},     {"image", kImage},         {"menu", kMenu},
    {"path", kPath}, {"process", kProcess}, {"resources", kResources}, {"settings", kSettings},
    {"tray", kTray}, {"updater", kUpdater}, {"webview", kWebview},     {"window", kWindow},
};

}  // namespace

// The view points at static storage and stays valid for the life of the program.
std::span<const CommandGroup> grantedGroups() { return kGroups; }

// Bridge::handle builds handler names with this same function, so grants and handlers agree on the
// format: "tray" and "rect" give "plugin:tray|rect". The parts are joined without escaping, so
// different pairs are sure to give different names only while group names contain no '|'.
std::string wireName(std::string_view group, std::string_view command) {
  std::string name = "plugin:";
  name += group;
  name += '|';
  name += command;
  return name;
}

// Copies the label and builds its own strings, so the caller's views need to live only until the
// constructor returns. With no groups the list stays empty and every command is refused.
PermissionSet::PermissionSet(std::string_view windowLabel, std::span<const CommandGroup> groups)
    : windowLabel_(windowLabel) {
  for (const CommandGroup& group : groups) {
    for (std::string_view command : group.commands) commands_.push_back(wireName(group.name, command));
  }
  // The binary search in allows depends on this order, and unique removes only neighbouring
  // duplicates, so sorting has to come first.
  std::sort(commands_.begin(), commands_.end());
  commands_.erase(std::unique(commands_.begin(), commands_.end()), commands_.end());
}

// Matches the whole name, case included: "plugin:app|name" is found, while "name" or "plugin:app|"
// is not. The list holds std::string, and std::less<> compares it with the view directly, without
// building a temporary string.
bool PermissionSet::allows(std::string_view command) const {
  return std::binary_search(commands_.begin(), commands_.end(), command, std::less<>{});
}

}  // namespace harthwick::bridge
