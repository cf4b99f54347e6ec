// The self-update as a user meets it, under a virtual display: a test build of the
// program, copied into a folder of its own, finds a newer release on the loopback
// update server, offers it, and on "Restart to update" comes back as the new version
// from the same file. A tampered release shows nothing and changes nothing, and a
// window closed in the middle of a download ends the program cleanly.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "e2e/close_window.hpp"
#include "e2e/desktop.hpp"
#include "e2e/update_server.hpp"
#include "e2e/webdriver_session.hpp"

extern char** environ;

namespace harthwick::e2e {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;
using nlohmann::json;

constexpr const char* kNewVersion = "0.2.0";
constexpr const char* kReleaseFile = "/harthwick-0.2.0-linux-x86_64.zip";
constexpr const char* kTamperedFile = "/harthwick-0.2.0-linux-x86_64-tampered.zip";
constexpr const char* kDripFile = "/harthwick-0.2.0-linux-x86_64-drip.zip";

bool contains(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

class UpdateWindowTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!std::getenv("DISPLAY")) return;
    home_ = makePrivateHome("harthwick-update-e2e");
    setenv("HARTHWICK_ALLOW_AUTOMATION", "1", 1);
    driver_ = std::make_unique<WebDriverService>();
    server_ = std::make_unique<UpdateServer>(HARTHWICK_UPDATE_TEST_DIR, home_ / "server", HARTHWICK_TEST_UPDATE_PORT);

    // The release made by the README's release steps: the higher version zipped as
    // "harthwick", signed with a trusted comment naming the version and the platform.
    const fs::path release = home_ / "release";
    fs::create_directories(release);
    fs::copy_file(HARTHWICK_UPDATE_TEST_PROGRAM_NEXT, release / "harthwick");
    const fs::path zipPath = release / fs::path(kReleaseFile).filename();
    const std::string steps = "cd " + release.string() + " && zip -q " + zipPath.filename().string() +
                              " harthwick && minisign -S -s " + HARTHWICK_UPDATE_TEST_DIR +
                              "/release.key -t 'harthwick 0.2.0 linux-x86_64' -m " + zipPath.filename().string() +
                              " < /dev/null > /dev/null";
    ASSERT_EQ(std::system(steps.c_str()), 0) << steps;
    signature_ = run("base64 -w0 " + zipPath.string() + ".minisig");
    std::string tampered = readFile(zipPath);
    tampered[tampered.size() / 2] ^= 0x20;
    std::ofstream(release / fs::path(kTamperedFile).filename(), std::ios::binary) << tampered;
  }

  static void TearDownTestSuite() {
    server_.reset();
    driver_.reset();
    if (!home_.empty() && !std::getenv("HARTHWICK_E2E_KEEP")) fs::remove_all(home_);
  }

  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (make test-host runs these under Xvfb)";
    ASSERT_TRUE(driver_ && driver_->running()) << "WebKitWebDriver did not start";
    ASSERT_TRUE(server_ && server_->running())
        << "the update server could not listen on 127.0.0.1:" << HARTHWICK_TEST_UPDATE_PORT;
    ASSERT_FALSE(signature_.empty());
  }

  void TearDown() override {
    for (const auto& pid : started_) {
      if (!pid.empty() && !processEnded(pid)) kill(std::stoi(pid), SIGKILL);
    }
  }

  // A manifest offering `file` (from the release folder) with the release's signature.
  static void offer(const char* file) {
    server_->serve(
        {{"/downloads/latest.json",
          {{"body",
            json{{"version", kNewVersion},
                 {"pub_date", "2026-12-16T12:00:00Z"},
                 {"platforms", {{"linux-x86_64", {{"url", server_->url(kReleaseFile)}, {"signature", signature_}}}}}}
                .dump()}}},
         {kReleaseFile, {{"file", (home_ / "release" / fs::path(file).filename()).string()}}}});
  }

  // The lower version, copied into a folder of its own as a user would install it.
  static fs::path install(const std::string& folder) {
    const fs::path program = home_ / folder / "harthwick";
    fs::create_directories(program.parent_path());
    fs::copy_file(HARTHWICK_UPDATE_TEST_PROGRAM, program, fs::copy_options::overwrite_existing);
    fs::permissions(program, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                 fs::perms::others_read | fs::perms::others_exec);
    return program;
  }

  // Whether the page shows `text` within `seconds`.
  static bool waitForText(WebDriverSession& page, const std::string& text, int seconds) {
    for (int i = 0; i < seconds * 10; ++i) {
      try {
        if (page.execute("return !!document.body && document.body.innerText.includes(arguments[0])", {text}) == true) {
          return true;
        }
      } catch (const std::runtime_error&) {
        // asked while the page was loading
      }
      std::this_thread::sleep_for(100ms);
    }
    return false;
  }

  static bool waitForRequest(const std::string& line, int seconds) {
    for (int i = 0; i < seconds * 10 && !contains(server_->requests(), line); ++i) std::this_thread::sleep_for(100ms);
    return contains(server_->requests(), line);
  }

  std::vector<std::string> started_;  // process ids to end if a test stops half-way

  static inline fs::path home_;
  static inline std::string signature_;
  static inline std::unique_ptr<WebDriverService> driver_;
  static inline std::unique_ptr<UpdateServer> server_;
};

