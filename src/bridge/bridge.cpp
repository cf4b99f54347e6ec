/*
 * Answers host commands sent by a page and carries work back to the main thread. Bridge::handle
 * checks the caller first, then the message shape, then the permission set, and only then looks
 * for a handler, so a refused message runs no extension code. Copies of a MainThreadPost share one
 * State, whose mutex guards the open flag.
 */
#include "bridge/bridge.hpp"

#include <exception>

namespace harthwick::bridge {

using nlohmann::json;

MainThreadPost::MainThreadPost(Schedule schedule) : state_(std::make_shared<State>()) {
  state_->schedule = std::move(schedule);
}

void MainThreadPost::operator()(std::function<void()> task) const {
  std::lock_guard lock(state_->mutex);
  if (!state_->open) return;
  // The schedule function must queue this wrapper and not run it on the spot, because the wrapper
  // takes the same non-recursive mutex that is still held here. Its own check drops tasks that
  // were queued before close.
  state_->schedule([state = state_, task = std::move(task)] {
    {
      std::lock_guard lock(state->mutex);
      if (!state->open) return;
    }
    // Runs with the mutex released, so a task may itself post or close.
    task();
  });
}

void MainThreadPost::close() const {
  std::lock_guard lock(state_->mutex);
  state_->open = false;
}

Bridge::Bridge(PermissionSet permissions, std::string appOrigin, std::vector<Extension> extensions)
    : permissions_(std::move(permissions)), appOrigin_(std::move(appOrigin)), extensions_(std::move(extensions)) {}

bool Bridge::fromAppPage(const Caller& caller) const {
  if (caller.windowLabel != permissions_.windowLabel()) return false;
  const std::string_view url = caller.pageUrl;
  if (!url.starts_with(appOrigin_)) return false;
  const std::string_view rest = url.substr(appOrigin_.size());
  return rest.empty() || rest.front() == '/' || rest.front() == '?' || rest.front() == '#';
}

void Bridge::handle(const Caller& caller, std::string_view message, HostServices& host, Respond respond) const {
  if (!fromAppPage(caller)) {
    respond(Result::failure("host commands are only available to the program's own pages"));
    return;
  }
  const json parsed = json::parse(message, nullptr, false);
  if (!parsed.is_object() || !parsed.contains("cmd") || !parsed["cmd"].is_string() ||
      (parsed.contains("args") && !parsed["args"].is_object() && !parsed["args"].is_null())) {
    respond(Result::failure("malformed host command: expected {\"cmd\": name, \"args\": object}"));
    return;
  }
  const std::string command = parsed["cmd"].get<std::string>();
  if (!permissions_.allows(command)) {
    respond(Result::failure("host command not allowed: " + command));
    return;
  }
  // If two extensions yield the same wire name, the later one in the list wins.
  const CommandHandler* handler = nullptr;
  for (const Extension& extension : extensions_) {
    for (const auto& [name, candidate] : extension.commands) {
      if (wireName(extension.name, name) == command) handler = &candidate;
    }
  }
  if (!handler) {
    respond(Result::failure("host command not available: " + command));
    return;
  }
  const json args = parsed.contains("args") && parsed["args"].is_object() ? parsed["args"] : json::object();
  try {
    (*handler)(args, host, respond);
  } catch (const std::exception& e) {
    respond(Result::failure(command + " failed: " + e.what()));
  }
}

}  // namespace harthwick::bridge
