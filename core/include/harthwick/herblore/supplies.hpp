// What potions need besides a herb: the secondaries and the bases other than a
// vial of water, the bank items that count toward each, and the unfinished
// potions already made with such a base.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

#include "harthwick/herblore/data.hpp"

namespace harthwick::herblore {

// A supply is one secondary category (SECONDARY_CATEGORIES order) or one base,
// the two bases after the 25 categories. Vials of water are taken as unlimited.
inline constexpr std::size_t SECONDARY_COUNT = SECONDARY_CATEGORIES.size();

struct PotionBase {
  std::string_view key;   // the supply name: "coconut milk"
  std::string_view name;  // the bank item: "Coconut milk"
  int itemId;
};

inline constexpr std::array<PotionBase, 2> POTION_BASES = {{
    {"coconut milk", "Coconut milk", 5935},
    {"vial of blood", "Vial of blood", 22446},
}};

inline constexpr std::size_t SUPPLY_COUNT = SECONDARY_COUNT + POTION_BASES.size();

// The supply's name: the secondary category, or the base's key.
std::string_view supplyKey(std::size_t supply);

// Bank items that count toward a supply: each banked item gives `each` of it
// (Eye of newt pack: 100 eyes of newt; Unicorn horn: one unicorn horn dust).
struct SupplyItem {
  int itemId;
  std::string_view name;
  std::string_view supply;
  double each = 1;
};

inline constexpr std::array<SupplyItem, 36> SUPPLY_ITEMS = {{
    {221, "Eye of newt", "eye of newt"},
    {12859, "Eye of newt pack", "eye of newt", 100},
    {235, "Unicorn horn dust", "unicorn horn dust"},
    {237, "Unicorn horn", "unicorn horn dust"},
    {225, "Limpwurt root", "limpwurt root"},
    {592, "Ashes", "ashes"},
    {21622, "Volcanic ash", "volcanic ash"},
    {223, "Red spiders' eggs", "red spiders' eggs"},
    {1975, "Chocolate dust", "chocolate dust"},
    {1973, "Chocolate bar", "chocolate dust"},
    {239, "White berries", "white berries"},
    {2152, "Toad's legs", "toad's legs"},
    {2150, "Swamp toad", "toad's legs"},
    {9736, "Goat horn dust", "goat horn dust"},
    {9735, "Desert goat horn", "goat horn dust"},
    {231, "Snape grass", "snape grass"},
    {26569, "Pharmakos berries", "pharmakos berries"},
    {2970, "Mort myre fungus", "mort myre fungus"},
    {10111, "Kebbit teeth dust", "kebbit teeth dust"},
    {10109, "Kebbit teeth", "kebbit teeth dust"},
    {29993, "Aldarium", "aldarium"},
    {241, "Dragon scale dust", "dragon scale dust"},
    {243, "Blue dragon scale", "dragon scale dust"},
    {6049, "Yew roots", "yew roots"},
    {245, "Wine of zamorak", "wine of zamorak"},
    {3138, "Potato cactus", "potato cactus"},
    {247, "Jangerberries", "jangerberries"},
    {6051, "Magic roots", "magic roots"},
    {6693, "Crushed nest", "crushed nest"},
    {5075, "Bird nest (empty)", "crushed nest"},
    {30800, "Demonic tallow", "demonic tallow"},
    {26368, "Nihil dust", "nihil dust"},
    {26231, "Nihil shard", "nihil dust"},
    {27272, "Lily of the sands", "lily of the sands"},
    {5935, "Coconut milk", "coconut milk"},
    {22446, "Vial of blood", "vial of blood"},
}};

// The supply an item id counts toward and how much one item gives; nullopt for other ids.
struct SupplyCount {
  std::size_t supply;
  double each;
};
std::optional<SupplyCount> supplyOfItem(double itemId);

// Index of a potion's secondary, and of its base (nullopt for a vial of water).
std::size_t secondaryOf(const Potion& potion);
std::optional<std::size_t> baseOf(const Potion& potion);

// Banked amount of every supply, indexed like supplyKey.
using SupplyStock = std::array<double, SUPPLY_COUNT>;

// Unfinished potions made with a base other than a vial of water: each becomes
// only one of its own potions and needs nothing but the secondary.
struct BaseUnfItem {
  int itemId;
  std::string_view name;
  std::string_view herbId;
  std::array<std::string_view, 2> potionIds;  // the second empty when there is one
};

inline constexpr std::array<BaseUnfItem, 3> BASE_UNF_ITEMS = {{
    {5942, "Antidote+ (unf)", "toadflax", {"antidote-plus", ""}},
    {5951, "Antidote++ (unf)", "irit", {"antidote-plus-plus", ""}},
    {22443, "Cadantine blood potion (unf)", "cadantine", {"bastion-potion", "battlemage-potion"}},
}};

// The herb's base-made unfinished potion, or nullptr (at most one per herb).
const BaseUnfItem* baseUnfItemOf(const Herb& herb);
bool makesPotion(const BaseUnfItem& item, const Potion& potion);

}  // namespace harthwick::herblore
