// Cold start to the first painted page and resident memory with the page open,
// for Harthwick and for the floor program (the same home page, scripts off)
// launched alternately, each RUNS times (7 by default), on the current display.
//
//   harthwick_startup_bench HARTHWICK FLOOR [RUNS]
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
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

// POSIX leaves it to the program to declare this variable.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

// Sums over a process tree. Rss counts a shared page in full for each process that maps it, while
// Pss splits the page among them, so only the Pss sum avoids counting shared memory repeatedly.
struct Memory {
  long rssKiB = 0;
  long pssKiB = 0;
  int processes = 0;
};

// A negative firstPaintMs means that no paint was reported; memory then stays at zero.
struct Launch {
  double firstPaintMs = -1;
  Memory memory;
};

// Maps each running process to its parent, read from /proc. It is a snapshot: a process that ends
// between the listing and the read yields an empty line and is left out.
std::map<pid_t, pid_t> parents() {
  std::map<pid_t, pid_t> result;
  for (const auto& item : fs::directory_iterator("/proc")) {
    const std::string name = item.path().filename();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::ifstream stat(item.path() / "stat");
    std::string line;
    std::getline(stat, line);
    // The command name stands in parentheses and may itself contain spaces or ')', so the search
    // runs from the end. In "42 (a) b) S 7" the text after the last ')' starts with the state S
    // and the parent 7.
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

// Repeats until a pass adds nothing, because the map is ordered by pid and a child can have a
// lower number than its parent. With root 100, 120 under 100 and 90 under 120, the first pass adds
// 120 and the second 90.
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
    // Reads word by word and compares whole keys, so lines such as "Pss_Anon:" are passed over and
    // not added in.
    while (rollup >> key) {
      if (key == "Rss:" && rollup >> value >> unit)
        memory.rssKiB += value, counted = true;
      else if (key == "Pss:" && rollup >> value >> unit)
        memory.pssKiB += value;
    }
    // Counts only processes whose Rss could be read; one that has ended adds nothing.
    memory.processes += counted;
  }
  return memory;
}

// Starts the program with empty run, data and cache directories, waits for its marker, measures it
// and ends it. Wiping home on each launch keeps one run's web caches from speeding up the next.
Launch launch(const std::string& program, const fs::path& home) {
  fs::remove_all(home);
  for (const char* dir : {"run", "data", "cache"}) fs::create_directories(home / dir);
  // XDG_RUNTIME_DIR is required to be accessible by its owner alone.
  fs::permissions(home / "run", fs::perms::owner_all, fs::perm_options::replace);
  std::vector<std::string> variables;
  for (char** e = environ; *e; ++e) variables.emplace_back(*e);
  variables.push_back("XDG_RUNTIME_DIR=" + (home / "run").string());
  variables.push_back("XDG_DATA_HOME=" + (home / "data").string());
  variables.push_back("XDG_CACHE_HOME=" + (home / "cache").string());
  variables.push_back("HARTHWICK_TRACE_FIRST_PAINT=1");
  std::vector<char*> env;
  // Takes pointers into the strings, so it must come after the last push_back: growing the vector
  // may move them.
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
  // The clock starts just before the spawn, so creating and loading the process counts toward the
  // time.
  const auto start = Clock::now();
  const bool spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, env.data()) == 0;
  posix_spawn_file_actions_destroy(&actions);
  // The parent must give up its write end, or read would never report end of file when the program
  // exits early.
  close(fds[1]);
  Launch result;
  std::string seen;
  // Output is gathered in seen because one read may return only part of the marker. Each wait
  // lasts at most 120 seconds; a timeout, an error or end of file leaves the time at -1.
  while (spawned && seen.find("first-paint") == std::string::npos) {
    pollfd p{fds[0], POLLIN, 0};
    if (poll(&p, 1, 120000) <= 0) break;
    char buffer[256];
    const ssize_t n = read(fds[0], buffer, sizeof buffer);
    if (n <= 0) break;
    seen.append(buffer, static_cast<std::size_t>(n));
  }
  if (seen.find("first-paint") != std::string::npos) {
    // Taken before the pause and the measuring, so neither is part of the result.
    result.firstPaintMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    std::this_thread::sleep_for(std::chrono::seconds(1));  // let the processes settle
    result.memory = measure(pid);
  }
  close(fds[0]);
  if (spawned) {
    // The tree has to be recorded while the program still lives: once it is gone, its children get
    // another parent and can no longer be traced to pid.
    const auto tree = processTree(pid);
    kill(pid, SIGTERM);
    // Reaps the program, so no zombie is left. That is also why the loop below leaves pid out.
    waitpid(pid, nullptr, 0);
    // The web view's helper processes end with their parent; make sure of it.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    for (pid_t child : tree) {
      if (child != pid) kill(child, SIGKILL);
    }
  }
  return result;
}

