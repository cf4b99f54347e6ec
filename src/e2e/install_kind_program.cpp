// The desktop program as a test build for the install-kind window test: its update
// endpoint and the certificate authority it trusts come from the environment
// (HARTHWICK_TEST_UPDATE_ENDPOINT, HARTHWICK_TEST_UPDATE_CA_FILE); it is built once
// as a user install and once as a packaged one (HARTHWICK_PACKAGED).
#include <cstdlib>

#include "bundle/bundles.hpp"
#include "lib/startup.hpp"

namespace {
const char* environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}
}  // namespace

int main() {
  return harthwick::lib::start(harthwick::bundle::siteBundle(), harthwick::platform::createWindowHost,
                               {.endpoint = environment("HARTHWICK_TEST_UPDATE_ENDPOINT"),
                                .publicKey = "a key the test server never needs: it offers no release",
                                .caFile = environment("HARTHWICK_TEST_UPDATE_CA_FILE"),
                                .packaged = HARTHWICK_PACKAGED != 0});
}
