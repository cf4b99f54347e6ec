// The host bridge: the page calls a host command by name with a JSON argument
// object and gets a JSON result or an error message. Commands come from
// extensions; the permission set decides which of them a page may reach.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>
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

// Hands tasks to the main thread from any thread for as long as the host that made it
// is open. A worker thread may keep a copy past the window's end: once the host has
// closed it, new tasks are dropped and queued ones no longer run.
class MainThreadPost {
 public:
  using Schedule = std::function<void(std::function<void()>)>;  // queues a task on the main loop
  explicit MainThreadPost(Schedule schedule);

  void operator()(std::function<void()> task) const;
  void close() const;  // on the main thread, when the host ends

 private:
  struct State {
    std::mutex mutex;
    bool open = true;
    Schedule schedule;
  };
  std::shared_ptr<State> state_;
};

// What commands may ask of the host beyond their reply.
class HostServices {
 public:
  virtual ~HostServices() = default;
  // Sends a message to a channel the page passed as an argument ({"__channel": id}).
  virtual void emit(std::uint64_t channel, const nlohmann::json& message) = 0;
  // Ends this process and, once it has left, starts the program file `program`.
  virtual void restart(const std::string& program) = 0;
  // The way back to the main thread; a copy may be kept and used from any thread.
  virtual MainThreadPost mainThread() = 0;
  // Asks the person for a file through the window system's own chooser (to write when `save`,
  // offering `suggestedName`) and calls `chosen` on the main thread with its path, or with
  // nothing when cancelled. A host without a chooser answers as cancelled.
  virtual void chooseFile(bool save, const std::string& suggestedName,
                          std::function<void(std::optional<std::string>)> chosen) {
    (void)save;
    (void)suggestedName;
    chosen(std::nullopt);
  }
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
