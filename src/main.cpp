// Harthwick desktop program. Reads no command-line arguments.
#include "bundle/bundles.hpp"
#include "lib/startup.hpp"

namespace {

#if HARTHWICK_PACKAGED
// The package manager updates this program: it knows no update address and no key.
harthwick::lib::UpdaterSettings updaterSettings() {
  harthwick::lib::UpdaterSettings settings;
  settings.packaged = true;
  return settings;
}
#else
harthwick::lib::UpdaterSettings updaterSettings() {
  return {.endpoint = HARTHWICK_UPDATE_ENDPOINT, .publicKey = HARTHWICK_UPDATE_PUBLIC_KEY, .caFile = ""};
}
#endif

}  // namespace

int main() {
  return harthwick::lib::start(harthwick::bundle::siteBundle(), harthwick::platform::createWindowHost,
                               updaterSettings());
}
