// Herblore game data: herbs, potions, compost tiers and the Mastering Mixology
// reward recipes. Table order is the display order and breaks ties.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace harthwick::herblore {

// Constant tables describe herbs, potions, compost and reward recipes, and are linked by string
// ids and by array position. A potion names its herb through herbId; herbOf follows that link
// forwards and potionsByHerb follows it backwards. Enumerators index parallel arrays of keys,
// labels and lives, so an enum and its arrays have to change together. herbIndex and potionIndex
// turn a reference into a table position, which works only for elements of the tables themselves.
// The tables are constexpr, so no set-up has to run before they are read.
enum class PasteColour { Mox, Aga, Lye };

// Indexed by PasteColour: Lye has value 2, so "lye" has to stay third.
inline constexpr std::array<std::string_view, 3> PASTE_COLOUR_KEYS = {"mox", "aga", "lye"};

constexpr std::string_view pasteColourKey(PasteColour colour) {
  // The array access is unchecked, so the colour has to be one of the three enumerators.
  return PASTE_COLOUR_KEYS[static_cast<std::size_t>(colour)];
}

// Rows of HERBS fill these fields by position. Many neighbours are plain ints, so two swapped
// values would still compile.
struct Herb {
  std::string_view id;
  std::string_view name;
  int seedId;
  int grimyId;
  int cleanId;
  int unfPotionId;
  int cleanLevel;
  double cleanXp;
  int ctsLow;   // chance-to-save scale at Farming 1
  // Every row has 80 here, so herbs differ on this scale only through ctsLow.
  int ctsHigh;  // chance-to-save scale at Farming 99
  PasteColour paste;
  // Units of the herb's own colour. One Ranarr weed gives 26 lye, so the 30 lye of Liplack liquor
  // takes about 1.15 of them; recipe counts may be fractional.
  int pastePerHerb;
  // The default lets a row omit the flag; only huasca sets it.
  bool ctsLowApprox = false;  // data note only; no calculation reads it
};

using enum PasteColour;

// The count is explicit: an extra row fails to compile, but a missing one leaves a zeroed Herb
// with an empty id at the end. Rows ascend by cleanLevel.
inline constexpr std::array<Herb, 15> HERBS = {{
    {"guam", "Guam leaf", 5291, 199, 249, 91, 3, 2.5, 25, 80, Mox, 10},
    {"marrentill", "Marrentill", 5292, 201, 251, 93, 5, 3.8, 28, 80, Mox, 13},
    {"tarromin", "Tarromin", 5293, 203, 253, 95, 11, 5, 31, 80, Mox, 15},
    {"harralander", "Harralander", 5294, 205, 255, 97, 20, 6.3, 36, 80, Mox, 20},
    {"ranarr", "Ranarr weed", 5295, 207, 257, 99, 25, 7.5, 39, 80, Lye, 26},
    {"toadflax", "Toadflax", 5296, 3049, 2998, 3002, 30, 8, 43, 80, Lye, 32},
    {"irit", "Irit leaf", 5297, 209, 259, 101, 40, 8.8, 46, 80, Aga, 30},
    {"avantoe", "Avantoe", 5298, 211, 261, 103, 48, 10, 50, 80, Lye, 30},
    {"kwuarm", "Kwuarm", 5299, 213, 263, 105, 54, 11.3, 54, 80, Lye, 33},
    {"huasca", "Huasca", 30088, 30094, 30097, 30100, 58, 11.8, 58, 80, Aga, 20, true},
    {"snapdragon", "Snapdragon", 5300, 3051, 3000, 3004, 59, 11.8, 57, 80, Lye, 40},
    {"cadantine", "Cadantine", 5301, 215, 265, 107, 65, 12.5, 60, 80, Aga, 34},
    {"lantadyme", "Lantadyme", 5302, 2485, 2481, 2483, 67, 13.1, 64, 80, Aga, 40},
    {"dwarf-weed", "Dwarf weed", 5303, 217, 267, 109, 70, 13.8, 67, 80, Aga, 42},
    {"torstol", "Torstol", 5304, 219, 269, 111, 75, 15, 71, 80, Aga, 44},
}};

