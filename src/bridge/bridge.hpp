// The host bridge: the page calls a host command by name with a JSON argument
// object and gets a JSON result or an error message. Commands come from
// extensions; the permission set decides which of them a page may reach.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "bridge/permissions.hpp"

namespace harthwick::bridge {

// Who sent a message: the window it came from and the page shown there.
struct Caller {
  std::string_view windowLabel;
  std::string_view pageUrl;
};

struct Result {
  bool ok = false;
  std::string value;  // JSON when ok, otherwise the error message
  static Result success(const nlohmann::json& json) {
    return {true, json.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)};
  }
  static Result failure(std::string message) { return {false, std::move(message)}; }
};

using Respond = std::function<void(Result)>;

// What commands may ask of the host beyond their reply.
class HostServices {
 public:
  virtual ~HostServices() = default;
  // Sends a message to a channel the page passed as an argument ({"__channel": id}).
  virtual void emit(std::uint64_t channel, const nlohmann::json& message) = 0;
  // Ends this process and starts a new copy of the program.
  virtual void restart() = 0;
  // Runs `task` on the main thread; may be called from any thread.
  virtual void post(std::function<void()> task) = 0;
};

// A command may answer at once or keep `respond` and answer later on the main thread.
using CommandHandler = std::function<void(const nlohmann::json& args, HostServices& host, Respond respond)>;

struct Extension {
  std::string name;  // the group in "plugin:<name>|<command>"
  std::map<std::string, CommandHandler, std::less<>> commands;
};

class Bridge {
 public:
  Bridge(PermissionSet permissions, std::string appOrigin, std::vector<Extension> extensions);

  // `message` is the page's JSON: {"cmd": "plugin:group|command", "args": {...}}.
  // Refused or unknown commands are answered with an error and do nothing.
  void handle(const Caller& caller, std::string_view message, HostServices& host, Respond respond) const;

  const PermissionSet& permissions() const { return permissions_; }

 private:
  bool fromAppPage(const Caller& caller) const;

  PermissionSet permissions_;
  std::string appOrigin_;
  std::vector<Extension> extensions_;
};

}  // namespace harthwick::bridge
