// Any bytes pasted as a bank export must parse and price without a crash, and
// every figure that comes out must be finite.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "harthwick/herblore/compute.hpp"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  namespace hb = harthwick::herblore;
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const hb::ParseResult parse = hb::parseBank(text);
  for (const auto& item : parse.items) {
    require(std::isfinite(item.id) && std::isfinite(item.qty) && item.qty >= 0);
    require(item.cls.kind != hb::ItemKind::Ignore);
    require(text.find(item.name) != std::string_view::npos);
  }
  for (const auto& item : parse.unrecognizedHerbish) require(hb::isHerbLike(item.name));

  hb::HerbloreSettings settings;
  settings.farming.farmingLevel = size % 120;
  settings.allocation.herbloreLevel = 40 + size % 60;
  settings.allocation.gateByLevel = size % 2 == 0;
  const hb::BankResult bank = hb::compute(text, settings);
  require(std::isfinite(bank.grandTotal) && bank.grandTotal >= 0);
  for (const auto& use : bank.mixology.recipeUsage) require(use.count > 0);
  return 0;
}
