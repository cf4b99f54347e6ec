// Giants' Foundry shops and the meltable items they sell.
#pragma once

#include <array>
#include <span>
#include <string_view>
#include <vector>

#include "harthwick/smithing/foundry_data.hpp"

namespace harthwick::smithing {

// Two compile-time tables hold the data: one row for each shop, and one row for each item that a
// shop sells. They are joined only by text, since an item's `shopId` repeats the `id` of its shop.
// The lookups declared after the tables walk that link both ways, from an item to its shop and
// from a shop id to its items, and also turn an id into a record or a table position. Position
// carries meaning in both tables, so moving a row can change which shop or item wins a tie. The
// text fields are views, here over string literals, so rows own no text.
struct BankAccess {
  // A plain char, so the compiler accepts any letter, and a lower-case 'c' would not compare equal
  // to 'C'. In the table only Gaius and Scavvo's carry 'C'.
  char tier;  // S, A, B or C; only C matters: usable only with tier-C shops included
  // Free text for display, not a bank's name to match on. It mixes distance with advice, and
  // Gaius' entry starts by saying that the town has no bank at all.
  std::string_view nearestBank;
  // Free text that may list several routes, and for Cam Torum it also holds a warning about
  // leaving. The arrows are not ASCII: in UTF-8 each takes three bytes, so `size()` is larger than
  // the number of characters shown, which matters when text is cut or padded.
  std::string_view teleportNote;
};

// Rows fill this aggregate by position, so the field order here must match the order used in
// FOUNDRY_SHOPS. The first three fields share one type: swapping two of them would still compile,
// but would put a location where an id is expected and break the link from the items.
struct FoundryShop {
  // The key that items repeat in `shopId`, and also the first part of their own ids. It must stay
  // unique and match exactly: renaming "louies" means changing the `shopId` of its five items as
  // well, or they no longer lead to a shop.
  std::string_view id;
  std::string_view name;
  // Not a key, because shops share places: three rows say "Al Kharid" and three say "Keldagrim".
  // Grouping by this text merges those shops.
  std::string_view location;
  // An empty set means there is nothing to hold, so the shop is open to everyone as far as unlocks
  // go. Vigr's lists Members and GiantDwarf, so holding Members alone is not enough.
  UnlockSet requirements;  // all must be held
  // Held by value, which is why each row has an inner pair of braces. Its tier is a condition
  // separate from `requirements`: Gaius' needs the Members unlock and, being tier C, also needs
  // tier-C shops to be included.
  BankAccess bankAccess;
};

// Order matters: the earlier of two equally good shops wins, and shopping lists follow it.
inline constexpr std::array<FoundryShop, 18> FOUNDRY_SHOPS{{
    {"louies",
     "Louie's Armoured Legs Bazaar",
     "Al Kharid",
     {},
     {'A', "Al Kharid bank (short walk)", "Amulet of glory → Al Kharid"}},
    {"ranaels",
     "Ranael's Super Skirt Store",
     "Al Kharid",
     {},
     {'A', "Al Kharid bank (short walk)", "Amulet of glory → Al Kharid"}},
    {"zekes",
     "Zeke's Superior Scimitars",
     "Al Kharid",
     {},
     {'S', "Al Kharid bank (adjacent, just north-east of the bank)",
      "Amulet of glory → Al Kharid; fairy ring to bank; Ring of dueling → Emir's Arena"}},
    {"gaius",
     "Gaius' Two Handed Shop",
     "Taverley",
     {Unlock::Members},
     {'C', "No bank in Taverley; nearest is Burthorpe (long walk) or a POH bank chest with a Taverley house",
      "Taverley teleport tab → house portal; POH"}},
    {"horviks", "Horvik's Armour Shop", "Varrock", {}, {'A', "Varrock east bank (short walk)", "Varrock Teleport"}},
    {"scavvos",
     "Scavvo's Rune Store",
     "Champions' Guild",
     {Unlock::Qp32},
     {'C', "No bank nearby; Varrock west bank / Grand Exchange (long walk)",
      "Combat bracelet → guild door (very fast in)"}},
    {"waynes", "Wayne's Chains", "Falador", {}, {'B', "Falador east or west bank (moderate walk)", "Falador Teleport"}},
    {"cassies",
     "Cassie's Shield Shop",
     "Falador",
     {},
     {'B', "Falador west bank (short walk)", "Falador Teleport; Ring of wealth → park"}},
    {"brians",
     "Brian's Battleaxe Bazaar",
     "Port Sarim",
     {},
     {'B', "Deposit box on the pier (by the Entrana ferry), fine for buy-and-dump; full bank = Draynor",
      "Amulet of glory → Draynor; POH Rimmington portal"}},
    {"peksas",
     "Peksa's Helmet Shop",
     "Barbarian Village",
     {},
     {'A', "Edgeville bank (short walk north)", "Amulet of glory → Edgeville; skull sceptre"}},
    {"oziach",
     "Oziach's Armour",
     "Edgeville",
     {Unlock::Ds1},
     {'S', "Edgeville bank (a few buildings south)", "Amulet of glory → Edgeville bank directly"}},
    {"vigrs",
     "Vigr's Warhammers",
     "Keldagrim",
     {Unlock::Members, Unlock::GiantDwarf},
     {'A', "Keldagrim west bank (short walk)", "Minigame teleport → Blast Furnace, walk up"}},
    {"quality-weapons",
     "Quality Weapons Shop",
     "Keldagrim",
     {Unlock::Members, Unlock::GiantDwarf},
     {'A', "Keldagrim west bank (short walk)", "Minigame teleport → Blast Furnace, walk up"}},
    {"quality-armour",
     "Quality Armour Shop",
     "Keldagrim",
     {Unlock::Members, Unlock::GiantDwarf},
     {'A', "Keldagrim west bank (short walk)", "Minigame teleport → Blast Furnace, walk up"}},
    {"warriors-guild",
     "Warrior Guild Armoury",
     "Warriors' Guild, Burthorpe",
     {Unlock::Members, Unlock::WarriorsGuild},
     {'S', "Bank inside the guild (ground floor; armoury one floor up)",
      "Combat bracelet / Strength cape → guild door"}},
    {"aneirins",
     "Aneirin's Armour",
     "Prifddinas",
     {Unlock::Members, Unlock::Sote},
     {'A', "Prifddinas south bank (Cadarn, short run)", "Teleport crystal → city centre"}},
    {"fortis",
     "Fortis Blacksmith",
     "Civitas illa Fortis",
     {Unlock::Members, Unlock::Cots},
     {'A', "City banks west and east of the bazaar (short walk)",
      "Civitas illa Fortis Teleport (54 Magic, after Twilight's Promise); quetzal"}},
    {"cam-torum",
     "Cam Torum Blacksmith",
     "Cam Torum",
     {Unlock::Members, Unlock::Cots},
     {'A', "Cam Torum bank, north-east of the market (short walk)",
      "Calcified moth (direct); quetzal + run. Cannot home/minigame teleport OUT of Cam Torum"}},
}};

// One shop's offer of a product, not the product itself. The same product has a row for each shop
// that sells it, with that shop's own stock, restock time and price: a mithril chainbody is 1950
// gp at Horvik's and 2535 gp at the Quality Armour Shop. Rows are filled by position, and the last
// three fields are all ints, so swapping stock with restock time would compile without complaint.
struct FoundryItem {
  // Shop id, metal and kind joined by hyphens: "louies-bronze-platelegs", "gaius-bronze-2h".
  std::string_view id;
  // Not unique across the table: "Iron platelegs" appears for Louie's, Horvik's and Fortis. Use
  // `id` to tell offers apart.
  std::string_view name;
  // The metal is also spelt out in `id` and `name`, and nothing checks that the three agree, so an
  // edit to one has to be made in all of them.
  Metal metal;
  // The yield to use when comparing offers, since prices are per item. Louie's bronze platelegs
  // cost 80 gp for 2 bars, or 40 gp a bar, while Zeke's bronze scimitar costs 32 gp for 1 bar and
  // is the cheaper metal. No row holds 0, so dividing by it is defined; a new row must keep to
  // that.
  int foundryBars;   // bars it melts into: 1, 2 or 4
  // In every row this is one more than `foundryBars` (1 and 2, 2 and 3, 4 and 5). Using it as the
  // yield by mistake would count a platebody as 5 bars instead of 4.
  int smithingBars;  // bars it takes to smith; reference only
  // Must equal the `id` of a FoundryShop letter for letter; a typo still compiles and only shows
  // up when the shop is looked up. It is kept as its own field because it can't be split off the
  // item id at the first hyphen: "quality-weapons-rune-longsword" belongs to "quality-weapons",
  // not to "quality".
  std::string_view shopId;
  // Counts items, not bars, and runs from 1 to 5 in the table. To get the bars one visit can
  // yield, multiply by `foundryBars`: Louie's 5 bronze platelegs give 5 × 2 = 10 bars, but his
  // single adamant pair gives only 2.
  int stock;  // per world, so the most one visit can buy
  // Whole seconds, from 60 (one minute) to 9000 (two and a half hours). It belongs to the shop's
  // offer rather than to the product: iron platelegs have 240 at Louie's, 120 at Fortis and 60 at
  // Horvik's, so it can't be shared between rows with the same name.
  int restockSeconds;
  // For one whole item, so it has to be divided by `foundryBars` to compare metal: Oziach's rune
  // platebody is 84500 / 4 = 21125 gp a bar, against 32000 for Scavvo's rune longsword, which
  // yields one. Some prices don't divide evenly, such as Vigr's bronze warhammer at 61 gp for 2
  // bars, where int division gives 30 instead of 30.5.
  int basePrice;  // gp per item
};

// Order matters: it breaks ties between equally priced items and orders a shop's lines.
inline constexpr std::array<FoundryItem, 111> FOUNDRY_ITEMS{{
    {"louies-bronze-platelegs", "Bronze platelegs", Metal::Bronze, 2, 3, "louies", 5, 60, 80},
    {"louies-iron-platelegs", "Iron platelegs", Metal::Iron, 2, 3, "louies", 3, 240, 280},
    {"louies-steel-platelegs", "Steel platelegs", Metal::Steel, 2, 3, "louies", 2, 540, 1000},
    {"louies-mithril-platelegs", "Mithril platelegs", Metal::Mithril, 2, 3, "louies", 1, 1200, 2600},
    {"louies-adamant-platelegs", "Adamant platelegs", Metal::Adamant, 2, 3, "louies", 1, 7800, 6400},
    {"ranaels-bronze-plateskirt", "Bronze plateskirt", Metal::Bronze, 2, 3, "ranaels", 5, 60, 80},
    {"ranaels-iron-plateskirt", "Iron plateskirt", Metal::Iron, 2, 3, "ranaels", 3, 240, 280},
    {"ranaels-steel-plateskirt", "Steel plateskirt", Metal::Steel, 2, 3, "ranaels", 2, 540, 1000},
    {"ranaels-mithril-plateskirt", "Mithril plateskirt", Metal::Mithril, 2, 3, "ranaels", 1, 1200, 2600},
    {"ranaels-adamant-plateskirt", "Adamant plateskirt", Metal::Adamant, 2, 3, "ranaels", 1, 7800, 6400},
    {"zekes-bronze-scimitar", "Bronze scimitar", Metal::Bronze, 1, 2, "zekes", 5, 60, 32},
    {"zekes-iron-scimitar", "Iron scimitar", Metal::Iron, 1, 2, "zekes", 3, 120, 112},
    {"zekes-steel-scimitar", "Steel scimitar", Metal::Steel, 1, 2, "zekes", 2, 360, 400},
    {"zekes-mithril-scimitar", "Mithril scimitar", Metal::Mithril, 1, 2, "zekes", 1, 2400, 1040},
    {"gaius-bronze-2h", "Bronze 2h sword", Metal::Bronze, 2, 3, "gaius", 4, 120, 80},
    {"gaius-iron-2h", "Iron 2h sword", Metal::Iron, 2, 3, "gaius", 3, 180, 280},
    {"gaius-steel-2h", "Steel 2h sword", Metal::Steel, 2, 3, "gaius", 2, 300, 1000},
    {"gaius-mithril-2h", "Mithril 2h sword", Metal::Mithril, 2, 3, "gaius", 1, 600, 2600},
    {"gaius-adamant-2h", "Adamant 2h sword", Metal::Adamant, 2, 3, "gaius", 1, 9000, 6400},
    {"horviks-bronze-chainbody", "Bronze chainbody", Metal::Bronze, 2, 3, "horviks", 5, 60, 60},
    {"horviks-iron-chainbody", "Iron chainbody", Metal::Iron, 2, 3, "horviks", 3, 120, 210},
    {"horviks-steel-chainbody", "Steel chainbody", Metal::Steel, 2, 3, "horviks", 3, 240, 750},
    {"horviks-mithril-chainbody", "Mithril chainbody", Metal::Mithril, 2, 3, "horviks", 1, 1800, 1950},
    {"horviks-bronze-platebody", "Bronze platebody", Metal::Bronze, 4, 5, "horviks", 3, 60, 160},
    {"horviks-iron-platebody", "Iron platebody", Metal::Iron, 4, 5, "horviks", 1, 120, 560},
    {"horviks-steel-platebody", "Steel platebody", Metal::Steel, 4, 5, "horviks", 1, 240, 2000},
    {"horviks-mithril-platebody", "Mithril platebody", Metal::Mithril, 4, 5, "horviks", 1, 1800, 5200},
    {"horviks-iron-platelegs", "Iron platelegs", Metal::Iron, 2, 3, "horviks", 1, 60, 280},
    {"scavvos-rune-plateskirt", "Rune plateskirt", Metal::Rune, 2, 3, "scavvos", 1, 7200, 64000},
    {"scavvos-rune-platelegs", "Rune platelegs", Metal::Rune, 2, 3, "scavvos", 1, 6900, 64000},
    {"scavvos-rune-chainbody", "Rune chainbody", Metal::Rune, 2, 3, "scavvos", 1, 9000, 50000},
    {"scavvos-rune-longsword", "Rune longsword", Metal::Rune, 1, 2, "scavvos", 1, 8400, 32000},
    {"waynes-bronze-chainbody", "Bronze chainbody", Metal::Bronze, 2, 3, "waynes", 3, 120, 60},
    {"waynes-iron-chainbody", "Iron chainbody", Metal::Iron, 2, 3, "waynes", 2, 180, 210},
    {"waynes-steel-chainbody", "Steel chainbody", Metal::Steel, 2, 3, "waynes", 1, 1200, 750},
    {"waynes-mithril-chainbody", "Mithril chainbody", Metal::Mithril, 2, 3, "waynes", 1, 2100, 1950},
    {"waynes-adamant-chainbody", "Adamant chainbody", Metal::Adamant, 2, 3, "waynes", 1, 5400, 4800},
    {"cassies-bronze-square-shield", "Bronze square shield", Metal::Bronze, 1, 2, "cassies", 3, 60, 48},
    {"cassies-bronze-kiteshield", "Bronze kiteshield", Metal::Bronze, 2, 3, "cassies", 3, 180, 68},
    {"cassies-iron-square-shield", "Iron square shield", Metal::Iron, 1, 2, "cassies", 2, 240, 168},
    {"brians-bronze-battleaxe", "Bronze battleaxe", Metal::Bronze, 2, 3, "brians", 4, 120, 52},
    {"brians-iron-battleaxe", "Iron battleaxe", Metal::Iron, 2, 3, "brians", 3, 180, 182},
    {"brians-steel-battleaxe", "Steel battleaxe", Metal::Steel, 2, 3, "brians", 2, 300, 650},
    {"brians-mithril-battleaxe", "Mithril battleaxe", Metal::Mithril, 2, 3, "brians", 1, 600, 1690},
    {"brians-adamant-battleaxe", "Adamant battleaxe", Metal::Adamant, 2, 3, "brians", 1, 9000, 4160},
    {"peksas-bronze-full-helm", "Bronze full helm", Metal::Bronze, 1, 2, "peksas", 4, 60, 44},
    {"peksas-iron-full-helm", "Iron full helm", Metal::Iron, 1, 2, "peksas", 3, 120, 154},
    {"peksas-steel-full-helm", "Steel full helm", Metal::Steel, 1, 2, "peksas", 2, 240, 550},
    {"peksas-mithril-full-helm", "Mithril full helm", Metal::Mithril, 1, 2, "peksas", 1, 1800, 1430},
    {"peksas-adamant-full-helm", "Adamant full helm", Metal::Adamant, 1, 2, "peksas", 1, 7200, 3520},
    {"oziach-rune-platebody", "Rune platebody", Metal::Rune, 4, 5, "oziach", 2, 300, 84500},
    {"vigrs-bronze-warhammer", "Bronze warhammer", Metal::Bronze, 2, 3, "vigrs", 5, 60, 61},
    {"vigrs-iron-warhammer", "Iron warhammer", Metal::Iron, 2, 3, "vigrs", 4, 120, 224},
    {"vigrs-steel-warhammer", "Steel warhammer", Metal::Steel, 2, 3, "vigrs", 3, 240, 832},
    {"vigrs-mithril-warhammer", "Mithril warhammer", Metal::Mithril, 2, 3, "vigrs", 2, 480, 2158},
    {"vigrs-adamant-warhammer", "Adamant warhammer", Metal::Adamant, 2, 3, "vigrs", 1, 600, 5356},
    {"quality-weapons-mithril-battleaxe", "Mithril battleaxe", Metal::Mithril, 2, 3, "quality-weapons", 1, 1800, 2197},
    {"quality-weapons-rune-longsword", "Rune longsword", Metal::Rune, 1, 2, "quality-weapons", 1, 2400, 41600},
    {"quality-armour-steel-chainbody", "Steel chainbody", Metal::Steel, 2, 3, "quality-armour", 3, 240, 975},
    {"quality-armour-mithril-chainbody", "Mithril chainbody", Metal::Mithril, 2, 3, "quality-armour", 1, 1800, 2535},
    {"quality-armour-adamant-chainbody", "Adamant chainbody", Metal::Adamant, 2, 3, "quality-armour", 1, 5400, 6240},
    {"warriors-guild-mithril-2h", "Mithril 2h sword", Metal::Mithril, 2, 3, "warriors-guild", 1, 600, 3120},
    {"warriors-guild-adamant-2h", "Adamant 2h sword", Metal::Adamant, 2, 3, "warriors-guild", 1, 9000, 7680},
    {"warriors-guild-adamant-longsword", "Adamant longsword", Metal::Adamant, 1, 2, "warriors-guild", 1, 7200, 3840},
    {"aneirins-mithril-platebody", "Mithril platebody", Metal::Mithril, 4, 5, "aneirins", 4, 180, 5200},
    {"aneirins-mithril-platelegs", "Mithril platelegs", Metal::Mithril, 2, 3, "aneirins", 4, 180, 2600},
    {"aneirins-mithril-plateskirt", "Mithril plateskirt", Metal::Mithril, 2, 3, "aneirins", 4, 180, 2600},
    {"aneirins-mithril-full-helm", "Mithril full helm", Metal::Mithril, 1, 2, "aneirins", 4, 180, 1430},
    {"aneirins-adamant-platebody", "Adamant platebody", Metal::Adamant, 4, 5, "aneirins", 3, 240, 16640},
    {"aneirins-adamant-platelegs", "Adamant platelegs", Metal::Adamant, 2, 3, "aneirins", 3, 240, 6400},
    {"aneirins-adamant-plateskirt", "Adamant plateskirt", Metal::Adamant, 2, 3, "aneirins", 3, 240, 6400},
    {"aneirins-adamant-full-helm", "Adamant full helm", Metal::Adamant, 1, 2, "aneirins", 3, 240, 3520},
    {"aneirins-rune-chainbody", "Rune chainbody", Metal::Rune, 2, 3, "aneirins", 1, 9000, 50000},
    {"aneirins-rune-platelegs", "Rune platelegs", Metal::Rune, 2, 3, "aneirins", 1, 9000, 64000},
    {"aneirins-rune-plateskirt", "Rune plateskirt", Metal::Rune, 2, 3, "aneirins", 1, 9000, 64000},
    {"aneirins-rune-full-helm", "Rune full helm", Metal::Rune, 1, 2, "aneirins", 1, 9000, 35200},
    {"fortis-bronze-platebody", "Bronze platebody", Metal::Bronze, 4, 5, "fortis", 5, 60, 160},
    {"fortis-iron-platebody", "Iron platebody", Metal::Iron, 4, 5, "fortis", 4, 120, 560},
    {"fortis-steel-platebody", "Steel platebody", Metal::Steel, 4, 5, "fortis", 4, 240, 2000},
    {"fortis-mithril-platebody", "Mithril platebody", Metal::Mithril, 4, 5, "fortis", 3, 1800, 5200},
    {"fortis-adamant-platebody", "Adamant platebody", Metal::Adamant, 4, 5, "fortis", 2, 7200, 16640},
    {"fortis-bronze-platelegs", "Bronze platelegs", Metal::Bronze, 2, 3, "fortis", 5, 60, 80},
    {"fortis-iron-platelegs", "Iron platelegs", Metal::Iron, 2, 3, "fortis", 4, 120, 280},
    {"fortis-steel-platelegs", "Steel platelegs", Metal::Steel, 2, 3, "fortis", 4, 240, 1000},
    {"fortis-mithril-platelegs", "Mithril platelegs", Metal::Mithril, 2, 3, "fortis", 3, 1800, 2600},
    {"fortis-adamant-platelegs", "Adamant platelegs", Metal::Adamant, 2, 3, "fortis", 2, 7200, 6400},
    {"fortis-bronze-plateskirt", "Bronze plateskirt", Metal::Bronze, 2, 3, "fortis", 5, 60, 80},
    {"fortis-iron-plateskirt", "Iron plateskirt", Metal::Iron, 2, 3, "fortis", 4, 120, 280},
    {"fortis-steel-plateskirt", "Steel plateskirt", Metal::Steel, 2, 3, "fortis", 4, 240, 1000},
    {"fortis-mithril-plateskirt", "Mithril plateskirt", Metal::Mithril, 2, 3, "fortis", 3, 1800, 2600},
    {"fortis-adamant-plateskirt", "Adamant plateskirt", Metal::Adamant, 2, 3, "fortis", 2, 7200, 6400},
    {"fortis-bronze-longsword", "Bronze longsword", Metal::Bronze, 1, 2, "fortis", 5, 60, 40},
    {"fortis-iron-longsword", "Iron longsword", Metal::Iron, 1, 2, "fortis", 4, 120, 140},
    {"fortis-steel-longsword", "Steel longsword", Metal::Steel, 1, 2, "fortis", 4, 240, 500},
    {"fortis-mithril-longsword", "Mithril longsword", Metal::Mithril, 1, 2, "fortis", 3, 1800, 1300},
    {"fortis-adamant-longsword", "Adamant longsword", Metal::Adamant, 1, 2, "fortis", 2, 7200, 3200},
    {"fortis-bronze-scimitar", "Bronze scimitar", Metal::Bronze, 1, 2, "fortis", 5, 60, 32},
    {"fortis-iron-scimitar", "Iron scimitar", Metal::Iron, 1, 2, "fortis", 4, 120, 112},
    {"fortis-steel-scimitar", "Steel scimitar", Metal::Steel, 1, 2, "fortis", 4, 240, 400},
    {"fortis-mithril-scimitar", "Mithril scimitar", Metal::Mithril, 1, 2, "fortis", 3, 1800, 1040},
    {"fortis-adamant-scimitar", "Adamant scimitar", Metal::Adamant, 1, 2, "fortis", 2, 7200, 2560},
    {"cam-torum-bronze-warhammer", "Bronze warhammer", Metal::Bronze, 2, 3, "cam-torum", 5, 60, 47},
    {"cam-torum-iron-warhammer", "Iron warhammer", Metal::Iron, 2, 3, "cam-torum", 4, 120, 173},
    {"cam-torum-steel-warhammer", "Steel warhammer", Metal::Steel, 2, 3, "cam-torum", 4, 240, 640},
    {"cam-torum-mithril-warhammer", "Mithril warhammer", Metal::Mithril, 2, 3, "cam-torum", 3, 1800, 1660},
    {"cam-torum-adamant-warhammer", "Adamant warhammer", Metal::Adamant, 2, 3, "cam-torum", 2, 7200, 4120},
    {"cam-torum-bronze-square-shield", "Bronze square shield", Metal::Bronze, 1, 2, "cam-torum", 5, 60, 48},
    {"cam-torum-iron-square-shield", "Iron square shield", Metal::Iron, 1, 2, "cam-torum", 4, 120, 168},
    {"cam-torum-steel-square-shield", "Steel square shield", Metal::Steel, 1, 2, "cam-torum", 4, 240, 600},
    {"cam-torum-mithril-square-shield", "Mithril square shield", Metal::Mithril, 1, 2, "cam-torum", 3, 1800, 1716},
    {"cam-torum-adamant-square-shield", "Adamant square shield", Metal::Adamant, 1, 2, "cam-torum", 2, 7200, 3840},
}};

// SHOP_BY_ID and its position in FOUNDRY_SHOPS (-1 when unknown).
const FoundryShop* shopById(std::string_view id);
// The result is signed so that -1 can mark an unknown id. Test for it before indexing, because -1
// converted to `std::size_t` becomes a huge number far outside the table. Known ids run from 0 for
// "louies" to 17 for "cam-torum", and as the earlier of two equal shops wins, the lower position
// is the one to prefer.
int shopIndex(std::string_view id);
// FOUNDRY_ITEM_BY_ID and the position in FOUNDRY_ITEMS.
const FoundryItem* foundryItemById(std::string_view id);
// Finds the position from the item's address, without searching or comparing ids. The reference
// must therefore be to an element of FOUNDRY_ITEMS itself: a copy, such as the variable of a `for
// (auto item : FOUNDRY_ITEMS)` loop, lies outside the array and makes the subtraction undefined,
// with no -1 to signal it. Because the table is an `inline constexpr` variable, all source files
// share one array and the addresses agree between them.
constexpr std::size_t itemIndex(const FoundryItem& item) {
  // Subtracting pointers counts elements, not bytes. Zeke's bronze scimitar follows five rows for
  // Louie's and five for Ranael's, so it gives 10. For an element of the table the difference lies
  // between 0 and 110, so the cast from the signed difference type loses nothing.
  return static_cast<std::size_t>(&item - FOUNDRY_ITEMS.data());
}
// The shop that sells the item (nullptr if its shop id is unknown).
const FoundryShop* shopOf(const FoundryItem& item);
// FOUNDRY_ITEMS_BY_SHOP: the shop's items in table order (empty for an unknown shop).
std::span<const FoundryItem* const> foundryItemsByShop(std::string_view shopId);

}  // namespace harthwick::smithing
