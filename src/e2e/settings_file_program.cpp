// The desktop program as a test build: its settings backup commands use the file that the
// environment variable HARTHWICK_TEST_SETTINGS_FILE names instead of asking through the
// file chooser, so a window test needs no dialog. The variable's name is a compile
// definition of this program only (src/host.cmake); the released program always asks.
#include "bundle/bundles.hpp"
#include "lib/startup.hpp"

int main() {
  return harthwick::lib::start(harthwick::bundle::siteBundle(), harthwick::platform::createWindowHost, {},
                               {.testPathVariable = HARTHWICK_TEST_SETTINGS_FILE_VARIABLE});
}
