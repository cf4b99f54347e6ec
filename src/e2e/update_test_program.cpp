// The desktop program as a test build for the self-update window tests: it asks the
// loopback update server, trusts that server's test authority and the test signing
// key, and runs as the version it was built with (cmake/update_test_program.cmake).
#include "bundle/bundles.hpp"
#include "lib/startup.hpp"

int main() {
  return harthwick::lib::start(harthwick::bundle::siteBundle(), harthwick::platform::createWindowHost,
                               {.endpoint = HARTHWICK_TEST_UPDATE_ENDPOINT,
                                .publicKey = HARTHWICK_TEST_UPDATE_PUBLIC_KEY,
                                .caFile = HARTHWICK_TEST_UPDATE_CA_FILE,
                                .version = HARTHWICK_TEST_PROGRAM_VERSION});
}
