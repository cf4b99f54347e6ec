// The two programs as started from a shell, without a window: the HTTP twin
// serves the bundle, and the desktop program without a display fails cleanly.
#include <gtest/gtest.h>
#include <httplib.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

extern char** environ;

namespace {

namespace fs = std::filesystem;

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The server started with a pipe on its standard output; stopped at the end.
class ServerProcess {
 public:
  ServerProcess() {
    int fds[2];
    if (pipe(fds) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    setenv("HARTHWICK_PORT", "0", 1);
    char* argv[] = {const_cast<char*>(HARTHWICK_SERVE_PROGRAM), nullptr};
    if (posix_spawn(&pid_, HARTHWICK_SERVE_PROGRAM, &actions, nullptr, argv, environ) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    output_ = fdopen(fds[0], "r");
  }
  ~ServerProcess() {
    if (pid_) {
      kill(pid_, SIGTERM);
      waitpid(pid_, nullptr, 0);
    }
    if (output_) fclose(output_);
  }
  std::string firstLine() {
    char line[256] = {};
    return output_ && std::fgets(line, sizeof line, output_) ? line : "";
  }

 private:
  pid_t pid_ = 0;
  FILE* output_ = nullptr;
};

TEST(ServeProgram, ServesTheBundleOnLoopbackAndPrintsItsAddress) {
  ServerProcess server;
  const std::string printed = server.firstLine();
  const std::string prefix = "Harthwick is served at http://127.0.0.1:";
  ASSERT_TRUE(printed.starts_with(prefix)) << printed;
  httplib::Client client("127.0.0.1", std::stoi(printed.substr(prefix.size())));

  const fs::path out = fs::path(HARTHWICK_SOURCE_DIR) / "out";
  const fs::path bankXp = fs::exists(out / "herblore/bank-xp.html") ? out / "herblore/bank-xp.html" : out / "index.html";
  for (const char* path : {"/herblore/bank-xp", "/herblore/bank-xp/", "/%68erblore/bank-xp?x=1"}) {
    auto response = client.Get(path);
    ASSERT_TRUE(response) << path;
    EXPECT_EQ(response->status, 200) << path;
    EXPECT_EQ(response->get_header_value("Content-Type"), "text/html") << path;
    EXPECT_EQ(response->body, readFile(bankXp)) << path;
  }
  auto posted = client.Post("/", "x", "text/plain");  // every method alike
  ASSERT_TRUE(posted);
  EXPECT_EQ(posted->body, readFile(out / "index.html"));
}

TEST(DesktopProgram, WithoutADisplayExitsWith101AndSaysWhy) {
  std::unique_ptr<FILE, decltype(&pclose)> program(
      popen("env -u DISPLAY -u WAYLAND_DISPLAY " HARTHWICK_PROGRAM " 2>&1", "r"), &pclose);
  ASSERT_TRUE(program);
  std::string output;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, program.get())) output += buffer;
  const int status = pclose(program.release());
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 101);
  EXPECT_NE(output.find("harthwick: running the application failed: "), std::string::npos) << output;
}

}  // namespace
