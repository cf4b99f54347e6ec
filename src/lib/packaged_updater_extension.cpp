// The update commands of a program the package manager installed: the page still finds
// them, and each fails at once without any network, file or thread work. Linked instead
// of updater_extension.cpp, so such a program carries no updater and no update address.
#include "lib/updater_extension.hpp"

namespace harthwick::lib {

UpdaterExtensions updaterExtensions(UpdaterSettings, std::string) {
  const bridge::CommandHandler refuse = [](const nlohmann::json&, bridge::HostServices&, bridge::Respond respond) {
    respond(bridge::Result::failure(kUpdatedByPackageManager));
  };
  return {{"updater", {{"check", refuse}, {"download", refuse}, {"install", refuse}}},
          {"resources", {{"close", [](const nlohmann::json&, bridge::HostServices&, bridge::Respond respond) {
                            // Nothing is ever handed out, so there is nothing to release.
                            respond(bridge::Result::failure("no resource with that rid"));
                          }}}}};
}

}  // namespace harthwick::lib
