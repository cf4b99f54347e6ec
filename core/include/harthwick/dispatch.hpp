// One entry point for every calculator: an operation name plus a JSON object
// of arguments gives a JSON result. Serves the CLI and the WebAssembly module.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace harthwick::dispatch {

// `text` is the result as JSON when `ok`, otherwise a one-line error message.
struct Outcome {
  bool ok = false;
  std::string text;
};

// Never throws: bad JSON, an unknown operation or a bad field give an error outcome.
// An empty argument text counts as {}.
Outcome call(std::string_view operation, std::string_view argumentsJson);

struct OperationInfo {
  std::string_view name;
  std::string_view summary;
};

// Every operation, sorted by name.
std::vector<OperationInfo> operations();

}  // namespace harthwick::dispatch
