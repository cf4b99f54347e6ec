// The lookup maps beside the smithing tables.
#include <algorithm>
#include <vector>

#include "harthwick/smithing/blast_furnace_data.hpp"
#include "harthwick/smithing/foundry_data.hpp"
#include "harthwick/smithing/foundry_shops.hpp"

namespace harthwick::smithing {

namespace {
// Scans from the front and returns the address of the first match inside the table itself, or
// null. Callers may therefore compare or subtract these pointers, as shopIndex does.
template <typename Table, typename Id>
auto findById(const Table& table, std::string_view id, Id idOf) -> decltype(&table[0]) {
  for (const auto& entry : table)
    if (idOf(entry) == id) return &entry;
  return nullptr;
}
}  // namespace

const BlastFurnaceBar* blastFurnaceBarById(std::string_view id) {
  return findById(BLAST_FURNACE_BARS, id, [](const BlastFurnaceBar& b) { return b.id; });
}

std::optional<Metal> metalById(std::string_view id) {
  for (Metal m : METALS)
    if (metalId(m) == id) return m;
  return std::nullopt;
}

const Alloy* alloyById(std::string_view id) {
  return findById(ALLOYS, id, [](const Alloy& a) { return a.id; });
}

std::optional<Unlock> unlockById(std::string_view id) {
  for (const auto& info : UNLOCKS)
    if (info.id == id) return info.unlock;
  return std::nullopt;
}

std::optional<std::size_t> bandIndexByKey(std::string_view key) {
  for (std::size_t i = 0; i < BAND_KEYS.size(); ++i)
    if (BAND_KEYS[i] == key) return i;
  return std::nullopt;
}

const FoundryShop* shopById(std::string_view id) {
  return findById(FOUNDRY_SHOPS, id, [](const FoundryShop& s) { return s.id; });
}

int shopIndex(std::string_view id) {
  const FoundryShop* shop = shopById(id);
  // The pointer lies inside FOUNDRY_SHOPS, so its distance from the start is the index.
  return shop ? static_cast<int>(shop - FOUNDRY_SHOPS.data()) : -1;
}

const FoundryItem* foundryItemById(std::string_view id) {
  return findById(FOUNDRY_ITEMS, id, [](const FoundryItem& i) { return i.id; });
}

const FoundryShop* shopOf(const FoundryItem& item) {
  // Built on the first call and kept, so later calls for table items need no search by id.
  static const auto shops = [] {
    std::array<const FoundryShop*, FOUNDRY_ITEMS.size()> byItem{};
    for (const auto& each : FOUNDRY_ITEMS) byItem[itemIndex(each)] = shopById(each.shopId);
    return byItem;
  }();
  const std::size_t at = itemIndex(item);
  // An item whose index falls outside the table is looked up by its own shop id instead.
  return at < shops.size() ? shops[at] : shopById(item.shopId);
}

std::span<const FoundryItem* const> foundryItemsByShop(std::string_view shopId) {
  // The lists are static because the returned spans point into them. Items keep their order from
  // FOUNDRY_ITEMS.
  static const auto byShop = [] {
    std::array<std::vector<const FoundryItem*>, FOUNDRY_SHOPS.size()> lists;
    for (const auto& item : FOUNDRY_ITEMS) {
      const int at = shopIndex(item.shopId);
      // An item with an unknown shop id goes into no list.
      if (at >= 0) lists[static_cast<std::size_t>(at)].push_back(&item);
    }
    return lists;
  }();
  const int at = shopIndex(shopId);
  // An unknown shop gives an empty span, the same answer as a shop with no items.
  if (at < 0) return {};
  return byShop[static_cast<std::size_t>(at)];
}

}  // namespace harthwick::smithing
