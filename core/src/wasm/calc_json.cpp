// The WebAssembly entry points. Answers are malloc'd UTF-8 strings the caller
// frees with _free.
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "harthwick/dispatch.hpp"

namespace {

char* copyOut(char prefix, std::string_view text) {
  const std::size_t prefixSize = prefix ? 1 : 0;
  char* answer = static_cast<char*>(std::malloc(prefixSize + text.size() + 1));
  if (!answer) return nullptr;
  if (prefix) answer[0] = prefix;
  std::memcpy(answer + prefixSize, text.data(), text.size());
  answer[prefixSize + text.size()] = '\0';
  return answer;
}

}  // namespace

// "1" followed by the result JSON, or "0" followed by the error.
extern "C" char* calc_json(const char* operation, const char* argumentsJson) {
  const auto outcome = harthwick::dispatch::call(operation ? operation : "", argumentsJson ? argumentsJson : "");
  return copyOut(outcome.ok ? '1' : '0', outcome.text);
}

// The names of the operations this module holds, sorted, one per line.
extern "C" char* calc_operations() {
  std::string names;
  for (const auto& op : harthwick::dispatch::operations()) {
    if (!names.empty()) names += '\n';
    names += op.name;
  }
  return copyOut('\0', names);
}
