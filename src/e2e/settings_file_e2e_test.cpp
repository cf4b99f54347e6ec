// The settings backup commands in the real window: the test build writes and reads the
// file its environment names, and the released program ignores that name and asks
// through the window system's file chooser.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>

#include "e2e/close_window.hpp"
#include "e2e/desktop.hpp"
#include "e2e/webdriver_session.hpp"

namespace harthwick::e2e {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// Must equal the name compiled into the test program as HARTHWICK_TEST_SETTINGS_FILE_VARIABLE;
// with any other name that program would not find the path set here.
constexpr const char* kFileVariable = "HARTHWICK_TEST_SETTINGS_FILE";

// One driver and one private home serve the whole suite, while each test opens its own session and
// starts with no backup file.
class SettingsFileWindowTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Without a display nothing is created: driver_ stays null and home_ empty, which SetUp and
    // TearDownTestSuite both allow for.
    if (!std::getenv("DISPLAY")) return;
    home_ = makePrivateHome("harthwick-settings-file-e2e");
    file_ = home_ / "backup.json";
    // Both variables have to be set before the driver starts, since a child process gets its
    // environment when it is spawned.
    setenv(kFileVariable, file_.c_str(), 1);  // inherited by the driver and through it by the programs
    setenv("HARTHWICK_ALLOW_AUTOMATION", "1", 1);
    driver_ = std::make_unique<WebDriverService>();
  }

  static void TearDownTestSuite() {
    driver_.reset();
    // The test process outlives this suite, so the name is withdrawn from whatever it starts next.
    unsetenv(kFileVariable);
    // An empty home_ means set-up was skipped. HARTHWICK_E2E_KEEP keeps the folder whatever its
    // value, even an empty one.
    if (!home_.empty() && !std::getenv("HARTHWICK_E2E_KEEP")) fs::remove_all(home_);
  }

  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (make test-host runs these under Xvfb)";
    ASSERT_TRUE(driver_ && driver_->running()) << "WebKitWebDriver did not start";
    // A backup left by an earlier test would end the export test's wait too early. Removing a file
    // that does not exist is no error.
    fs::remove(file_);
  }

  // Static because GoogleTest makes a new fixture object for each test, and the suite-wide set-up
  // runs without one.
  static inline fs::path home_;
  static inline fs::path file_;
  static inline std::unique_ptr<WebDriverService> driver_;
};

TEST_F(SettingsFileWindowTest, TestBuildWritesAndReadsTheFileItsEnvironmentNames) {
  WebDriverSession program(driver_->port(), HARTHWICK_SETTINGS_FILE_PROGRAM);
  program.navigate("harthwick://localhost/");
  const std::string text = R"({"harthwick":"settings","values":{"woodcutting:v1:targetLevel":"80"}})";

  const auto saved = program.executeAsync(
      kInvoke, {"plugin:settings|export_file", {{"fileName", "harthwick-settings-2025-03-09.json"}, {"text", text}}});
  // Asserted, not expected: `saved` is const, and indexing a const json object by a key it lacks
  // is undefined, so a refusal has to stop the test here.
  ASSERT_EQ(saved.value("ok", false), true) << saved.dump();
  // The reply gives the path from the environment; the suggested fileName plays no part in it.
  EXPECT_EQ(saved["value"], (nlohmann::json{{"path", file_.string()}}));
  EXPECT_EQ(readFile(file_), text);

  const auto read = program.executeAsync(kInvoke, {"plugin:settings|import_file", nlohmann::json::object()});
  ASSERT_EQ(read.value("ok", false), true) << read.dump();
  EXPECT_EQ(read["value"], (nlohmann::json{{"text", text}}));

  // 4 * 1024 * 1024 + 1 is 4194305 bytes, one past the limit. The unnamed stream closes at the end
  // of the statement, so the whole file is written before the import reads it.
  std::ofstream(file_) << std::string(4 * 1024 * 1024 + 1, ' ');
  const auto tooLarge = program.executeAsync(kInvoke, {"plugin:settings|import_file", nlohmann::json::object()});
  EXPECT_EQ(tooLarge, (nlohmann::json{{"ok", false},
                                      {"error", "The file is larger than 4 MB, too large for a settings backup"}}));
}

