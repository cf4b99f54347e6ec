// The WebAssembly entry point. The answer is a malloc'd UTF-8 string the
// caller frees: "1" followed by the result JSON, or "0" followed by the error.
#include <cstdlib>
#include <cstring>

#include "harthwick/dispatch.hpp"

extern "C" char* calc_json(const char* operation, const char* argumentsJson) {
  const auto outcome = harthwick::dispatch::call(operation ? operation : "", argumentsJson ? argumentsJson : "");
  char* answer = static_cast<char*>(std::malloc(outcome.text.size() + 2));
  if (!answer) return nullptr;
  answer[0] = outcome.ok ? '1' : '0';
  std::memcpy(answer + 1, outcome.text.data(), outcome.text.size());
  answer[outcome.text.size() + 1] = '\0';
  return answer;
}
