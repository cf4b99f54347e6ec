#include "bridge/bridge.hpp"

#include <gtest/gtest.h>

#include <map>
#include <optional>

#include "lib/context.hpp"
#include "lib/extensions.hpp"
#include "serve/request_service.hpp"

namespace harthwick::bridge {
namespace {

class RecordingHost : public HostServices {
 public:
  void emit(std::uint64_t channel, const nlohmann::json& message) override { events.emplace_back(channel, message); }
  void restart() override { ++restarts; }
  void post(std::function<void()> task) override { task(); }
  std::vector<std::pair<std::uint64_t, nlohmann::json>> events;
  int restarts = 0;
};

Extension progressExtension() {
  return {"updater", {{"download", [](const nlohmann::json& args, HostServices& host, Respond respond) {
                         const auto channel = args.at("onEvent").at("__channel").get<std::uint64_t>();
                         host.emit(channel, {{"event", "Progress"}, {"data", {{"chunkLength", 10}}}});
                         respond(Result::success(nullptr));
                       }}}};
}

struct Fixture {
  Bridge bridge{PermissionSet("main", grantedGroups()),
                std::string(serve::kAppOrigin),
                {lib::appExtension(), lib::processExtension(), progressExtension()}};
  RecordingHost host;

  Result call(std::string_view message, std::string_view page = "harthwick://localhost/herblore/bank-xp",
              std::string_view window = "main") {
    std::optional<Result> answer;
    bridge.handle(Caller{window, page}, message, host, [&](Result r) { answer = std::move(r); });
    EXPECT_TRUE(answer) << message;
    return answer.value_or(Result{});
  }
};

TEST(Bridge, AnswersGrantedCommandsWithJson) {
  Fixture f;
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"({"cmd":"plugin:app|version"})", "\"" + std::string(harthwick::kVersion) + "\""},
      {R"({"cmd":"plugin:app|name","args":{}})", "\"Harthwick\""},
      {R"({"cmd":"plugin:app|identifier","args":null})", "\"com.harthwick.app\""},
  };
  for (const auto& [message, json] : cases) {
    const Result r = f.call(message);
    EXPECT_TRUE(r.ok) << message << ": " << r.value;
    EXPECT_EQ(r.value, json);
  }
}

// Nothing outside the set runs, whatever the page sends; granted commands this
// host does not offer are refused as unavailable.
TEST(Bridge, RefusesEverythingElseAndDoesNothing) {
  Fixture f;
  const std::vector<std::pair<std::string, std::string>> cases = {
      {R"({"cmd":"plugin:process|exit","args":{"code":0}})", "host command not allowed: plugin:process|exit"},
      {R"({"cmd":"plugin:fs|read_file","args":{"path":"/etc/passwd"}})",
       "host command not allowed: plugin:fs|read_file"},
      {R"({"cmd":"plugin:process|restart "})", "host command not allowed: plugin:process|restart "},
      {R"({"cmd":"PLUGIN:process|restart"})", "host command not allowed: PLUGIN:process|restart"},
      {R"({"cmd":"plugin:window|title"})", "host command not available: plugin:window|title"},
      {R"({"cmd":"plugin:updater|download_and_install"})",
       "host command not available: plugin:updater|download_and_install"},
      {R"({"cmd":42})", "malformed host command: expected {\"cmd\": name, \"args\": object}"},
      {R"({"cmd":"plugin:process|restart","args":[1]})",
       "malformed host command: expected {\"cmd\": name, \"args\": object}"},
      {"not json", "malformed host command: expected {\"cmd\": name, \"args\": object}"},
  };
  for (const auto& [message, error] : cases) {
    const Result r = f.call(message);
    EXPECT_FALSE(r.ok) << message;
    EXPECT_EQ(r.value, error);
  }
  EXPECT_EQ(f.host.restarts, 0);
}

TEST(Bridge, OnlyTheMainWindowShowingAnAppPageMayCall) {
  Fixture f;
  const std::string restart = R"({"cmd":"plugin:process|restart"})";
  const std::string refusal = "host commands are only available to the program's own pages";
  for (const auto& [page, window] :
       std::vector<std::pair<std::string, std::string>>{{"https://example.com/", "main"},
                                                        {"harthwick://localhost.example.com/", "main"},
                                                        {"harthwick://other/", "main"},
                                                        {"", "main"},
                                                        {"harthwick://localhost/", "settings"}}) {
    const Result r = f.call(restart, page, window);
    EXPECT_FALSE(r.ok) << page;
    EXPECT_EQ(r.value, refusal) << page;
  }
  EXPECT_EQ(f.host.restarts, 0);

  EXPECT_TRUE(f.call(restart, "harthwick://localhost").ok);
  EXPECT_TRUE(f.call(restart, "harthwick://localhost/?q=1").ok);
  EXPECT_EQ(f.host.restarts, 2);
}

TEST(Bridge, CommandsSendEventsThroughThePagesChannel) {
  Fixture f;
  const Result r = f.call(R"({"cmd":"plugin:updater|download","args":{"onEvent":{"__channel":7}}})");
  EXPECT_TRUE(r.ok) << r.value;
  ASSERT_EQ(f.host.events.size(), 1u);
  EXPECT_EQ(f.host.events[0].first, 7u);
  EXPECT_EQ(f.host.events[0].second["event"], "Progress");

  const Result bad = f.call(R"({"cmd":"plugin:updater|download","args":{}})");
  EXPECT_FALSE(bad.ok);
  EXPECT_TRUE(bad.value.starts_with("plugin:updater|download failed: ")) << bad.value;
}

TEST(Permissions, GrantsTheFixedSetOf97Commands) {
  const PermissionSet set("main", grantedGroups());
  EXPECT_EQ(set.commands().size(), 97u);
  const std::map<std::string_view, std::size_t> counts = {
      {"app", 8},       {"event", 4}, {"image", 5},   {"menu", 22},   {"path", 8},   {"process", 1},
      {"resources", 1}, {"tray", 12}, {"updater", 4}, {"webview", 4}, {"window", 28}};
  std::map<std::string_view, std::size_t> actual;
  for (const CommandGroup& group : grantedGroups()) actual[group.name] = group.commands.size();
  EXPECT_EQ(actual, counts);

  for (const char* granted : {"plugin:updater|check", "plugin:updater|download", "plugin:updater|install",
                              "plugin:updater|download_and_install", "plugin:resources|close", "plugin:process|restart",
                              "plugin:window|toggle_maximize"}) {
    EXPECT_TRUE(set.allows(granted)) << granted;
  }
  for (const char* refused : {"plugin:process|exit", "plugin:window|close", "plugin:window|set_title",
                              "plugin:updater|", "plugin:updater", ""}) {
    EXPECT_FALSE(set.allows(refused)) << refused;
  }
}

}  // namespace
}  // namespace harthwick::bridge
