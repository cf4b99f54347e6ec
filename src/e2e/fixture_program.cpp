// The desktop program serving the test fixture site instead of the pages:
// its start page keeps a typed value in local storage, for the restart test.
#include "bundle/bundles.hpp"
#include "lib/startup.hpp"

int main() { return harthwick::lib::start(harthwick::bundle::fixtureBundle(), harthwick::platform::createWindowHost); }
