/*
 * Looks for a GPU render node and, when there is none and the environment variable is unset, sets
 * that variable to "1".
 */
#include "platform/gtk/renderer_choice.hpp"

#include <cstdlib>
#include <string>
#include <system_error>

namespace harthwick::platform::gtk {

bool wantsSharedMemoryRenderer(std::optional<std::string_view> userValue, bool hasRenderNode) {
  return !userValue && !hasRenderNode;
}

bool hasRenderNode(const std::filesystem::path& driFolder) {
  std::error_code error;
  // The error_code overloads do not throw: a missing or unreadable folder ends the loop and counts
  // as having no render node.
  for (std::filesystem::directory_iterator entry(driFolder, error), end; !error && entry != end;
       entry.increment(error)) {
    if (entry->path().filename().string().starts_with("renderD")) return true;
  }
  return false;
}

void chooseRenderer() {
  const char* userValue = std::getenv(kDisableDmabufVariable);
  // An empty value still counts as the user's choice, because getenv gives null just for an unset
  // variable.
  const auto user = userValue ? std::optional<std::string_view>(userValue) : std::nullopt;
  if (wantsSharedMemoryRenderer(user, hasRenderNode())) setenv(kDisableDmabufVariable, "1", 0);
}

}  // namespace harthwick::platform::gtk
