/*
 * Collects extensions and a start-up hook, then hands the window host two callbacks: one answers
 * URLs from the bundle, the other passes page messages to a bridge. Extensions must be registered
 * before run, which builds its bridge from those held at that moment. A hook returning false ends
 * the run before the host starts.
 */
#include "lib/app_description.hpp"

#include "lib/extensions.hpp"

namespace harthwick::lib {

AppDescription AppDescription::withDefaults() {
  AppDescription description;
  description.registerExtension(appExtension());
  return description;
}

void AppDescription::registerExtension(bridge::Extension extension) { extensions_.push_back(std::move(extension)); }

void AppDescription::setStartupHook(std::function<bool()> hook) { startupHook_ = std::move(hook); }

platform::RunOutcome AppDescription::run(const GeneratedContext& context, platform::WindowHost& host) const {
  if (!startupHook_()) return {false, "the start-up hook failed"};
  // Lives in this stack frame and is captured by reference, so the host must make no callback
  // after its run returns.
  const bridge::Bridge bridge(context.permissions, std::string(context.appOrigin), extensions_);
  const bundle::Bundle& assets = *context.assets;
  const std::string_view origin = context.appOrigin;
  return host.run(
      context,
      platform::HostCallbacks{
          .serve = [&assets, origin](std::string_view url) { return serve::serveRequest(assets, origin, url); },
          .message = [&bridge](
                         const bridge::Caller& caller, std::string_view message, bridge::HostServices& services,
                         bridge::Respond respond) { bridge.handle(caller, message, services, std::move(respond)); },
      });
}

}  // namespace harthwick::lib
