// A program the package manager installs is linked without the updater: its update
// commands answer at once that the package manager updates it, and neither the
// updater's libraries nor its HTTPS, signature and ZIP libraries are linked in.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <set>
#include <string>

#include "lib/updater_extension.hpp"
#include "test/support/counting_host.hpp"

namespace harthwick::lib {
namespace {

using test::CountingHost;

TEST(PackagedProgram, EveryUpdateCommandRefusesAtOnce) {
  // Settings a user install would check with: the packaged commands ignore them.
  auto [updater, resources] =
      updaterExtensions({.endpoint = "https://127.0.0.1:9/downloads/latest.json", .publicKey = "a key", .caFile = ""},
                        "/nonexistent/harthwick");
  EXPECT_EQ(updater.name, "updater");
  EXPECT_EQ(resources.name, "resources");
  struct Case {
    const bridge::Extension& extension;
    std::string command;
    nlohmann::json args;
    std::string error;
  };
  const Case cases[] = {
      {updater, "check", nlohmann::json::object(), kUpdatedByPackageManager},
      {updater, "download", {{"rid", 1}, {"onEvent", {{"__channel", 3}}}}, kUpdatedByPackageManager},
      {updater, "install", {{"updateRid", 1}, {"bytesRid", 2}}, kUpdatedByPackageManager},
      {resources, "close", {{"rid", 1}}, "no resource with that rid"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.extension.name + "|" + c.command);
    CountingHost host;
    std::optional<bridge::Result> answer;
    c.extension.commands.at(c.command)(c.args, host, [&](bridge::Result r) { answer = r; });
    ASSERT_TRUE(answer) << "answered later, so work was started";
    EXPECT_FALSE(answer->ok);
    EXPECT_EQ(answer->value, c.error);
    EXPECT_EQ(host.calls, 0) << "no thread, event or restart";
  }
  EXPECT_EQ(updater.commands.size(), 3u);
  EXPECT_EQ(resources.commands.size(), 1u);
}

// The shared libraries `program` names in its dynamic section (readelf -d).
std::set<std::string> neededLibraries(const std::string& program) {
  std::set<std::string> needed;
  const std::unique_ptr<FILE, int (*)(FILE*)> pipe(popen(("readelf -d '" + program + "'").c_str(), "r"), pclose);
  if (!pipe) return needed;
  char line[512];
  while (std::fgets(line, sizeof line, pipe.get())) {
    const std::string text(line);
    const auto open = text.find("(NEEDED)");
    const auto from = text.find('[', open);
    const auto to = text.find(']', from);
    if (open != std::string::npos && from != std::string::npos && to != std::string::npos) {
      needed.insert(text.substr(from + 1, to - from - 1));
    }
  }
  return needed;
}

bool namesLibrary(const std::set<std::string>& needed, const std::string& stem) {
  for (const auto& name : needed) {
    if (name.starts_with(stem + ".so")) return true;
  }
  return false;
}

TEST(PackagedProgram, LinksNoneOfTheUpdatersLibraries) {
  const auto packaged = neededLibraries(HARTHWICK_PACKAGED_PROGRAM);
  const auto user = neededLibraries(HARTHWICK_USER_INSTALL_PROGRAM);
  ASSERT_TRUE(namesLibrary(packaged, "libwebkitgtk-6.0")) << "readelf gave no NEEDED list";
  for (const char* stem : {"libcurl", "libzip", "libsodium"}) {
    EXPECT_FALSE(namesLibrary(packaged, stem)) << "the packaged program needs " << stem;
    EXPECT_TRUE(namesLibrary(user, stem)) << "the self-updating program should need " << stem;
  }
}

}  // namespace
}  // namespace harthwick::lib