// The pages' own buttons go through the host: the home page's export writes the stored
// settings into the file, and its import puts them back on a cleared profile.
TEST_F(SettingsFileWindowTest, HomePageExportsAndImportsThroughTheHost) {
  WebDriverSession program(driver_->port(), HARTHWICK_SETTINGS_FILE_PROGRAM);
  program.navigate("harthwick://localhost/");
  program.execute(R"js(
    localStorage.clear();
    localStorage.setItem("woodcutting:v1:inGuild", "true");
    localStorage.setItem("hc:paste", JSON.stringify("207\tGrimy ranarr weed\t10"));
    return true;
  )js");
  // Compares the whole trimmed label, so "Import" cannot hit "Import settings". A missing button
  // gives false, which the caller's ASSERT reports.
  const auto click = [&](const std::string& name) {
    return program.execute(R"js(
      const button = [...document.querySelectorAll("button")].find((b) => b.textContent.trim() === arguments[0]);
      if (!button) return false;
      button.click();
      return true;
    )js",
                           {name});
  };
  ASSERT_EQ(click("Export settings"), true);
  nlohmann::json backup;
  // Null means "not yet" here; 400 pauses of 50 ms allow about 20 seconds.
  for (int i = 0; i < 400 && backup.is_null(); ++i) {
    // With exceptions turned off, half-written JSON parses to a discarded value, which the next
    // line turns back into null so that the loop goes on.
    if (fs::exists(file_)) backup = nlohmann::json::parse(readFile(file_), nullptr, false);
    if (backup.is_discarded()) backup = nullptr;  // still being written
    if (backup.is_null()) std::this_thread::sleep_for(50ms);
  }
  ASSERT_TRUE(backup.is_object()) << "no backup written to " << file_;
  EXPECT_EQ(backup["values"]["woodcutting:v1:inGuild"], "true") << backup.dump();
  // The paste was stored through JSON.stringify, so its value holds the outer quotes and a
  // backslash followed by t, not a tab character.
  EXPECT_EQ(backup["values"]["hc:paste"], "\"207\\tGrimy ranarr weed\\t10\"") << backup.dump();

  // With the storage emptied, whatever is found there at the end has come from the import.
  program.execute("localStorage.clear(); return true");
  ASSERT_EQ(click("Import settings"), true);
  bool summary = false;
  for (int i = 0; i < 400 && !summary; ++i) {
    summary = program.execute(R"js(return !!document.querySelector('[role="dialog"]'))js").get<bool>();
    if (!summary) std::this_thread::sleep_for(50ms);
  }
  ASSERT_TRUE(summary) << "no summary of the backup";
  EXPECT_NE(program.execute(R"js(return document.querySelector('[role="dialog"]').innerText)js")
                .get<std::string>()
                .find("A bank paste is included."),
            std::string::npos);
  ASSERT_EQ(click("Import"), true);
  nlohmann::json stored;
  // Waits for one key only; the comparison after the loop covers the whole store, so an extra key
  // or a lost paste fails too.
  for (int i = 0; i < 200; ++i) {
    stored = program.execute(R"js(return Object.fromEntries(Object.entries(localStorage)))js");
    if (stored.contains("woodcutting:v1:inGuild")) break;
    std::this_thread::sleep_for(50ms);
  }
  EXPECT_EQ(stored,
            (nlohmann::json{{"woodcutting:v1:inGuild", "true"}, {"hc:paste", "\"207\\tGrimy ranarr weed\\t10\""}}));
}

// The released program has no such variable: it opens the chooser (closed here unanswered)
// and leaves the named file alone.
TEST_F(SettingsFileWindowTest, ReleasedProgramAsksThroughTheFileChooser) {
  WebDriverSession program(driver_->port(), HARTHWICK_PROGRAM);
  program.navigate("harthwick://localhost/");
  // Had the program read this file, the answer would carry its text instead of `cancelled`.
  std::ofstream(file_) << "{}";
  // The command answers only once the chooser closes, and this thread has to close it. So the
  // script returns at once and leaves the answer in window.__answer, where null means still
  // waiting.
  program.execute(R"js(
    window.__answer = null;
    window.__HARTHWICK__.invoke("plugin:settings|import_file", {}).then(
      (value) => (window.__answer = { ok: true, value }),
      (error) => (window.__answer = { ok: false, error: String(error) }));
    return true;
  )js");
  std::string chooser;
  for (int i = 0; i < 600 && chooser.empty(); ++i) {
    chooser = run("xdotool search --onlyvisible --name '^Import settings$' | head -1");
    if (chooser.empty()) std::this_thread::sleep_for(50ms);
  }
  ASSERT_FALSE(chooser.empty()) << "no file chooser titled Import settings";
  EXPECT_TRUE(program.execute("return window.__answer === null").get<bool>()) << "answered before the chooser closed";
  closeWindow(chooser);  // as its close button does
  nlohmann::json answer;
  for (int i = 0; i < 200 && answer.is_null(); ++i) {
    answer = program.execute("return window.__answer");
    if (answer.is_null()) std::this_thread::sleep_for(50ms);
  }
  // Closing the chooser counts as a successful call with nothing chosen, not as an error.
  EXPECT_EQ(answer, (nlohmann::json{{"ok", true}, {"value", {{"cancelled", true}}}}));
}

}  // namespace
}  // namespace harthwick::e2e
