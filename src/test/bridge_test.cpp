/*
 * Sends raw JSON messages to the bridge and checks both the answers and what reached the host. The
 * host records events and restarts instead of acting on them, so a refusal can also be proved by
 * an empty record. Tests of ordinary commands share one set-up whose call() returns the answer
 * directly. The restart test builds a bridge for each case, because the program file is fixed when
 * the extension is made. The main-thread post and the permission set are tested without a bridge.
 */
#include "bridge/bridge.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

#include "lib/context.hpp"
#include "lib/extensions.hpp"
#include "serve/request_service.hpp"
#include "test/support/update_fixtures.hpp"

namespace harthwick::bridge {
namespace {

// Keeps what commands ask of the host, in call order. Its main-thread post runs a task at once on
// the calling thread, so no event loop is needed.
class RecordingHost : public HostServices {
 public:
  void emit(std::uint64_t channel, const nlohmann::json& message) override { events.emplace_back(channel, message); }
  void restart(const std::string& program) override { restarts.push_back(program); }
  MainThreadPost mainThread() override {
    return MainThreadPost([](std::function<void()> task) { task(); });
  }
  std::vector<std::pair<std::uint64_t, nlohmann::json>> events;
  std::vector<std::string> restarts;
};

// The test program itself stands for the program file found at start-up.
std::string thisProgram() { return std::filesystem::read_symlink("/proc/self/exe").string(); }

// Takes the name "updater" so that its one command falls under the granted
// "plugin:updater|download". The at() calls throw when the channel argument is missing, and the
// channel test relies on that for its failure case.
Extension progressExtension() {
  return {"updater", {{"download", [](const nlohmann::json& args, HostServices& host, Respond respond) {
                         const auto channel = args.at("onEvent").at("__channel").get<std::uint64_t>();
                         host.emit(channel, {{"event", "Progress"}, {"data", {{"chunkLength", 10}}}});
                         respond(Result::success(nullptr));
                       }}}};
}

// The permission set grants more than these three extensions offer. That gap lets the tests tell
// "not allowed" from "not available": "download_and_install" is granted, but the updater here has
// just "download".
struct Fixture {
  Bridge bridge{PermissionSet("main", grantedGroups()),
                std::string(serve::kAppOrigin),
                {lib::appExtension(), lib::processExtension(thisProgram()), progressExtension()}};
  RecordingHost host;

