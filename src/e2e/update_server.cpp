/*
 * Runs a Node script as a child process and steers it through two files in the work folder:
 * routes.json says what to answer, requests.log records what was asked. The constructor writes an
 * empty route table, starts the child and blocks until it prints something or its output ends. A
 * pid_ of 0 means no server, and the destructor then has nothing to stop.
 */
#include "e2e/update_server.hpp"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

extern char** environ;

namespace harthwick::e2e {

namespace fs = std::filesystem;

UpdateServer::UpdateServer(const fs::path& materials, const fs::path& work, int port) : work_(work), port_(port) {
  fs::create_directories(work_);
  serve(nlohmann::json::object());
  int out[2];
  if (pipe(out) != 0) return;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, out[0]);
  std::vector<std::string> args = {"node",
                                   std::string(HARTHWICK_SOURCE_DIR) + "/src/test/support/update_server.mjs",
                                   (materials / "server.key").string(),
                                   (materials / "server.pem").string(),
                                   (work_ / "routes.json").string(),
                                   (work_ / "requests.log").string(),
                                   std::to_string(port_)};
  // These pointers reach into the strings of `args`, which must stay unchanged until the spawn.
  std::vector<char*> argv;
  for (auto& a : args) argv.push_back(a.data());
  argv.push_back(nullptr);
  if (posix_spawnp(&pid_, "node", &actions, nullptr, argv.data(), environ) != 0) pid_ = 0;
  posix_spawn_file_actions_destroy(&actions);
  // While this copy of the write end is open, reading from a child that died silently would never
  // see the end of output.
  close(out[1]);
  // The server prints its port once it listens; nothing (end of output) when it could not.
  char buffer[32] = {};
  // The pid_ test matters after a failed spawn: kill with pid 0 would signal the test's own
  // process group.
  if (read(out[0], buffer, sizeof buffer - 1) <= 0 && pid_) {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
    pid_ = 0;
  }
  close(out[0]);
}

UpdateServer::~UpdateServer() {
  if (pid_) {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
}

std::string UpdateServer::url(const std::string& path) const {
  return "https://127.0.0.1:" + std::to_string(port_) + path;
}

void UpdateServer::serve(const nlohmann::json& routes) {
  std::ofstream(work_ / "routes.json") << routes.dump();
  fs::remove(work_ / "requests.log");
}

std::vector<std::string> UpdateServer::requests() const {
  std::ifstream log(work_ / "requests.log");
  std::vector<std::string> lines;
  for (std::string line; std::getline(log, line);) {
    const auto accept = line.find('\t');
    const auto agent = line.find('\t', accept + 1);
    lines.push_back(line.substr(0, accept) + "\t" + (agent == std::string::npos ? "" : line.substr(agent + 1)));
  }
  return lines;
}

}  // namespace harthwick::e2e