TEST_F(UpdateWindowTest, RestartsIntoTheNewVersionFromTheSameFile) {
  const fs::path program = install("installed");
  offer(kReleaseFile);
  std::string oldPid, newWindow;
  {
    WebDriverSession page(driver_->port(), program.string());
    ASSERT_TRUE(waitForText(page, "Update 0.2.0 is ready", 90)) << "no update offered";
    const std::string window = waitForWindow();
    ASSERT_FALSE(window.empty());
    oldPid = run("xdotool getwindowpid " + window);
    started_.push_back(oldPid);
    EXPECT_EQ(readFile(program), readFile(HARTHWICK_UPDATE_TEST_PROGRAM)) << "installed before it was asked to";
    try {
      page.execute(R"js(
        const button = [...document.querySelectorAll("button")].find((b) => b.textContent.trim() === "Restart to update");
        button.click();
        return true;
      )js");
    } catch (const std::exception&) {
      // The program may be gone before the driver hears back.
    }
    for (int i = 0; i < 1200 && newWindow.empty(); ++i) {
      std::this_thread::sleep_for(50ms);
      const std::string id = run("xdotool search --onlyvisible --name '^Harthwick$' | head -1");
      // A window that names no process yet (mapped before its pid is set) is not the new one.
      const std::string pid = id.empty() ? "" : run("xdotool getwindowpid " + id);
      if (!pid.empty() && pid != oldPid) newWindow = id;
    }
  }
  ASSERT_FALSE(newWindow.empty()) << "no new window after restarting to update";
  const std::string newPid = run("xdotool getwindowpid " + newWindow);
  started_.push_back(newPid);
  EXPECT_TRUE(processEnded(oldPid)) << "the old copy is still running";
  EXPECT_EQ(fs::read_symlink("/proc/" + newPid + "/exe"), program);
  EXPECT_TRUE(readFile(program) == readFile(HARTHWICK_UPDATE_TEST_PROGRAM_NEXT)) << "the file is not the new version";
  EXPECT_EQ(std::distance(fs::directory_iterator(program.parent_path()), fs::directory_iterator()), 1)
      << "something was left beside the program";
  // The new copy asks too, as 0.2.0, and is offered nothing.
  EXPECT_TRUE(waitForRequest("/downloads/latest.json\tharthwick-updater/0.2.0", 60));

  closeWindow(newWindow);
  for (int i = 0; i < 600 && !processEnded(newPid); ++i) std::this_thread::sleep_for(50ms);
  EXPECT_TRUE(processEnded(newPid)) << "closing the window did not end the new version";
}

TEST_F(UpdateWindowTest, ATamperedReleaseShowsNothingAndChangesNothing) {
  const fs::path program = install("tampered");
  offer(kTamperedFile);
  WebDriverSession page(driver_->port(), program.string());
  const std::string window = waitForWindow();
  ASSERT_FALSE(window.empty());
  const std::string pid = run("xdotool getwindowpid " + window);
  started_.push_back(pid);
  ASSERT_TRUE(waitForRequest(std::string(kReleaseFile) + "\tharthwick-updater/0.1.5", 90)) << "never downloaded";
  // Downloading and checking the signature take well under a second here; give it several.
  EXPECT_FALSE(waitForText(page, "is ready", 5)) << "a tampered release was offered";
  EXPECT_FALSE(waitForText(page, "Restart to update", 1));
  EXPECT_TRUE(readFile(program) == readFile(HARTHWICK_UPDATE_TEST_PROGRAM)) << "the program file changed";
  EXPECT_EQ(std::distance(fs::directory_iterator(program.parent_path()), fs::directory_iterator()), 1);
  EXPECT_FALSE(processEnded(pid));
  EXPECT_EQ(page.execute("return 6 * 7").get<int>(), 42);  // the calculators carry on
}

