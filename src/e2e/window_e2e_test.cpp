// The real program under a virtual display: its window, pages from clean URLs
// and the bridge's refusals driven through WebKitWebDriver, a screenshot of the
// window, and a setting kept across restarts (driven like a user, since pages
// under automation get a throwaway profile).
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string_view>
#include <thread>
#include <vector>

#include "e2e/close_window.hpp"
#include "e2e/desktop.hpp"
#include "e2e/webdriver_session.hpp"
#include "harthwick/version.hpp"

extern char** environ;

namespace harthwick::e2e {
namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

// A program started without automation, reporting its first painted page.
class ProgramProcess {
 public:
  explicit ProgramProcess(const char* binary) {
    std::vector<std::string> variables;
    for (char** e = environ; *e; ++e) {
      if (!std::string_view(*e).starts_with("HARTHWICK_ALLOW_AUTOMATION=")) variables.emplace_back(*e);
    }
    variables.emplace_back("HARTHWICK_TRACE_FIRST_PAINT=1");
    std::vector<char*> env;
    for (auto& v : variables) env.push_back(v.data());
    env.push_back(nullptr);
    int fds[2];
    if (pipe(fds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    char* argv[] = {const_cast<char*>(binary), nullptr};
    if (posix_spawn(&pid_, binary, &actions, nullptr, argv, env.data()) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    output_ = fds[0];
  }
  ~ProgramProcess() {
    if (pid_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
    }
    if (output_ >= 0) close(output_);
  }

  bool waitForFirstPaint() {
    std::string seen;
    for (int i = 0; i < 1200; ++i) {  // a minute: start-up is slow on a loaded machine
      pollfd p{output_, POLLIN, 0};
      if (poll(&p, 1, 50) > 0) {
        char buffer[256];
        const ssize_t n = read(output_, buffer, sizeof buffer);
        if (n <= 0) return false;
        seen.append(buffer, static_cast<std::size_t>(n));
        if (seen.find("first-paint") != std::string::npos) return true;
      }
    }
    return false;
  }

  // The exit status, or -1 when it is still running after half a minute.
  int waitForExit() {
    for (int i = 0; i < 600; ++i) {
      int status = 0;
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        pid_ = 0;
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      std::this_thread::sleep_for(50ms);
    }
    return -1;
  }

 private:
  pid_t pid_ = 0;
  int output_ = -1;
};

class WindowTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!std::getenv("DISPLAY")) return;
    home_ = makePrivateHome("harthwick-e2e");
    setenv("HARTHWICK_ALLOW_AUTOMATION", "1", 1);  // inherited by the driver and through it by the program
    driver_ = std::make_unique<WebDriverService>();
  }

  static void TearDownTestSuite() {
    driver_.reset();
    if (!home_.empty() && !std::getenv("HARTHWICK_E2E_KEEP")) fs::remove_all(home_);
  }

  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (make test-host runs these under Xvfb)";
    ASSERT_TRUE(driver_ && driver_->running()) << "WebKitWebDriver did not start";
  }

  static std::unique_ptr<WebDriverSession> startProgram() {
    return std::make_unique<WebDriverSession>(driver_->port(), HARTHWICK_PROGRAM);
  }

  static inline fs::path home_;
  static inline std::unique_ptr<WebDriverService> driver_;
};

