// Program start-up, in a fixed order; returns the process exit code.
#pragma once

namespace harthwick::lib {

inline constexpr int kFailureExitCode = 101;

int start();

}  // namespace harthwick::lib
