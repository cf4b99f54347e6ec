// The one seam between the program and a window system with a web view. The
// program hands over what to show and how to answer; the platform does the rest.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "bridge/bridge.hpp"
#include "lib/context.hpp"
#include "serve/request_service.hpp"

namespace harthwick::platform {

struct HostCallbacks {
  // Answers every request the web view makes on the app origin.
  std::function<serve::Response(std::string_view url)> serve;
  // Handles a message the page sent through the host bridge.
  std::function<void(const bridge::Caller&, std::string_view message, bridge::HostServices&, bridge::Respond)> message;
};

struct RunOutcome {
  bool ok = false;
  std::string error;  // when the event loop or the window could not be created
};

class WindowHost {
 public:
  virtual ~WindowHost() = default;
  // Creates the event loop and the main window, loads the start page and
  // dispatches events until the application ends.
  virtual RunOutcome run(const lib::GeneratedContext& context, HostCallbacks callbacks) = 0;
};

std::unique_ptr<WindowHost> createWindowHost();

}  // namespace harthwick::platform
