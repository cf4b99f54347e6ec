// The application before it runs: its extensions and start-up hook.
#pragma once

#include <functional>
#include <vector>

#include "bridge/bridge.hpp"
#include "lib/context.hpp"
#include "platform/window_host.hpp"

namespace harthwick::lib {

class AppDescription {
 public:
  static AppDescription withDefaults();

  void registerExtension(bridge::Extension extension);
  void setStartupHook(std::function<bool()> hook);

  const std::vector<bridge::Extension>& extensions() const { return extensions_; }

  // Runs the application with `context` on `host` until it ends.
  platform::RunOutcome run(const GeneratedContext& context, platform::WindowHost& host) const;

 private:
  std::vector<bridge::Extension> extensions_;
  std::function<bool()> startupHook_ = [] { return true; };
};

}  // namespace harthwick::lib
