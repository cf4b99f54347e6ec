// harthwick-calc: every calculator operation from a terminal, JSON in and out.
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>

#include "harthwick/dispatch.hpp"
#include "harthwick/version.hpp"

namespace {

// Shared by the argument-count check and by error outcomes from dispatch::call, so only the
// message on standard error tells them apart.
constexpr int kBadInput = 2;

void printUsage() {
  std::cout << "usage: harthwick-calc OPERATION [JSON]\n"
               "       harthwick-calc --list | --help | --version\n"
               "\n"
               "Runs one Harthwick calculator operation and prints its result as JSON.\n"
               "The arguments are a JSON object, given as the second argument or on standard\n"
               "input when it is absent. Exit code 0 on success; 2 with a one-line message on\n"
               "standard error for bad input.\n"
               "\n"
               "example:\n"
               "  harthwick-calc xpForLevel '{\"level\":99}'      prints 13034431\n"
               "  echo '{\"xp\":83}' | harthwick-calc levelForXp   prints 2\n";
}

void printList() {
  for (const auto& op : harthwick::dispatch::operations()) {
    std::cout << op.name << "\t" << op.summary << "\n";
  }
}

}  // namespace

int main(int argc, char** argv) {
  // argc counts the program name, so 2 or 3 means one or two arguments; argv[1] is read only after
  // this check.
  if (argc < 2 || argc > 3) {
    std::cerr << "harthwick-calc: expected OPERATION [JSON]; try --help\n";
    return kBadInput;
  }
  // A view makes the == tests below compare characters, not pointers.
  const std::string_view first = argv[1];
  if (first == "--help" || first == "-h") {
    printUsage();
    return 0;
  }
  if (first == "--version") {
    std::cout << "harthwick-calc " << harthwick::kVersion << "\n";
    return 0;
  }
  if (first == "--list") {
    printList();
    return 0;
  }
  std::string arguments;
  // A second argument wins, and standard input is then left unread.
  if (argc == 3) {
    arguments = argv[2];
  } else if (!isatty(STDIN_FILENO)) {
    // Piped input is read to its end. At a terminal this is skipped, as the read would wait for
    // typing; arguments stays empty, which dispatch::call counts as {}.
    arguments.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  }
  const auto outcome = harthwick::dispatch::call(first, arguments);
  if (!outcome.ok) {
    std::cerr << "harthwick-calc: " << outcome.text << "\n";
    return kBadInput;
  }
  std::cout << outcome.text << "\n";
  return 0;
}
