// Program start-up, in a fixed order; returns the process exit code.
#pragma once

#include <memory>

#include "bundle/bundle.hpp"
#include "lib/settings_file_extension.hpp"
#include "lib/updater_extension.hpp"
#include "platform/window_host.hpp"

namespace harthwick::lib {

inline constexpr int kFailureExitCode = 101;

// Serves the pages from `assets` in a window made by `createHost`; `updater` says where
// releases are announced (a build without one never checks); `settingsFiles` is set by
// test programs only.
int start(const bundle::Bundle& assets, std::unique_ptr<platform::WindowHost> (*createHost)(),
          const UpdaterSettings& updater = {}, const SettingsFileOptions& settingsFiles = {});

}  // namespace harthwick::lib
