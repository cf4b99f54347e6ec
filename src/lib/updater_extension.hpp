// The self-update commands ("plugin:updater|check", "|download", "|install") and the
// host resources they hand out ("plugin:resources|close"). Network work runs on a
// thread of its own; answers and progress events come back on the main thread.
//
// Two libraries define updaterExtensions and a program links one of them:
// harthwick_startup (updater_extension.cpp, with the update library and its HTTPS,
// signature and ZIP libraries) or, for a program the package manager installs,
// harthwick_startup_packaged (packaged_updater_extension.cpp: the same commands, each
// answering at once that the package manager updates this program).
#pragma once

#include <memory>
#include <string>

#include "bridge/bridge.hpp"
#include "lib/identity.hpp"

namespace harthwick::lib {

// Compiled in: where releases are announced and the key that signs them.
struct UpdaterSettings {
  std::string endpoint;   // the manifest's HTTPS address
  std::string publicKey;  // Base64 of the minisign public-key file; empty: no self-update
  std::string caFile;     // an extra certificate authority, for test builds only
  std::string version = std::string(kIdentity.version);  // the running version releases are compared with
  bool packaged = false;  // installed by the package manager, which owns the program's file
  // A packaged program never checks for, downloads or installs an update.
  bool active() const { return !packaged && !endpoint.empty() && !publicKey.empty(); }
};

// Every update command's answer in a packaged program.
inline constexpr const char* kUpdatedByPackageManager = "this program is updated by its package manager";

struct UpdaterExtensions {
  bridge::Extension updater;
  bridge::Extension resources;
};

// `executable` is the program file an install replaces.
UpdaterExtensions updaterExtensions(UpdaterSettings settings, std::string executable);

}  // namespace harthwick::lib
