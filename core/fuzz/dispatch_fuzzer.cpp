// Any operation name and argument text must give a result or an error, never a crash.
// Input: the operation name, a newline, then the argument text.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "harthwick/dispatch.hpp"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  const auto newline = input.find('\n');
  const auto operation = input.substr(0, newline);
  const auto arguments = newline == std::string_view::npos ? std::string_view() : input.substr(newline + 1);
  harthwick::dispatch::call(operation, arguments);
  return 0;
}
