// Any bytes as a downloaded update archive, as if its signature had verified: the
// program comes out only as a bounded executable for this machine, and everything
// else is an error without a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>

#include "update/install.hpp"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

constexpr std::size_t kBound = 1 << 20;

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace harthwick::update;
  const std::span<const std::uint8_t> archive(data, size);
  payloadKind(archive);
  const auto program = programFromZip(archive, "harthwick", kBound);
  if (const auto* bytes = std::get_if<std::vector<std::uint8_t>>(&program)) {
    require(bytes->size() <= kBound && programProblem(*bytes).empty());
  } else {
    require(!std::get<std::string>(program).empty());
  }
  return 0;
}