inline constexpr std::size_t HERB_COUNT = HERBS.size();

struct Potion {
  std::string_view id;  // potionIdFromName(name)
  std::string_view name;
  int level;
  double xp;
  // Has to equal an id in HERBS. It is plain text, so the compiler does not catch a misspelling.
  std::string_view herbId;
  std::string_view secondary;
  // Potions with the same category compete for one supply: attack-potion and super-attack both use
  // "eye of newt". Each value also has to appear in SECONDARY_CATEGORIES.
  std::string_view secondaryCategory;  // secondary in lower case
  std::string_view questLocked;        // empty when no quest unlocks it
  // Decides which unfinished potions can become this one: a non-empty base excludes those made in
  // a vial of water.
  std::string_view baseNote;           // empty for a vial of water base
  // No row goes past baseNote, so this and the next field keep their defaults throughout the
  // table.
  bool members = true;
  bool allocationEligible = true;

  // Derived from the quest text, so the lock and the quest's name cannot disagree.
  constexpr bool isQuestLocked() const { return !questLocked.empty(); }
};

// Rows ascend by level, not by XP: Goblin potion at 47 gives 55 XP, less than the 100 of Super
// attack at 45. A tie broken by table order therefore goes to the potion with the lower or equal
// level.
inline constexpr std::array<Potion, 35> POTIONS = {{
    {"attack-potion", "Attack potion", 3, 25, "guam", "Eye of newt", "eye of newt", "", ""},
    {"antipoison", "Antipoison", 5, 37.5, "marrentill", "Unicorn horn dust", "unicorn horn dust", "", ""},
    {"strength-potion", "Strength potion", 12, 50, "tarromin", "Limpwurt root", "limpwurt root", "", ""},
    {"serum-207", "Serum 207", 15, 50, "tarromin", "Ashes", "ashes", "Shades of Mort'ton", ""},
    {"compost-potion", "Compost potion", 22, 60, "harralander", "Volcanic ash", "volcanic ash", "", ""},
    {"restore-potion", "Restore potion", 22, 62.5, "harralander", "Red spiders' eggs", "red spiders' eggs", "", ""},
    {"energy-potion", "Energy potion", 26, 67.5, "harralander", "Chocolate dust", "chocolate dust", "", ""},
    {"defence-potion", "Defence potion", 30, 75, "ranarr", "White berries", "white berries", "", ""},
    {"agility-potion", "Agility potion", 34, 80, "toadflax", "Toad's legs", "toad's legs", "", ""},
    {"combat-potion", "Combat potion", 36, 84, "harralander", "Goat horn dust", "goat horn dust", "", ""},
    {"prayer-potion", "Prayer potion", 38, 87.5, "ranarr", "Snape grass", "snape grass", "", ""},
    {"super-attack", "Super attack", 45, 100, "irit", "Eye of newt", "eye of newt", "", ""},
    {"goblin-potion", "Goblin potion", 47, 55, "toadflax", "Pharmakos berries", "pharmakos berries",
     "Land of the Goblins", ""},
    {"superantipoison", "Superantipoison", 48, 106.3, "irit", "Unicorn horn dust", "unicorn horn dust", "", ""},
    {"fishing-potion", "Fishing potion", 50, 112.5, "avantoe", "Snape grass", "snape grass", "", ""},
    {"super-energy", "Super energy", 52, 117.5, "avantoe", "Mort myre fungus", "mort myre fungus", "", ""},
    {"hunter-potion", "Hunter potion", 53, 120, "avantoe", "Kebbit teeth dust", "kebbit teeth dust", "", ""},
    {"goading-potion", "Goading potion", 54, 132, "harralander", "Aldarium", "aldarium", "", ""},
    {"super-strength", "Super strength", 55, 125, "kwuarm", "Limpwurt root", "limpwurt root", "", ""},
    {"prayer-regeneration-potion", "Prayer regeneration potion", 58, 132, "huasca", "Aldarium", "aldarium", "", ""},
    {"weapon-poison", "Weapon poison", 60, 137.5, "kwuarm", "Dragon scale dust", "dragon scale dust", "", ""},
    {"super-restore", "Super restore", 63, 142.5, "snapdragon", "Red spiders' eggs", "red spiders' eggs", "", ""},
    {"super-defence", "Super defence", 66, 150, "cadantine", "White berries", "white berries", "", ""},
    {"antidote-plus", "Antidote+", 68, 155, "toadflax", "Yew roots", "yew roots", "", "coconut milk base"},
    {"antifire-potion", "Antifire potion", 69, 157.5, "lantadyme", "Dragon scale dust", "dragon scale dust", "", ""},
    {"ranging-potion", "Ranging potion", 72, 162.5, "dwarf-weed", "Wine of zamorak", "wine of zamorak", "", ""},
    {"magic-potion", "Magic potion", 76, 172.5, "lantadyme", "Potato cactus", "potato cactus", "", ""},
    {"zamorak-brew", "Zamorak brew", 78, 175, "torstol", "Jangerberries", "jangerberries", "", ""},
    {"antidote-plus-plus", "Antidote++", 79, 177.5, "irit", "Magic roots", "magic roots", "", "coconut milk base"},
    {"bastion-potion", "Bastion potion", 80, 155, "cadantine", "Wine of zamorak", "wine of zamorak", "",
     "vial of blood base"},
    {"battlemage-potion", "Battlemage potion", 80, 155, "cadantine", "Potato cactus", "potato cactus", "",
     "vial of blood base"},
    {"saradomin-brew", "Saradomin brew", 81, 180, "toadflax", "Crushed nest", "crushed nest", "", ""},
    {"surge-potion", "Surge potion", 81, 185, "torstol", "Demonic tallow", "demonic tallow", "", ""},
    {"ancient-brew", "Ancient brew", 85, 190, "dwarf-weed", "Nihil dust", "nihil dust", "", ""},
    {"menaphite-remedy", "Menaphite remedy", 88, 200, "dwarf-weed", "Lily of the sands", "lily of the sands", "", ""},
}};

