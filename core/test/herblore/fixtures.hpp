// Shared inputs of the Herblore tests.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

namespace harthwick::test {

// The thirteen-line example bank of the Bank XP page (tab separated, no final line feed).
inline std::string exampleBank() {
  std::ifstream in(HARTHWICK_SOURCE_DIR "/core/test/herblore/fixtures/example_bank.txt", std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace harthwick::test