struct Summary {
  double min = 0, median = 0;
};

// Takes a copy because it sorts. With an even count the median is the upper of the two middle
// values: index 4 of 8.
Summary summarize(std::vector<double> values) {
  if (values.empty()) return {};
  std::sort(values.begin(), values.end());
  return {values.front(), values[values.size() / 2]};
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::cerr << "usage: harthwick_startup_bench HARTHWICK FLOOR [RUNS]\n";
    return 2;
  }
  // atoi gives 0 for text that is no number, which max turns into a single run.
  const int runs = argc > 3 ? std::max(1, std::atoi(argv[3])) : 7;
  const fs::path home = fs::temp_directory_path() / ("harthwick-startup-" + std::to_string(getpid()));
  const std::pair<std::string, std::string> floor = {"floor", argv[2]}, app = {"harthwick", argv[1]};
  // Keyed by the names "floor" and "harthwick"; the rows printed at the end look them up by the
  // same words.
  std::map<std::string, std::vector<double>> paintMs, rssMB, pssMB;
  std::map<std::string, int> processes;
  launch(floor.second, home);  // warm the file cache for both alike
  launch(app.second, home);
  for (int run = 0; run < runs; ++run) {
    // Alternate, and swap which goes first, so a change of load hits both alike.
    const auto order = run % 2 == 0 ? std::vector{floor, app} : std::vector{app, floor};
    for (const auto& [name, program] : order) {
      const Launch result = launch(program, home);
      // One launch without a paint ends the whole benchmark, so both programs are always compared
      // over the same number of runs.
      if (result.firstPaintMs < 0) {
        std::cerr << name << ": no first paint\n";
        fs::remove_all(home);
        return 1;
      }
      paintMs[name].push_back(result.firstPaintMs);
      rssMB[name].push_back(result.memory.rssKiB / 1024.0);
      pssMB[name].push_back(result.memory.pssKiB / 1024.0);
      // Overwritten on each run, so the printed count is that of the last one.
      processes[name] = result.memory.processes;
    }
  }
  fs::remove_all(home);

  // Compares minimum with minimum and median with median, as a ratio for times and a difference
  // for memory. A floor of 400 ms against 440 ms prints a ratio of 1.10.
  const auto row = [](const char* label, const std::vector<double>& floorValues, const std::vector<double>& appValues,
                      bool ratio, const char* goal) {
    const Summary f = summarize(floorValues), a = summarize(appValues);
    std::printf("%-30s %8.1f %8.1f   %8.1f %8.1f", label, f.min, f.median, a.min, a.median);
    if (ratio)
      std::printf("   ratio %.2f / %.2f", a.min / f.min, a.median / f.median);
    else
      std::printf("   %+.1f / %+.1f MB", a.min - f.min, a.median - f.median);
    std::printf("%s\n", goal);
  };
  std::printf("%d runs of each, alternating; min and median\n", runs);
  std::printf("%-30s %8s %8s   %8s %8s\n", "", "floor", "", "harthwick", "");
  std::printf("%-30s %8s %8s   %8s %8s\n", "", "min", "median", "min", "median");
  // The goals are only printed beside the figures; missing one does not change the exit status.
  row("cold start to first paint ms", paintMs["floor"], paintMs["harthwick"], true, " (goal <= 1.15)");
  row("resident memory MB (RSS)", rssMB["floor"], rssMB["harthwick"], false, " (goal <= +40)");
  row("proportional memory MB (PSS)", pssMB["floor"], pssMB["harthwick"], false, "");
  std::printf("%-30s %8d %8s   %8d\n", "processes", processes["floor"], "", processes["harthwick"]);
  return 0;
}
