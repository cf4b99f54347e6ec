// What the window tests share: shell commands, the program's window on the virtual
// display, processes, a private home for the programs and the WebDriver service.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <string>

namespace harthwick::e2e {

// The command's standard output, trailing blanks and newlines removed.
std::string run(const std::string& command);

std::string readFile(const std::filesystem::path& path);

// True once the process has exited (a zombie nobody reaped counts as exited).
bool processEnded(const std::string& pid);

int freePort();

// An asynchronous WebDriver script: calls the host command arguments[0] with arguments[1]
// through the page's bridge and answers { ok, value } or { ok: false, error }.
inline constexpr const char* kInvoke = R"js(
  const [command, args, done] = arguments;
  window.__HARTHWICK__.invoke(command, args).then(
    (value) => done({ ok: true, value }),
    (error) => done({ ok: false, error: String(error && error.message || error) }));
)js";

// The program's main window once it is on screen, or empty after half a minute.
std::string waitForWindow();

// Runtime, data and cache folders under a fresh temporary folder, set in this process's
// environment so that the driver and the programs it starts use them.
std::filesystem::path makePrivateHome(const std::string& name);

// WebKitWebDriver on a free loopback port, for as long as this object lives.
class WebDriverService {
 public:
  WebDriverService();
  ~WebDriverService();
  WebDriverService(const WebDriverService&) = delete;
  WebDriverService& operator=(const WebDriverService&) = delete;

  bool running() const { return pid_ != 0; }
  int port() const { return port_; }

 private:
  pid_t pid_ = 0;
  int port_ = 0;
};

}  // namespace harthwick::e2e
