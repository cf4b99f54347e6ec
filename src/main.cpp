// Harthwick desktop program. Reads no command-line arguments.
#include "bundle/bundles.hpp"
#include "lib/startup.hpp"

int main() { return harthwick::lib::start(harthwick::bundle::siteBundle(), harthwick::platform::createWindowHost); }