inline constexpr std::size_t POTION_COUNT = POTIONS.size();

// The distinct secondary categories, ascending by character code.
inline constexpr std::array<std::string_view, 25> SECONDARY_CATEGORIES = {
    "aldarium",          "ashes",         "chocolate dust",    "crushed nest",     "demonic tallow",
    "dragon scale dust", "eye of newt",   "goat horn dust",    "jangerberries",    "kebbit teeth dust",
    "lily of the sands", "limpwurt root", "magic roots",       "mort myre fungus", "nihil dust",
    "pharmakos berries", "potato cactus", "red spiders' eggs", "snape grass",      "toad's legs",
    "unicorn horn dust", "volcanic ash",  "white berries",     "wine of zamorak",  "yew roots",
};

// The values index COMPOST_KEYS, COMPOST_LABELS and COMPOST_LIVES, so a new tier needs an entry at
// the same position in all three.
enum class Compost { None, Plain, Super, Ultra, Bottomless };

// Indexed by Compost, in the order the compost choice lists them.
inline constexpr std::array<std::string_view, 5> COMPOST_KEYS = {"none", "compost", "supercompost", "ultracompost",
                                                                 "bottomless"};
inline constexpr std::array<std::string_view, 5> COMPOST_LABELS = {"No compost", "Compost", "Supercompost",
                                                                   "Ultracompost", "Bottomless (ultra)"};
// Harvest lives by tier. Expected yield is lives / (1 - chance to save), so at a chance of 0.5 no
// compost gives 3 / 0.5 = 6 herbs and ultracompost gives 12. Bottomless matches Ultra.
inline constexpr std::array<int, 5> COMPOST_LIVES = {3, 4, 5, 6, 6};

constexpr std::size_t compostIndex(Compost compost) { return static_cast<std::size_t>(compost); }
// None is a real choice with its own key, "none", so an unmatched key needs the empty optional to
// be told apart from it.
std::optional<Compost> compostFromKey(std::string_view key);

// Mastering Mixology.
inline constexpr double MIXOLOGY_MIN_LEVEL = 60;
inline constexpr double REFINING_XP_PER_HERB = 6;
// Added to a recipe's own XP when mixes are valued: one Mammoth-might mix counts as 190 + 14 =
// 204.
inline constexpr double SPEEDUP_XP_PER_POTION = 14;

