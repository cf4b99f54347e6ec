/*
 * Brings the program up in one pass: registers the command extensions, builds the application
 * context through a separate thread, then creates the window host and runs it until the event loop
 * ends. A failing stage prints its reason and returns kFailureExitCode. The host is created only
 * once the context exists, so a context failure opens no window.
 */
#include "lib/startup.hpp"

#include <filesystem>
#include <iostream>

#include "lib/app_description.hpp"
#include "lib/context.hpp"
#include "lib/extensions.hpp"
#include "platform/window_host.hpp"

namespace harthwick::lib {

int start(const bundle::Bundle& assets, std::unique_ptr<platform::WindowHost> (*createHost)(),
          const UpdaterSettings& updater, const SettingsFileOptions& settingsFiles) {
  AppDescription app = AppDescription::withDefaults();
  // The program file as it is now: an update replaces it, and the restart starts it again.
  std::error_code error;
  const std::string program = std::filesystem::read_symlink("/proc/self/exe", error);
  auto [updaterCommands, resources] = updaterExtensions(updater, program);
  app.registerExtension(std::move(updaterCommands));
  app.registerExtension(std::move(resources));
  app.registerExtension(processExtension(program));
  app.registerExtension(settingsFileExtension(settingsFiles));
  app.setStartupHook([] { return true; });

  ContextOutcome built = buildOnContextThread([&assets, &updater] { return buildGeneratedContext(assets, updater); });
  if (!built.threadStarted) {
    std::cerr << "harthwick: unable to create thread with 8MiB stack: " << built.error << std::endl;
    return kFailureExitCode;
  }
  if (!built.context) {
    std::cerr << "harthwick: creating the generated application context panicked: " << built.error << std::endl;
    return kFailureExitCode;
  }

  // Declared after `built`, so it is destroyed first: a host may keep a plain pointer to the
  // context.
  const auto host = createHost();
  const platform::RunOutcome outcome = app.run(*built.context, *host);
  if (!outcome.ok) {
    std::cerr << "harthwick: running the application failed: " << outcome.error << std::endl;
    return kFailureExitCode;
  }
  return 0;
}

}  // namespace harthwick::lib
