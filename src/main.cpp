// Harthwick desktop program. Reads no command-line arguments.
#include "bundle/bundles.hpp"
#include "lib/startup.hpp"

int main() {
  return harthwick::lib::start(harthwick::bundle::siteBundle(), harthwick::platform::createWindowHost,
                               {.endpoint = HARTHWICK_UPDATE_ENDPOINT,
                                .publicKey = HARTHWICK_UPDATE_PUBLIC_KEY,
                                .caFile = "",
                                .packaged = HARTHWICK_PACKAGED != 0});
}
