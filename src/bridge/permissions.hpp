// The host commands a page may call: one capability, bound to the "main"
// window and to pages served from the bundle. Anything not granted is refused.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace harthwick::bridge {

struct CommandGroup {
  std::string_view name;
  std::span<const std::string_view> commands;
};

// The granted commands by group, in wire form "plugin:<group>|<command>".
std::span<const CommandGroup> grantedGroups();

class PermissionSet {
 public:
  PermissionSet(std::string_view windowLabel, std::span<const CommandGroup> groups);

  std::string_view windowLabel() const { return windowLabel_; }
  bool allows(std::string_view command) const;
  const std::vector<std::string>& commands() const { return commands_; }  // sorted

 private:
  std::string windowLabel_;
  std::vector<std::string> commands_;
};

std::string wireName(std::string_view group, std::string_view command);

}  // namespace harthwick::bridge