TEST_F(WindowTest, ShowsPagesAnswersOnlyGrantedCommandsAndRestarts) {
  std::string restartedPid;
  {
    auto program = startProgram();
    const std::string window = waitForWindow();
    ASSERT_FALSE(window.empty()) << "no window titled Harthwick";

    // 1200 x 900, centred on the screen, no smaller than 360 x 600.
    std::istringstream screen(run("xdotool getdisplaygeometry"));
    int screenWidth = 0, screenHeight = 0;
    screen >> screenWidth >> screenHeight;
    const std::string geometry = run("xdotool getwindowgeometry --shell " + window);
    EXPECT_NE(geometry.find("WIDTH=1200\nHEIGHT=900"), std::string::npos) << geometry;
    EXPECT_NE(geometry.find("X=" + std::to_string((screenWidth - 1200) / 2) +
                            "\nY=" + std::to_string((screenHeight - 900) / 2)),
              std::string::npos)
        << geometry;
    const std::string hints = run("xprop -id " + window + " WM_NORMAL_HINTS");
    EXPECT_NE(hints.find("minimum size: 360 by 600"), std::string::npos) << hints;
    EXPECT_EQ(run("xprop -id " + window + " WM_CLASS"),
              "WM_CLASS(STRING) = \"com.harthwick.app\", \"com.harthwick.app\"");
    // The compiled-in icon, with nothing installed: the test's data folder is empty.
    EXPECT_NE(run("xprop -id " + window + " _NET_WM_ICON").find("Icon (32 x 32)"), std::string::npos)
        << "the window has no icon";

    // A clean URL is served its page from the bundle, as HTML.
    program->navigate("harthwick://localhost/herblore/bank-xp");
    const fs::path out = fs::path(HARTHWICK_SOURCE_DIR) / "out";
    const fs::path expected =
        fs::exists(out / "herblore/bank-xp.html") ? out / "herblore/bank-xp.html" : out / "index.html";
    const auto served = program->executeAsync(R"js(
      const done = arguments[0];
      fetch(location.href).then(async (r) => done({ status: r.status, type: r.headers.get("content-type"),
                                                    body: await r.text(), path: location.pathname }),
                                (e) => done({ error: String(e) }));
    )js");
    EXPECT_EQ(served.value("path", ""), "/herblore/bank-xp");
    EXPECT_EQ(served.value("status", 0), 200) << served.dump();
    EXPECT_EQ(served.value("type", ""), "text/html");
    EXPECT_EQ(served.value("body", ""), readFile(expected));
    EXPECT_EQ(program->execute("return document.readyState").get<std::string>(), "complete");

    // Granted commands answer; anything outside the set is refused and nothing happens.
    const auto version = program->executeAsync(kInvoke, {"plugin:app|version", nlohmann::json::object()});
    EXPECT_EQ(version, (nlohmann::json{{"ok", true}, {"value", std::string(harthwick::kVersion)}}));
    const auto exit = program->executeAsync(kInvoke, {"plugin:process|exit", {{"code", 0}}});
    EXPECT_EQ(exit, (nlohmann::json{{"ok", false}, {"error", "host command not allowed: plugin:process|exit"}}));
    EXPECT_EQ(program->execute("return 6 * 7").get<int>(), 42);  // still running
    const auto withChannel = program->executeAsync(R"js(
      const done = arguments[0];
      window.__HARTHWICK__.invoke("plugin:updater|download", { onEvent: window.__HARTHWICK__.channel(() => {}) })
        .then(() => done("answered"), (error) => done(String(error && error.message || error)));
    )js");
    EXPECT_EQ(withChannel, "no update with that rid");  // the channel argument reached the command

    // Ctrl with plus does not zoom the page.
    const int width = program->execute("return window.innerWidth").get<int>();
    run("xdotool windowfocus --sync " + window + " key ctrl+plus ctrl+plus");
    std::this_thread::sleep_for(200ms);
    EXPECT_EQ(program->execute("return window.innerWidth").get<int>(), width);

    // The window on screen shows the page: not one flat colour.
    const auto drawn = program->executeAsync(R"js(
      const done = arguments[0];
      const wait = () => document.body && document.body.innerText.trim()
        ? requestAnimationFrame(() => requestAnimationFrame(() => done(document.body.innerText))) : setTimeout(wait, 20);
      wait();
    )js");
    EXPECT_FALSE(drawn.get<std::string>().empty());

    // The pages' offline cache worker is for the web site only: none here, and no cache.
    const auto offline = program->executeAsync(R"js(
      const done = arguments[0];
      const hydrated = () => document.documentElement.hasAttribute("data-hydrated");
      const check = async () => {
        await new Promise((resolve) => setTimeout(resolve, 300));
        const workers = navigator.serviceWorker ? await navigator.serviceWorker.getRegistrations() : [];
        const caches = self.caches ? await self.caches.keys() : [];
        done({ workers: workers.length, caches: caches.length });
      };
      const wait = () => (hydrated() ? check().catch((e) => done({ error: String(e) })) : setTimeout(wait, 20));
      wait();
    )js");
    EXPECT_EQ(offline, (nlohmann::json{{"workers", 0}, {"caches", 0}})) << offline.dump();
    const std::string shot = (fs::path(HARTHWICK_BINARY_DIR) / "harthwick-window.png").string();
    int colours = 0;
    for (int i = 0; i < 100 && colours <= 1; ++i) {  // the first grabs can predate the web view's drawing
      if (i) std::this_thread::sleep_for(50ms);
      run("import -window " + window + " " + shot);
      colours = std::stoi("0" + run("convert " + shot + " -format %k info:"));
    }
    EXPECT_EQ(run("identify -format '%w %h' " + shot), "1200 900");
    EXPECT_GT(colours, 1);

    // Restart: this copy ends and a new one opens its own window.
    const std::string oldPid = run("xdotool getwindowpid " + window);
    try {
      program->execute("window.__HARTHWICK__.invoke('plugin:process|restart'); return true");
    } catch (const std::exception&) {
      // The program may be gone before the driver hears back.
    }
    std::string restarted;
    for (int i = 0; i < 600 && restarted.empty(); ++i) {
      std::this_thread::sleep_for(50ms);
      const std::string id = run("xdotool search --onlyvisible --name '^Harthwick$' | head -1");
      const std::string pid = id.empty() ? "" : run("xdotool getwindowpid " + id);
      if (!pid.empty() && pid != oldPid) restarted = id;
    }
    ASSERT_FALSE(restarted.empty()) << "no new window after restart";
    EXPECT_TRUE(processEnded(oldPid)) << "the old copy is still running";
    restartedPid = run("xdotool getwindowpid " + restarted);
    closeWindow(restarted);
  }
  // Closing the window ends the new copy. (A window search alone can come back
  // empty while a window is being destroyed, so wait on the process.)
  ASSERT_FALSE(restartedPid.empty());
  for (int i = 0; i < 600 && !processEnded(restartedPid); ++i) std::this_thread::sleep_for(50ms);
  EXPECT_TRUE(processEnded(restartedPid)) << "closing the window did not end the program";
  // The X server drops an ended client's windows when it gets round to it.
  for (int i = 0; i < 100 && !run("xdotool search --name '^Harthwick$'").empty(); ++i)
    std::this_thread::sleep_for(50ms);
  EXPECT_EQ(run("xdotool search --name '^Harthwick$'"), "");
}

