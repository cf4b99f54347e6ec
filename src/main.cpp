// Harthwick desktop program. Reads no command-line arguments.
#include "lib/startup.hpp"

int main() { return harthwick::lib::start(); }
