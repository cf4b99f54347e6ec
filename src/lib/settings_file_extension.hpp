// The settings backup commands ("plugin:settings|export_file", "|import_file"): the
// page hands over a backup's file name and text to save, or asks for one to read; the
// person picks the file in the window system's own chooser.
#pragma once

#include <cstddef>
#include <string>

#include "bridge/bridge.hpp"

namespace harthwick::lib {

// A backup larger than this is neither written nor read.
inline constexpr std::size_t kMaxSettingsFileBytes = 4 * 1024 * 1024;

struct SettingsFileOptions {
  // Test builds only: an environment variable naming a file used instead of asking the
  // person, so a window test needs no chooser. Empty (always, in the released program):
  // every file comes from the chooser.
  std::string testPathVariable;
};

bridge::Extension settingsFileExtension(SettingsFileOptions options = {});

}  // namespace harthwick::lib
