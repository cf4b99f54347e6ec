// The install kind decides whether the program may update itself: a program the
// package manager installed never checks, so it never downloads or installs either.
#include <gtest/gtest.h>

#include <optional>

#include "lib/updater_extension.hpp"
#include "test/support/counting_host.hpp"

namespace harthwick::lib {
namespace {

using test::CountingHost;

constexpr const char* kEndpoint = "https://127.0.0.1:9/downloads/latest.json";
constexpr const char* kKey = "UldRAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAAA=";

TEST(UpdaterInstallKind, OnlyAUserInstallWithEndpointAndKeyChecks) {
  struct Case {
    UpdaterSettings settings;
    bool active;
  };
  const Case cases[] = {
      {{.endpoint = kEndpoint, .publicKey = kKey}, true},
      {{.endpoint = kEndpoint, .publicKey = kKey, .packaged = true}, false},
      {{.endpoint = kEndpoint}, false},
      {{.publicKey = kKey}, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(c.settings.active(), c.active)
        << c.settings.endpoint << " key=" << !c.settings.publicKey.empty() << " packaged=" << c.settings.packaged;
  }
}

TEST(UpdaterInstallKind, PackagedProgramAnswersTheCheckAtOnceWithoutNetworkWork) {
  auto [updater, resources] =
      updaterExtensions({.endpoint = kEndpoint, .publicKey = kKey, .packaged = true}, "/nonexistent/harthwick");
  CountingHost host;
  std::optional<bridge::Result> answer;
  updater.commands.at("check")(nlohmann::json::object(), host, [&](bridge::Result r) { answer = r; });
  ASSERT_TRUE(answer) << "a packaged program must answer without starting a check";
  EXPECT_FALSE(answer->ok);
  EXPECT_EQ(answer->value, "this program is updated by its package manager");
  EXPECT_EQ(host.calls, 0);

  // With no offered release there is nothing to download or install.
  answer.reset();
  updater.commands.at("download")({{"rid", 1}}, host, [&](bridge::Result r) { answer = r; });
  ASSERT_TRUE(answer);
  EXPECT_FALSE(answer->ok);
  EXPECT_EQ(host.calls, 0);
}

}  // namespace
}  // namespace harthwick::lib
