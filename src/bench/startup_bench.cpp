// Cold start to the first painted page and resident memory with the page open,
// for Harthwick and for the floor program side by side, on the current display.
//
//   harthwick_startup_bench HARTHWICK FLOOR [RUNS]
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <poll.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Memory {
  long rssKiB = 0;
  long pssKiB = 0;
  int processes = 0;
};

struct Launch {
  double firstPaintMs = -1;
  Memory memory;
};

std::map<pid_t, pid_t> parents() {
  std::map<pid_t, pid_t> result;
  for (const auto& item : fs::directory_iterator("/proc")) {
    const std::string name = item.path().filename();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream stat(item.path() / "stat");
    std::string line;
    std::getline(stat, line);
    const auto close = line.rfind(')');
    if (close == std::string::npos) continue;
    std::istringstream rest(line.substr(close + 2));
    char state;
    pid_t parent;
    rest >> state >> parent;
    result[std::stoi(name)] = parent;
  }
  return result;
}

std::set<pid_t> processTree(pid_t root) {
  const auto parentOf = parents();
  std::set<pid_t> tree = {root};
  for (bool grew = true; grew;) {
    grew = false;
    for (const auto& [pid, parent] : parentOf) {
      if (tree.contains(parent) && tree.insert(pid).second) grew = true;
    }
  }
  return tree;
}

Memory measure(pid_t root) {
  Memory memory;
  for (pid_t pid : processTree(root)) {
    std::ifstream rollup("/proc/" + std::to_string(pid) + "/smaps_rollup");
    std::string key;
    long value;
    std::string unit;
    bool counted = false;
    while (rollup >> key) {
      if (key == "Rss:" && rollup >> value >> unit) memory.rssKiB += value, counted = true;
      else if (key == "Pss:" && rollup >> value >> unit) memory.pssKiB += value;
    }
    memory.processes += counted;
  }
  return memory;
}

Launch launch(const std::string& program, const fs::path& home, bool measureMemory) {
  fs::remove_all(home);
  for (const char* dir : {"run", "data", "cache"}) fs::create_directories(home / dir);
  fs::permissions(home / "run", fs::perms::owner_all, fs::perm_options::replace);
  std::vector<std::string> variables;
  for (char** e = environ; *e; ++e) variables.emplace_back(*e);
  variables.push_back("XDG_RUNTIME_DIR=" + (home / "run").string());
  variables.push_back("XDG_DATA_HOME=" + (home / "data").string());
  variables.push_back("XDG_CACHE_HOME=" + (home / "cache").string());
  variables.push_back("HARTHWICK_TRACE_FIRST_PAINT=1");
  std::vector<char*> env;
  for (auto& v : variables) env.push_back(v.data());
  env.push_back(nullptr);

  int fds[2];
  if (pipe(fds) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
  posix_spawn_file_actions_addclose(&actions, fds[0]);
  posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  char* argv[] = {const_cast<char*>(program.c_str()), nullptr};
  pid_t pid = 0;
  const auto start = Clock::now();
  const bool spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, env.data()) == 0;
  posix_spawn_file_actions_destroy(&actions);
  close(fds[1]);
  Launch result;
  std::string seen;
  while (spawned && seen.find("first-paint") == std::string::npos) {
    pollfd p{fds[0], POLLIN, 0};
    if (poll(&p, 1, 120000) <= 0) break;
    char buffer[256];
    const ssize_t n = read(fds[0], buffer, sizeof buffer);
    if (n <= 0) break;
    seen.append(buffer, static_cast<std::size_t>(n));
  }
  if (seen.find("first-paint") != std::string::npos) {
    result.firstPaintMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    if (measureMemory) {
      std::this_thread::sleep_for(std::chrono::seconds(1));  // let the processes settle
      result.memory = measure(pid);
    }
  }
  close(fds[0]);
  if (spawned) {
    const auto tree = processTree(pid);
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
    // The web view's helper processes end with their parent; make sure of it.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    for (pid_t child : tree) {
      if (child != pid) kill(child, SIGKILL);
    }
  }
  return result;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: harthwick_startup_bench HARTHWICK FLOOR [RUNS]\n";
    return 2;
  }
  const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 3;
  const fs::path home = fs::temp_directory_path() / ("harthwick-startup-" + std::to_string(getpid()));
  const std::vector<std::pair<std::string, std::string>> programs = {{"floor", argv[2]}, {"harthwick", argv[1]}};
  std::map<std::string, std::vector<double>> times;
  std::map<std::string, Memory> memory;
  launch(argv[2], home, false);  // warm the file cache for both alike
  launch(argv[1], home, false);
  for (int run = 0; run < runs; ++run) {
    for (const auto& [name, program] : programs) {  // alternate, so load changes hit both
      const Launch result = launch(program, home, run == runs - 1);
      if (result.firstPaintMs < 0) {
        std::cerr << name << ": no first paint\n";
        fs::remove_all(home);
        return 1;
      }
      times[name].push_back(result.firstPaintMs);
      if (run == runs - 1) memory[name] = result.memory;
    }
  }
  fs::remove_all(home);

  const double floorMs = median(times["floor"]);
  const double appMs = median(times["harthwick"]);
  const std::string heading = "median of " + std::to_string(runs) + " runs";
  std::printf("%-28s %10s %10s\n", heading.c_str(), "floor", "harthwick");
  std::printf("%-28s %10.0f %10.0f   ratio %.2f (goal <= 1.15)\n", "cold start to first paint ms", floorMs, appMs,
              appMs / floorMs);
  std::printf("%-28s %10.1f %10.1f   difference %+.1f MB (goal <= 40)\n", "resident memory MB (RSS)",
              memory["floor"].rssKiB / 1024.0, memory["harthwick"].rssKiB / 1024.0,
              (memory["harthwick"].rssKiB - memory["floor"].rssKiB) / 1024.0);
  std::printf("%-28s %10.1f %10.1f   difference %+.1f MB\n", "proportional memory MB (PSS)",
              memory["floor"].pssKiB / 1024.0, memory["harthwick"].pssKiB / 1024.0,
              (memory["harthwick"].pssKiB - memory["floor"].pssKiB) / 1024.0);
  std::printf("%-28s %10d %10d\n", "processes", memory["floor"].processes, memory["harthwick"].processes);
  return 0;
}
