// Everything the program needs to run, built once at start-up on the context
// thread: identity, window and updater settings, permissions, the bundle index.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "bridge/permissions.hpp"
#include "bundle/bundle.hpp"
#include "lib/identity.hpp"
#include "lib/updater_extension.hpp"
#include "lib/window_settings.hpp"

namespace harthwick::lib {

struct PackageInfo {
  std::string_view name;
  std::string_view version;
};

struct GeneratedContext {
  AppIdentity identity;
  WindowSettings mainWindow;
  UpdaterSettings updater;
  std::span<const bridge::CommandGroup> permissionGroups;
  bridge::PermissionSet permissions;
  const bundle::Bundle* assets;
  std::string_view appOrigin;
  PackageInfo package;
};

// `assets` is the bundle the pages come from (the site, or a test fixture).
// `updater` is where this build looks for releases.
GeneratedContext buildGeneratedContext(const bundle::Bundle& assets, const UpdaterSettings& updater = {});

inline constexpr std::size_t kContextThreadStack = 0x800000;  // 8 MiB

struct ContextOutcome {
  std::optional<GeneratedContext> context;
  bool threadStarted = false;
  std::string error;  // why the thread did not start, or why building failed
};

// Runs `build` on a thread with exactly kContextThreadStack bytes of stack and
// waits for it; an exception from `build` comes back as `error`.
ContextOutcome buildOnContextThread(const std::function<GeneratedContext()>& build);

}  // namespace harthwick::lib