  // Returns the answer to one message, by default as the main window on an app page. The callback
  // writes to a local variable, so the command must answer before handle() returns; a later answer
  // would write to a dead object.
  Result call(std::string_view message, std::string_view page = "harthwick://localhost/herblore/bank-xp",
              std::string_view window = "main") {
    std::optional<Result> answer;
    bridge.handle(Caller{window, page}, message, host, [&](Result r) { answer = std::move(r); });
    EXPECT_TRUE(answer) << message;
    // EXPECT_TRUE does not stop the test, so a missing answer is replaced by a default Result
    // rather than read from an empty optional.
    return answer.value_or(Result{});
  }
};

TEST(Bridge, AnswersGrantedCommandsWithJson) {
  Fixture f;
  // Arguments may be absent, an empty object or null. Results are compared as JSON text, which is
  // why the expected strings carry their own quotes.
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
  // Command names are compared exactly, so a trailing space or upper case makes a different,
  // ungranted name. The process extension is present, which shows that "exit" is stopped by
  // permission and not by absence. A wrong type for "cmd" or "args" gets the same error as text
  // that is not JSON.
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
  // One host serves all the cases, so this catches a restart by any of them, even one that also
  // answered with an error.
  EXPECT_TRUE(f.host.restarts.empty());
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
  EXPECT_TRUE(f.host.restarts.empty());

  // The origin counts as an app page with no slash after it, and also with a query.
  EXPECT_TRUE(f.call(restart, "harthwick://localhost").ok);
  EXPECT_TRUE(f.call(restart, "harthwick://localhost/?q=1").ok);
  EXPECT_EQ(f.host.restarts, (std::vector<std::string>{thisProgram(), thisProgram()}));
}

// After an update the process's own link names a deleted file: the restart starts the
// file found at start-up, and answers with an error (the program staying open) when
// that is not a program this build can start.
TEST(Bridge, RestartStartsTheProgramFileFoundAtStartUpOrSaysWhyNot) {
  namespace fs = std::filesystem;
  // The process id keeps test runs going on at the same time out of each other's folder.
  const fs::path dir = fs::temp_directory_path() / ("harthwick-restart-" + std::to_string(getpid()));
  fs::create_directories(dir / "folder");
  // Left out of the permission loop below, so it has no execute bit. "script" and "polyglot" do
  // get one and must be refused for their content instead.
  std::ofstream(dir / "plain") << "not executable";
  // A copy of the running test is a real ELF program for this machine, which makes it the case
  // that must succeed.
  fs::copy_file(thisProgram(), dir / "program");
  // Files GLib's spawn would retry through /bin/sh once the old program had gone.
  std::ofstream(dir / "script") << "#!/bin/sh\n";
  std::ofstream(dir / "polyglot") << update::fixtures::polyglot();
  for (const char* name : {"program", "script", "polyglot"}) fs::permissions(dir / name, fs::perms::owner_all);
  // The link itself exists but its target does not, so a check that does not follow links would
  // wrongly accept it.
  fs::create_symlink("/proc/self/exe (deleted)", dir / "dangling");
  const std::string unusable = "` is missing or not executable";
  // Each error is the end of the message and begins with the closing backquote. For "plain" the
  // full text ends in "/plain` is missing or not executable".
  const struct {
    fs::path program;
    std::string error;  // empty: restarted
  } cases[] = {{dir / "program", ""},
               {dir / "script", "` is not an ELF program"},
               {dir / "polyglot", "` is not a 64-bit little-endian ELF program"},
               {dir / "plain", unusable},
               {dir / "folder", unusable},
               {dir / "missing", unusable},
               {dir / "dangling", unusable},
               {"", unusable}};
  for (const auto& c : cases) {
    const Bridge bridge(PermissionSet("main", grantedGroups()), std::string(serve::kAppOrigin),
                        {lib::processExtension(c.program.string())});
    RecordingHost host;
    std::optional<Result> answer;
    bridge.handle(Caller{"main", "harthwick://localhost/"}, R"({"cmd":"plugin:process|restart"})", host,
                  [&](Result r) { answer = std::move(r); });
    // Fatal, because the lines below dereference the answer.
    ASSERT_TRUE(answer) << c.program;
    EXPECT_EQ(answer->ok, c.error.empty()) << c.program << ": " << answer->value;
    if (c.error.empty()) {
      // The host must receive exactly the path given to the extension, and just once.
      EXPECT_EQ(host.restarts, std::vector<std::string>{c.program.string()});
    } else {
      EXPECT_EQ(answer->value, "cannot restart: the program file `" + c.program.string() + c.error);
      EXPECT_TRUE(host.restarts.empty()) << c.program;
    }
  }
  fs::remove_all(dir);
}

// Worker threads keep their way back to the main thread past the host's end; once the
// host has closed it, neither new nor already queued tasks reach it.
TEST(MainThreadPost, DropsEverythingOnceClosed) {
  // Tasks are stored rather than run, so the test decides whether each one runs before or after
  // the close.
  std::vector<std::function<void()>> queue;
  int ran = 0;
  const MainThreadPost post([&](std::function<void()> task) { queue.push_back(std::move(task)); });
  // Copies share the closed state: closing "post" below must also silence "kept".
  const MainThreadPost kept = post;  // as a worker thread holds it
  kept([&] { ++ran; });
  kept([&] { ++ran; });
  queue.front()();
  EXPECT_EQ(ran, 1);
  post.close();
  queue.back()();  // queued before the close, run after it
  kept([&] { ++ran; });
  EXPECT_EQ(ran, 1);
  // Running a task does not remove it from the vector, so 2 is the number ever queued. The third
  // post was dropped before it reached the queue.
  EXPECT_EQ(queue.size(), 2u);
}

// Follows a channel id from the page's arguments to the host: 7 goes in as "__channel" and must
// come out with the event.
TEST(Bridge, CommandsSendEventsThroughThePagesChannel) {
  Fixture f;
  const Result r = f.call(R"({"cmd":"plugin:updater|download","args":{"onEvent":{"__channel":7}}})");
  EXPECT_TRUE(r.ok) << r.value;
  ASSERT_EQ(f.host.events.size(), 1u);
  EXPECT_EQ(f.host.events[0].first, 7u);
  EXPECT_EQ(f.host.events[0].second["event"], "Progress");

  // Without "onEvent" the command throws before it responds. The bridge must turn that into an
  // error answer that starts with the command's name.
  const Result bad = f.call(R"({"cmd":"plugin:updater|download","args":{}})");
  EXPECT_FALSE(bad.ok);
  EXPECT_TRUE(bad.value.starts_with("plugin:updater|download failed: ")) << bad.value;
}

// Pins the granted set, so adding or removing a command means changing the numbers here. The
// counts by group add up to the 99 checked first, and they show which group changed.
TEST(Permissions, GrantsTheFixedSetOf99Commands) {
  const PermissionSet set("main", grantedGroups());
  EXPECT_EQ(set.commands().size(), 99u);
  const std::map<std::string_view, std::size_t> counts = {
      {"app", 8},       {"event", 4},    {"image", 5}, {"menu", 22},   {"path", 8},    {"process", 1},
      {"resources", 1}, {"settings", 2}, {"tray", 12}, {"updater", 4}, {"webview", 4}, {"window", 28}};
  std::map<std::string_view, std::size_t> actual;
  for (const CommandGroup& group : grantedGroups()) actual[group.name] = group.commands.size();
  EXPECT_EQ(actual, counts);

  for (const char* granted :
       {"plugin:updater|check", "plugin:updater|download", "plugin:updater|install",
        "plugin:updater|download_and_install", "plugin:resources|close", "plugin:process|restart",
        "plugin:window|toggle_maximize", "plugin:settings|export_file", "plugin:settings|import_file"}) {
    EXPECT_TRUE(set.allows(granted)) << granted;
  }
  // Ungranted commands of granted groups are refused, and so are names with an empty command, with
  // no separator or with nothing at all.
  for (const char* refused : {"plugin:process|exit", "plugin:window|close", "plugin:window|set_title",
                              "plugin:updater|", "plugin:updater", ""}) {
    EXPECT_FALSE(set.allows(refused)) << refused;
  }
}

}  // namespace
}  // namespace harthwick::bridge
