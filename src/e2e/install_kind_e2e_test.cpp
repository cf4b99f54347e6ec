// The install kind as the update server sees it, under a virtual display: the program
// built as a user install asks the loopback update server once it has drawn its page;
// the same program built as a packaged install never does.
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace harthwick::e2e {
namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr const char* kManifestPath = "/downloads/latest.json";

pid_t spawn(const std::vector<std::string>& args, int stdoutFd) {
  std::vector<char*> argv;
  for (const auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, stdoutFd, STDOUT_FILENO);
  pid_t pid = 0;
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = 0;
  posix_spawn_file_actions_destroy(&actions);
  return pid;
}

void stop(pid_t pid) {
  if (pid <= 0) return;
  kill(pid, SIGKILL);
  waitpid(pid, nullptr, 0);
}

// Reads the child's output until `marker` appears, for at most `limit`.
bool waitForLine(int fd, const std::string& marker, std::chrono::seconds limit, std::string* seen = nullptr) {
  std::string text;
  for (const auto end = Clock::now() + limit; Clock::now() < end;) {
    pollfd p{fd, POLLIN, 0};
    if (poll(&p, 1, 50) <= 0) continue;
    char buffer[256];
    const ssize_t n = read(fd, buffer, sizeof buffer);
    if (n <= 0) break;
    text.append(buffer, static_cast<std::size_t>(n));
    if (text.find(marker) != std::string::npos) break;
  }
  if (seen) *seen = text;
  return text.find(marker) != std::string::npos;
}

class InstallKindWindowTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    if (!std::getenv("DISPLAY")) return;
    dir_ = fs::temp_directory_path() / ("harthwick-install-kind-" + std::to_string(getpid()));
    fs::create_directories(dir_ / "data");
    const std::string d = dir_.string();
    const std::string certificate =
        "openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 "
        "-keyout " +
        d + "/key.pem -out " + d + "/cert.pem > /dev/null 2>&1";
    ASSERT_EQ(std::system(certificate.c_str()), 0);
    // No release on offer: the manifest address answers 204, and every request is logged.
    std::ofstream(dir_ / "routes.json") << R"({")" << kManifestPath << R"(": {"status": 204}})";
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    server_ = spawn({"node", std::string(HARTHWICK_SOURCE_DIR) + "/src/test/support/update_server.mjs", d + "/key.pem",
                     d + "/cert.pem", d + "/routes.json", d + "/requests.log"},
                    out[1]);
    close(out[1]);
    char port[32] = {};
    ASSERT_GT(read(out[0], port, sizeof port - 1), 0);
    close(out[0]);
    setenv("HARTHWICK_TEST_UPDATE_ENDPOINT",
           ("https://127.0.0.1:" + std::string(port, std::strcspn(port, "\n")) + kManifestPath).c_str(), 1);
    setenv("HARTHWICK_TEST_UPDATE_CA_FILE", (d + "/cert.pem").c_str(), 1);
    setenv("XDG_DATA_HOME", (d + "/data").c_str(), 1);
    setenv("HARTHWICK_TRACE_FIRST_PAINT", "1", 1);
  }

  static void TearDownTestSuite() {
    stop(server_);
    if (!dir_.empty()) fs::remove_all(dir_);
  }

  void SetUp() override {
    if (!std::getenv("DISPLAY")) GTEST_SKIP() << "needs a display (make test-host runs these under Xvfb)";
    ASSERT_GT(server_, 0) << "the loopback update server did not start";
  }

  static int manifestRequests() {
    std::ifstream log(dir_ / "requests.log");
    int count = 0;
    for (std::string line; std::getline(log, line);) count += line.starts_with(std::string(kManifestPath) + "\t");
    return count;
  }

  // Starts `program`, waits for its first painted page, then watches the server's log
  // until a manifest request arrives or `watch` has passed. Returns the time from the
  // first paint to the request, or nothing.
  static std::optional<Clock::duration> requestAfterFirstPaint(const char* program, Clock::duration watch) {
    fs::remove(dir_ / "requests.log");
    int out[2];
    if (pipe(out) != 0) return std::nullopt;
    const pid_t pid = spawn({program}, out[1]);
    close(out[1]);
    std::string seen;
    const bool painted = waitForLine(out[0], "first-paint", 120s, &seen);
    EXPECT_TRUE(painted) << program << " did not paint its first page: " << seen;
    std::optional<Clock::duration> after;
    const auto start = Clock::now();
    while (painted && Clock::now() - start < watch) {
      if (manifestRequests() > 0) {
        after = Clock::now() - start;
        break;
      }
      std::this_thread::sleep_for(50ms);
    }
    stop(pid);
    close(out[0]);
    return after;
  }

  static inline fs::path dir_;
  static inline pid_t server_ = 0;
};

TEST_F(InstallKindWindowTest, OnlyAUserInstallAsksTheUpdateServer) {
  const auto user = requestAfterFirstPaint(HARTHWICK_USER_INSTALL_PROGRAM, 60s);
  ASSERT_TRUE(user) << "the user install made no update request within a minute of its first paint";
  EXPECT_EQ(manifestRequests(), 1) << "one check per launch";

  // Watch the packaged build at least three times as long as the user build took to ask.
  const auto watch = std::max<Clock::duration>(10s, 3 * *user);
  EXPECT_FALSE(requestAfterFirstPaint(HARTHWICK_PACKAGED_PROGRAM, watch))
      << "the packaged install asked the update server";
  EXPECT_EQ(manifestRequests(), 0);
}

}  // namespace
}  // namespace harthwick::e2e
