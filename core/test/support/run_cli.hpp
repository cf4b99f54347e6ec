// Runs the built harthwick-calc and captures its exit code and output.
#pragma once

#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

namespace harthwick::test {

struct CliRun {
  int exitCode = -1;
  std::string out;  // standard output followed by standard error
};

inline std::string shellQuote(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// `arguments` are passed as separate, quoted words; `input` goes to standard input.
inline CliRun runCli(std::initializer_list<std::string> arguments, const std::string& input = "") {
  std::string command = "printf %s " + shellQuote(input) + " | " + HARTHWICK_CLI;
  for (const auto& a : arguments) command += " " + shellQuote(a);
  command += " 2>&1";
  CliRun run;
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return run;
  std::array<char, 4096> buffer{};
  size_t n;
  while ((n = fread(buffer.data(), 1, buffer.size(), pipe)) > 0) run.out.append(buffer.data(), n);
  const int status = pclose(pipe);
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return run;
}

}  // namespace harthwick::test
