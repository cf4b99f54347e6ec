// The two programs as started from a shell, without a window: the HTTP twin
// serves the bundle and refuses a port it cannot have, and the desktop program
// without a display fails cleanly.
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

// POSIX leaves it to the program to declare this variable. The server's environment is copied from
// it.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// Binary mode keeps the bytes as they are on disk. A file that cannot be opened gives an empty
// string, not an error.
std::string readFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The server started with HARTHWICK_PORT set to `port`, its standard output
// and error on pipes; stopped at the end.
class ServerProcess {
 public:
  // Port "0" lets the system pick a free port, so tests do not collide; port() then reads the
  // chosen one from the printed address. The constructor cannot report failure: it leaves pid_ at
  // 0 and the streams null, which the other methods check.
  explicit ServerProcess(const std::string& port = "0") {
    int out[2], err[2];
    if (pipe(out) != 0 || pipe(err) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // These actions run in the child between fork and exec: the write ends become its standard
    // output and error, and the read ends, which only this process uses, are closed there.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, err[0]);
    std::vector<std::string> variables;
    for (char** e = environ; *e; ++e) {
      // An inherited HARTHWICK_PORT is dropped so that the child sees the variable once, with the
      // value added below.
      if (!std::string_view(*e).starts_with("HARTHWICK_PORT=")) variables.emplace_back(*e);
    }
    variables.push_back("HARTHWICK_PORT=" + port);
    std::vector<char*> env;
    // Pointers are taken only after the last push_back to variables. Growing that vector could
    // move the strings and leave these pointers dangling.
    for (auto& v : variables) env.push_back(v.data());
    // The environment array, like argv, ends with a null pointer.
    env.push_back(nullptr);
    char* argv[] = {const_cast<char*>(HARTHWICK_SERVE_PROGRAM), nullptr};
    if (posix_spawn(&pid_, HARTHWICK_SERVE_PROGRAM, &actions, nullptr, argv, env.data()) != 0) pid_ = 0;
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copies of the write ends have to go, or the pipes would never report end of
    // file after the child exits and errorOutput() would block for good.
    close(out[1]);
    close(err[1]);
    output_ = fdopen(out[0], "r");
    errors_ = fdopen(err[0], "r");
  }
  ~ServerProcess() {
    // pid_ is 0 when nothing was started or exitStatus() has already collected the child. The
    // check matters because kill(0, ...) would signal the test's own process group.
    if (pid_) {
      kill(pid_, SIGTERM);
      // Waiting collects the child, so no zombie stays behind and its port is released before the
      // next test.
      waitpid(pid_, nullptr, 0);
    }
    if (output_) fclose(output_);
    if (errors_) fclose(errors_);
  }
  // Blocks until the server prints a line or closes its output. The line keeps its newline; end of
  // file gives an empty string.
  std::string firstLine() {
    char line[256] = {};
    return output_ && std::fgets(line, sizeof line, output_) ? line : "";
  }
  // The port from the printed address, or 0.
  int port() {
    // This consumes the line, so a second call would wait for further output. Callers keep the
    // number.
    const std::string printed = firstLine();
    const std::string prefix = "Harthwick is served at http://127.0.0.1:";
    // stoi stops at the first character that is not a digit, so "40123\n" gives 40123.
    return printed.starts_with(prefix) ? std::stoi(printed.substr(prefix.size())) : 0;
  }
  // The exit status, or -1 when it still runs after ten seconds (and is then stopped).
  int exitStatus() {
    // 200 rounds of 50 ms make up the ten seconds.
    for (int i = 0; i < 200 && pid_; ++i) {
      int status = 0;
      // With WNOHANG, waitpid returns 0 at once while the child still runs and its pid once it has
      // ended.
      if (waitpid(pid_, &status, WNOHANG) == pid_) {
        // The system may reuse a collected pid, so it is forgotten here, before the destructor
        // could signal it.
        pid_ = 0;
        // Death by a signal is reported the way shells do it: SIGTERM, 15, gives 143, which cannot
        // be mistaken for the small statuses the tests expect.
        return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (pid_) {
      kill(pid_, SIGKILL);
      waitpid(pid_, nullptr, 0);
      pid_ = 0;
    }
    return -1;
  }
  // Reads to end of file, which comes only when the child no longer holds its standard error. Call
  // it after exitStatus(), or it waits for as long as the server runs.
  std::string errorOutput() {
    std::string text;
    char buffer[512];
    while (errors_ && std::fgets(buffer, sizeof buffer, errors_)) text += buffer;
    return text;
  }

 private:
  pid_t pid_ = 0;
  FILE* output_ = nullptr;
  FILE* errors_ = nullptr;
};

// One raw request line sent as it stands; the whole answer.
std::string rawRequest(int port, const std::string& requestLine) {
  const int fd = socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(static_cast<std::uint16_t>(port));
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  std::string answer;
  if (connect(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0) {
    // "Connection: close" makes the server end the connection after its answer, and that is what
    // ends the read loop below.
    const std::string request =
        requestLine + "\r\nHost: 127.0.0.1:" + std::to_string(port) + "\r\nConnection: close\r\n\r\n";
    if (write(fd, request.data(), request.size()) == static_cast<ssize_t>(request.size())) {
      char buffer[65536];
      for (ssize_t n; (n = read(fd, buffer, sizeof buffer)) > 0;) answer.append(buffer, static_cast<std::size_t>(n));
    }
  }
  close(fd);
  return answer;
}

TEST(ServeProgram, ServesTheBundleOnLoopbackAndPrintsItsAddress) {
  ServerProcess server;
  const int port = server.port();
  ASSERT_GT(port, 0);
  httplib::Client client("127.0.0.1", port);

  const fs::path out = fs::path(HARTHWICK_SOURCE_DIR) / "out";
  // The expected page depends on what the build put in out: without a bank-xp page the server
  // answers with the home page, so the comparison holds either way.
  const fs::path bankXp =
      fs::exists(out / "herblore/bank-xp.html") ? out / "herblore/bank-xp.html" : out / "index.html";
  // Three spellings of one page: plain, with a trailing slash, and with an encoded "h" (%68) plus
  // a query.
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

  // The absolute form of the request line names the same page.
  const std::string absolute =
      rawRequest(port, "GET http://127.0.0.1:" + std::to_string(port) + "/herblore/bank-xp HTTP/1.1");
  // A failed connection or write gives an empty answer, which fails here. The next check wants the
  // page's bytes straight after the blank line that ends the headers.
  EXPECT_TRUE(absolute.starts_with("HTTP/1.1 200 ")) << absolute.substr(0, 200);
  EXPECT_TRUE(absolute.ends_with("\r\n\r\n" + readFile(bankXp))) << absolute.substr(0, 200);
}

TEST(ServeProgram, RefusesAPortItCannotHaveAndSaysWhy) {
  // 65536 is one above the highest port. "80a" and " 8080" would pass a lenient number parser that
  // skips leading spaces or ignores trailing text.
  for (const char* port : {"99999", "65536", "http", "80a", "-1", " 8080"}) {
    ServerProcess server(port);
    // Asked first because it waits for the exit, after which errorOutput() can read to the end.
    EXPECT_EQ(server.exitStatus(), 2) << port;
    EXPECT_EQ(server.errorOutput(),
              "harthwick-serve: HARTHWICK_PORT must be a port number from 0 to 65535 "
              "(0: any free port), not \"" +
                  std::string(port) + "\"\n");
    // No address may be printed for a server that never listened.
    EXPECT_EQ(server.firstLine(), "") << port;
  }

  // The first copy takes a free port and holds it until the end of the test, so the second is
  // certain to find it taken. That is exit status 1, apart from the 2 for a malformed value.
  ServerProcess first;
  const int port = first.port();
  ASSERT_GT(port, 0);
  ServerProcess second(std::to_string(port));
  EXPECT_EQ(second.exitStatus(), 1);
  EXPECT_EQ(second.errorOutput(), "harthwick-serve: cannot listen on 127.0.0.1:" + std::to_string(port) + "\n");
  const auto stillServed = httplib::Client("127.0.0.1", port).Get("/");  // the first copy still answers
  ASSERT_TRUE(stillServed);
  EXPECT_EQ(stillServed->status, 200);
}

TEST(DesktopProgram, WithoutADisplayExitsWith101AndSaysWhy) {
  // Both variables are removed, since either could lead GTK to a display. popen reads only
  // standard output, so 2>&1 brings in the error message too.
  std::unique_ptr<FILE, decltype(&pclose)> program(
      popen("env -u DISPLAY -u WAYLAND_DISPLAY " HARTHWICK_PROGRAM " 2>&1", "r"), &pclose);
  ASSERT_TRUE(program);
  std::string output;
  char buffer[512];
  while (std::fgets(buffer, sizeof buffer, program.get())) output += buffer;
  // release() hands the stream over, so the smart pointer does not close it a second time. Closing
  // through the pointer would lose the exit status.
  const int status = pclose(program.release());
  EXPECT_TRUE(WIFEXITED(status));
  EXPECT_EQ(WEXITSTATUS(status), 101);
  EXPECT_NE(output.find("harthwick: running the application failed: "), std::string::npos) << output;
}

}  // namespace
