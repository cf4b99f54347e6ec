/*
 * Gives the window tests their processes, ports, environment and window ids. Child programs
 * inherit this process's environment, so makePrivateHome has to run before a WebDriverService is
 * created or the program is started. Failures mostly show as an empty string or a false running(),
 * which the caller has to check.
 */
#include "e2e/desktop.hpp"

#include <httplib.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

extern char** environ;

namespace harthwick::e2e {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string run(const std::string& command) {
  std::unique_ptr<FILE, decltype(&pclose)> pipe(popen((command + " 2>/dev/null").c_str(), "r"), &pclose);
  std::string out;
  char buffer[4096];
  while (pipe && std::fgets(buffer, sizeof buffer, pipe.get())) out += buffer;
  while (!out.empty() && (out.back() == '\n' || out.back() == ' ')) out.pop_back();
  return out;
}

std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

bool processEnded(const std::string& pid) {
  std::ifstream stat("/proc/" + pid + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return true;
  // The process name stands in parentheses and may itself contain one, so the last ')' marks its
  // end. In "12 (a) b) Z 1" the state after it is Z, a zombie.
  const auto close = line.rfind(')');
  return close != std::string::npos && line.compare(close + 1, 3, " Z ") == 0;
}

int freePort() {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  // The port field is still zero, which lets the kernel pick a free one; getsockname then reads it
  // back.
  bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  close(fd);
  return ntohs(address.sin_port);
}

std::string waitForWindow() {
  // 600 rounds with 50 ms pauses make 30 seconds, plus the time the searches take.
  for (int i = 0; i < 600; ++i) {
    const std::string id = run("xdotool search --onlyvisible --name '^Harthwick$' | head -1");
    if (!id.empty()) return id;
    std::this_thread::sleep_for(50ms);
  }
  return {};
}

fs::path makePrivateHome(const std::string& name) {
  const fs::path home = fs::temp_directory_path() / (name + "-" + std::to_string(getpid()));
  for (const char* dir : {"run", "data", "cache"}) fs::create_directories(home / dir);
  // The runtime folder must be open to its owner alone, as the XDG rules demand.
  fs::permissions(home / "run", fs::perms::owner_all, fs::perm_options::replace);
  setenv("XDG_RUNTIME_DIR", (home / "run").c_str(), 1);
  setenv("XDG_DATA_HOME", (home / "data").c_str(), 1);
  setenv("XDG_CACHE_HOME", (home / "cache").c_str(), 1);
  setenv("GSK_RENDERER", "cairo", 1);
  setenv("NO_AT_BRIDGE", "1", 1);
  return home;
}

WebDriverService::WebDriverService() : port_(freePort()) {
  const std::string portArgument = "--port=" + std::to_string(port_);
  char* argv[] = {const_cast<char*>("WebKitWebDriver"), const_cast<char*>(portArgument.c_str()), nullptr};
  // Zero marks a failed start: the wait below is skipped and the destructor sends no signal.
  if (posix_spawnp(&pid_, "WebKitWebDriver", nullptr, nullptr, argv, environ) != 0) pid_ = 0;
  httplib::Client status("127.0.0.1", port_);
  for (int i = 0; i < 100 && pid_; ++i) {
    if (auto reply = status.Get("/status"); reply && reply->status == 200) return;
    std::this_thread::sleep_for(50ms);
  }
}

WebDriverService::~WebDriverService() {
  if (pid_) {
    kill(pid_, SIGTERM);
    // Reaps the child so that it does not stay behind as a zombie.
    waitpid(pid_, nullptr, 0);
  }
}

}  // namespace harthwick::e2e
