// Precompiled for the WebAssembly build of the JSON glue (src/dispatch, src/wasm):
// the JSON library is half of each of those files' compile time.
#pragma once
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>
