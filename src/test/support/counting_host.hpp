// Host services that only count how often the commands under test reached for them:
// a command that must answer at once, without events, threads or restarts, leaves 0.
#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "bridge/bridge.hpp"

namespace harthwick::test {

class CountingHost final : public bridge::HostServices {
 public:
  void emit(std::uint64_t, const nlohmann::json&) override { ++calls; }
  void restart(const std::string&) override { ++calls; }
  bridge::MainThreadPost mainThread() override {
    ++calls;
    return bridge::MainThreadPost([](std::function<void()> task) { task(); });
  }
  int calls = 0;
};

}  // namespace harthwick::test