// Without automation, as a user runs it: a value typed into a setting is still
// there after the window is closed and the program started again.
TEST_F(WindowTest, TypedSettingSurvivesClosingAndRestarting) {
  const std::string shot = (fs::path(HARTHWICK_BINARY_DIR) / "harthwick-settings.png").string();
  // The page's colour, once the web view has drawn over the window's own background.
  const auto background = [&](const std::string& window) {
    std::string colour;
    for (int i = 0; i < 100; ++i) {
      run("import -window " + window + " " + shot);
      colour = run("convert " + shot + " -format '%[pixel:p{600,700}]' info:");
      if (colour.find("(200,0,0)") != std::string::npos || colour.find("(0,160,0)") != std::string::npos) break;
      std::this_thread::sleep_for(50ms);
    }
    return colour;
  };
  {
    ProgramProcess program(HARTHWICK_FIXTURE_PROGRAM);
    ASSERT_TRUE(program.waitForFirstPaint());
    const std::string window = waitForWindow();
    ASSERT_FALSE(window.empty());
    EXPECT_NE(background(window).find("(200,0,0)"), std::string::npos) << "nothing stored yet";
    run("xdotool windowfocus --sync " + window);
    run("xdotool type --delay 30 77");
    std::this_thread::sleep_for(300ms);
    closeWindow(window);
    EXPECT_EQ(program.waitForExit(), 0);
  }
  {
    ProgramProcess program(HARTHWICK_FIXTURE_PROGRAM);
    ASSERT_TRUE(program.waitForFirstPaint());
    const std::string window = waitForWindow();
    ASSERT_FALSE(window.empty());
    EXPECT_NE(background(window).find("(0,160,0)"), std::string::npos) << "the typed 77 was not kept";
    closeWindow(window);
    EXPECT_EQ(program.waitForExit(), 0);
  }
}

// The host and the page read an address alike: whatever page an encoded,
// doubled-slash or trailing-slash address is served, the page draws that page
// whole; a differently-cased one names no tool.
TEST_F(WindowTest, DrawsThePageEachAddressIsServed) {
  const nlohmann::json bankXp = {{"title", "Banked Herblore XP Calculator (Ironman) \u00b7 Harthwick"},
                                 {"headings", nlohmann::json::array({"Bank XP"})},
                                 {"current", nlohmann::json::array({"Bank XP"})}};
  const nlohmann::json notFound = {{"title", "Harthwick"},
                                   {"headings", nlohmann::json::array({"Page not found"})},
                                   {"current", nlohmann::json::array()}};
  const std::pair<std::string, nlohmann::json> cases[] = {
      {"/%68erblore/bank-xp", bankXp}, {"/herblore/bank%2Dxp", bankXp}, {"/herblore//bank-xp", bankXp},
      {"/herblore/bank-xp/", bankXp},  {"/Herblore/Bank-XP", notFound},
  };
  auto program = startProgram();
  for (const auto& [path, expected] : cases) {
    program->navigate("harthwick://localhost" + path);
    nlohmann::json drawn;
    for (int i = 0; i < 200 && drawn != expected; ++i) {  // the skill's code and core load after the page
      if (i) std::this_thread::sleep_for(50ms);
      drawn = program->execute(R"js(
        const texts = (selector) => [...document.querySelectorAll(selector)].map((e) => e.textContent);
        return document.documentElement.hasAttribute("data-hydrated")
          ? { title: document.title, headings: texts("h1"), current: texts('aside a[aria-current="page"]') }
          : null;
      )js");
    }
    EXPECT_EQ(drawn, expected) << path;
  }
}

}  // namespace
}  // namespace harthwick::e2e