struct PasteItemIds {
  int mox;
  int aga;
  int lye;
};
inline constexpr PasteItemIds PASTE_ITEM_IDS = {30005, 30007, 30009};

// Paste used by one potion. Each recipe's three amounts add up to 30, so recipes compete on
// colour, level and XP rather than on total paste.
struct PasteCost {
  int mox;
  int aga;
  int lye;
};

struct RewardRecipe {
  std::string_view id;
  std::string_view name;
  PasteCost cost;
  int level;
  double xp;
};

// Each letter of an id stands for 10 units of a colour: "MMA" is 20 mox and 10 aga. The lowest
// level equals MIXOLOGY_MIN_LEVEL, so at least one recipe is open once Mixology is.
inline constexpr std::array<RewardRecipe, 10> REWARD_RECIPES = {{
    {"MMM", "Mammoth-might mix", {30, 0, 0}, 60, 190},
    {"AAA", "Alco-augmentator", {0, 30, 0}, 60, 190},
    {"LLL", "Liplack liquor", {0, 0, 30}, 60, 190},
    {"MMA", "Mystic mana amalgam", {20, 10, 0}, 63, 215},
    {"MML", "Marley's moonlight", {20, 0, 10}, 66, 240},
    {"AAM", "Azure aura mix", {10, 20, 0}, 69, 265},
    {"ALA", "Aqualux amalgam", {0, 20, 10}, 72, 290},
    {"MLL", "Megalite liquid", {10, 0, 20}, 75, 315},
    {"ALL", "Anti-leech lotion", {0, 10, 20}, 78, 340},
    {"MAL", "Mixalot", {10, 10, 10}, 81, 365},
}};

// Lookups. HERB_BY_ID: the herb with this id, or nullptr.
const Herb* herbById(std::string_view id);
const Potion* potionById(std::string_view id);
const RewardRecipe* recipeById(std::string_view id);

// Pointer subtraction is defined only within one array, so pass a reference into HERBS, never a
// copied Herb. Ranarr weed, the fifth row, gives 4.
constexpr std::size_t herbIndex(const Herb& herb) { return static_cast<std::size_t>(&herb - HERBS.data()); }
// The same rule holds for POTIONS: loop by reference, since a by-value loop variable lies outside
// the table. Prayer potion gives 10.
constexpr std::size_t potionIndex(const Potion& potion) { return static_cast<std::size_t>(&potion - POTIONS.data()); }

// POTIONS_BY_HERB: the herb's potions in table order; empty for an unknown id.
std::span<const Potion* const> potionsByHerb(std::string_view herbId);
// The span holds pointers because a herb's potions are not adjacent in POTIONS: ranarr has Defence
// potion at index 7 and Prayer potion at 10.
std::span<const Potion* const> potionsByHerb(const Herb& herb);
// A reference cannot report a missing herb, so this relies on every potion's herbId naming a row
// of HERBS.
const Herb& herbOf(const Potion& potion);

// Lower-case; "+" becomes " plus "; runs of other than a-z/0-9 become one "-";
// one leading and one trailing "-" removed. "Antidote+" gives "antidote-plus".
std::string potionIdFromName(std::string_view name);

// The lookup maps, by their table names: HERB_BY_ID.find("ranarr"), POTIONS_BY_HERB.find("ranarr").
struct HerbByIdMap {
  // Unlike a standard map's find, this returns the herb pointer itself, so test it against
  // nullptr, not an end iterator.
  const Herb* find(std::string_view id) const { return herbById(id); }
};
struct PotionsByHerbMap {
  // An unknown id gives an empty span, so callers can loop over the result without a null check.
  std::span<const Potion* const> find(std::string_view herbId) const { return potionsByHerb(herbId); }
};
inline constexpr HerbByIdMap HERB_BY_ID{};
inline constexpr PotionsByHerbMap POTIONS_BY_HERB{};

// Ids of every potion that no quest locks, in table order.
std::vector<std::string_view> defaultEnabledPotionIds();

}  // namespace harthwick::herblore
