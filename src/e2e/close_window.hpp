#pragma once

#include <string>

namespace harthwick::e2e {

// Asks an X window to close, as a window manager's close button does.
void closeWindow(const std::string& window);

}  // namespace harthwick::e2e
