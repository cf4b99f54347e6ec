// Who the program is: compiled in, the same everywhere it is shown.
#pragma once

#include <string_view>

#include "harthwick/version.hpp"

namespace harthwick::lib {

struct AppIdentity {
  std::string_view productName;
  std::string_view version;
  std::string_view identifier;
  std::string_view company;
};

inline constexpr AppIdentity kIdentity{"Harthwick", kVersion, "com.harthwick.app", "harthwick"};

}  // namespace harthwick::lib
