// A libFuzzer target's entry point run once over each input file, as an ordinary
// program: its corpus (and every crash input kept there) checked by CTest with the
// normal compiler. Arguments are files or folders (read recursively).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

int main(int argc, char** argv) {
  namespace fs = std::filesystem;
  std::vector<fs::path> inputs;
  for (int i = 1; i < argc; ++i) {
    if (fs::is_directory(argv[i])) {
      for (const auto& entry : fs::recursive_directory_iterator(argv[i])) {
        if (entry.is_regular_file()) inputs.push_back(entry.path());
      }
    } else if (fs::is_regular_file(argv[i])) {
      inputs.emplace_back(argv[i]);
    } else {
      std::cerr << "replay: " << argv[i] << " is neither a file nor a folder\n";
      return 2;
    }
  }
  if (inputs.empty()) {
    std::cerr << "replay: no inputs\n";
    return 2;
  }
  std::sort(inputs.begin(), inputs.end());
  for (const auto& input : inputs) {
    std::ifstream in(input, std::ios::binary);
    // Exactly the file's bytes on the heap, so a read past the end is a read past the allocation.
    const std::vector<char> text((std::istreambuf_iterator<char>(in)), {});
    auto* bytes = new std::uint8_t[text.size()];
    std::copy(text.begin(), text.end(), bytes);
    std::cout << "replay: " << input.string() << " (" << text.size() << " bytes)" << std::endl;
    LLVMFuzzerTestOneInput(bytes, text.size());
    delete[] bytes;
  }
  std::cout << "replay: " << inputs.size() << " inputs ran clean" << std::endl;
  return 0;
}