// The page's reply carries only valid UTF-8 and ends at a NUL: errors quoting the
// server's values still reach the page whole, so the check answers.
TEST_F(UpdateWindowTest, AServerErrorCutInsideACharacterStillAnswersThePage) {
  const std::string a63(63, 'a');
  const struct {
    std::string version;
    std::string error;
  } cases[] = {
      {a63 + "é", "failed to deserialize update response: invalid semantic version `" + a63 + "… (64 characters)`"},
      {std::string("0.2.0\0x", 7), "failed to deserialize update response: invalid semantic version `0.2.0\\x00x`"},
  };
  server_->serve({{"/downloads/latest.json", {{"status", 204}}}});
  const fs::path program = install("answered");
  WebDriverSession page(driver_->port(), program.string());
  const std::string window = waitForWindow();
  ASSERT_FALSE(window.empty());
  started_.push_back(run("xdotool getwindowpid " + window));
  for (const auto& c : cases) {
    server_->serve({{"/downloads/latest.json", {{"body", json{{"version", c.version}}.dump()}}}});
    const json answer = page.executeAsync(R"js(
      const done = arguments[arguments.length - 1];
      window.__HARTHWICK__.invoke("plugin:updater|check").then(
        (value) => done({ ok: true, value }),
        (error) => done({ ok: false, error: String(error && error.message || error) }));
    )js");
    EXPECT_EQ(answer, (json{{"ok", false}, {"error", c.error}})) << c.error;
  }
}

// The window closes while a slow server is still dripping the payload, each byte a
// progress event on its way to the page: the program ends at once and cleanly, with
// GLib's critical warnings (such as one for a web view that is gone) made fatal.
TEST_F(UpdateWindowTest, ClosingTheWindowDuringADownloadEndsCleanly) {
  const fs::path program = install("closing");
  server_->serve(
      {{"/downloads/latest.json",
        {{"body", json{{"version", kNewVersion},
                       {"platforms", {{"linux-x86_64", {{"url", server_->url(kDripFile)}, {"signature", signature_}}}}}}
                      .dump()}}},
       {kDripFile, {{"drip", {{"bytes", 1}, {"every", 2}}}}}});
  const fs::path log = home_ / "closing.log";
  std::vector<std::string> environment;
  for (char** e = environ; *e; ++e) {
    if (!std::string_view(*e).starts_with("G_DEBUG=")) environment.emplace_back(*e);
  }
  environment.emplace_back("G_DEBUG=fatal-criticals");
  std::vector<char*> envp;
  for (auto& e : environment) envp.push_back(e.data());
  envp.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::string path = program.string();
  char* argv[] = {path.data(), nullptr};
  pid_t pid = 0;
  ASSERT_EQ(posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, envp.data()), 0);
  posix_spawn_file_actions_destroy(&actions);
  started_.push_back(std::to_string(pid));

  const std::string window = waitForWindow();
  ASSERT_FALSE(window.empty());
  ASSERT_TRUE(waitForRequest(std::string(kDripFile) + "\tharthwick-updater/0.1.5", 90)) << "never downloaded";
  std::this_thread::sleep_for(1s);  // events for every byte, hundreds a second
  closeWindow(window);
  int status = -1;
  for (int i = 0; i < 600 && waitpid(pid, &status, WNOHANG) == 0; ++i) std::this_thread::sleep_for(50ms);
  ASSERT_TRUE(WIFEXITED(status) || WIFSIGNALED(status)) << "the program did not end after its window closed";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
      << "ended by signal " << (WIFSIGNALED(status) ? WTERMSIG(status) : 0) << "; its errors:\n"
      << readFile(log);
  EXPECT_EQ(readFile(log).find("CRITICAL"), std::string::npos) << readFile(log);
  EXPECT_TRUE(readFile(program) == readFile(HARTHWICK_UPDATE_TEST_PROGRAM)) << "the program file changed";
}

}  // namespace
}  // namespace harthwick::e2e
