/*
 * Guards the monster table against unnoticed changes, from the general to the exact. One test
 * compares the boss and superior flags with written-out lists, one checks rules that hold for
 * every row, and one spells out a few rows in full, with their drops turned into text. The last
 * reduces the JSON data file to its size and a hash and compares them with a stored fixture.
 */
#include "harthwick/herblore/monsters.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

using namespace harthwick::herblore;

namespace {

std::string lower(std::string_view text) {
  std::string out(text);
  // The cast to unsigned char is needed because std::tolower is undefined for negative values,
  // which a plain char can hold for non-ASCII bytes.
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// Opened in binary mode so that no line ending is translated, which would change both the size and
// the hash. A file that cannot be opened reads as an empty string, and the fingerprint comparison
// then fails.
std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Writes the drops in table order as "herb kind rate", joined by semicolons. %g keeps six
// significant digits, so comparing these texts checks the order, the kinds and the rates to that
// precision.
std::string describe(const Monster& m) {
  std::string out;
  for (const auto& d : m.drops) {
    char perKill[32];
    std::snprintf(perKill, sizeof perKill, "%g", d.perKill);
    out += (out.empty() ? "" : "; ") + std::string(d.herbId) + " " + std::string(dropKindName(d.kind)) + " " + perKill;
  }
  return out;
}

// Returns a reference to the table's own entry, not a copy; the test of findMonster relies on that
// when it compares addresses. Throws when the name is unknown.
const Monster& byName(std::string_view name) {
  auto it = std::find_if(MONSTERS.begin(), MONSTERS.end(), [&](const Monster& m) { return m.name == name; });
  if (it == MONSTERS.end()) throw std::runtime_error("no monster " + std::string(name));
  return *it;
}

}  // namespace

TEST(Monsters, CountsAndFlags) {
  // A monster on this list without the flag fails, and so does a flagged monster that is not on
  // the list.
  const std::set<std::string_view> bosses = {"Abyssal Sire",
                                             "Alchemical Hydra",
                                             "Arrg",
                                             "Black demon",
                                             "Bryophyta",
                                             "Callisto",
                                             "Cerberus",
                                             "Chaos Elemental",
                                             "Chaos Fanatic",
                                             "Commander Zilyana",
                                             "Corporeal Beast",
                                             "Crazy archaeologist",
                                             "Dagannoth Prime",
                                             "Dagannoth Rex",
                                             "Dagannoth Supreme",
                                             "Deranged archaeologist",
                                             "General Graardor",
                                             "Giant Sea Snake",
                                             "Hespori",
                                             "K'ril Tsutsaroth",
                                             "Kalphite Queen",
                                             "Kraken",
                                             "Kree'arra",
                                             "Phosani's Nightmare",
                                             "Salarin the twisted",
                                             "Sarachnis",
                                             "Scorpia",
                                             "Skotizo",
                                             "The Mimic",
                                             "The Nightmare",
                                             "Thermonuclear smoke devil",
                                             "Venenatis",
                                             "Vet'ion",
                                             "Vorkath",
                                             "Zulrah"};
  const std::set<std::string_view> superiors = {"Abhorrent spectre",
                                                "Basilisk Sentinel",
                                                "Cave abomination",
                                                "Chasm Crawler",
                                                "Choke devil",
                                                "Cockathrice",
                                                "Colossal Hydra",
                                                "Greater abyssal demon",
                                                "Guardian Drake",
                                                "Insatiable Bloodveld",
                                                "King kurask",
                                                "Monstrous basilisk",
                                                "Night beast",
                                                "Nuclear smoke devil",
                                                "Repugnant spectre",
                                                "Screaming banshee",
                                                "Screaming twisted banshee",
                                                "Shadow Wyrm",
                                                "Spiked Turoth"};
  // A set silently drops repeated names, so the sizes show that no name was entered twice above.
  ASSERT_EQ(bosses.size(), 35u);
  ASSERT_EQ(superiors.size(), 19u);

  int farmable = 0;
  for (const auto& m : MONSTERS) {
    EXPECT_EQ(m.isBoss, bosses.count(m.name) == 1) << m.name;
    EXPECT_EQ(m.isSuperior, superiors.count(m.name) == 1) << m.name;
    EXPECT_FALSE(m.isBoss && m.isSuperior) << m.name;
    // Adds 1 for a monster with neither flag. The totals also catch a listed name that the table
    // lacks: 279 - 225 leaves 54 flagged monsters, which is 35 + 19.
    farmable += !m.isBoss && !m.isSuperior;
  }
  EXPECT_EQ(MONSTERS.size(), 279u);
  EXPECT_EQ(farmable, 225);
}

// Walks the table once and checks each row alone and against the row before it. Ids and names must
// be unique, because lookups by either expect a single match.
TEST(Monsters, IdsNamesOrderAndDrops) {
  std::set<int> ids;
  std::set<std::string_view> names;
  for (size_t i = 0; i < MONSTERS.size(); ++i) {
    const auto& m = MONSTERS[i];
    EXPECT_TRUE(ids.insert(m.id).second) << "duplicate id " << m.id;
    EXPECT_TRUE(names.insert(m.name).second) << "duplicate name " << m.name;
    EXPECT_GE(m.id, 1);
    EXPECT_LE(m.id, 10523);
    EXPECT_GE(m.combat, 2);
    EXPECT_LE(m.combat, 1024);
    // Each monster in the table drops at least one herb or seed.
    ASSERT_GE(m.drops.size(), 1u) << m.name;
    EXPECT_LE(m.drops.size(), 25u) << m.name;
    if (i > 0) {
      // Names are sorted without regard to case. When two differ in case alone, the plain
      // comparison decides: capitals have lower ASCII codes, so "zombie" > "Zombie" puts the
      // lower-case one first. Two identical names would fail both conditions.
      const auto a = lower(MONSTERS[i - 1].name), b = lower(m.name);
      // Two names equal but for case keep the lower-case spelling first.
      EXPECT_TRUE(a < b || (a == b && MONSTERS[i - 1].name > m.name)) << MONSTERS[i - 1].name << " / " << m.name;
    }
    // A herb may appear once per kind, so irit can be listed both grimy and as seed, but not twice
    // as seed.
    std::set<std::pair<std::string_view, DropKind>> seen;
    for (size_t d = 0; d < m.drops.size(); ++d) {
      EXPECT_TRUE(seen.insert({m.drops[d].herbId, m.drops[d].kind}).second) << m.name << " " << m.drops[d].herbId;
      EXPECT_GT(m.drops[d].perKill, 0) << m.name;
      if (d > 0) {
        // Drops run from the most to the least frequent, and equal rates may stand side by side.
        EXPECT_GE(m.drops[d - 1].perKill, m.drops[d].perKill) << m.name;
      }
    }
  }
}

TEST(Monsters, TellingRowsInFull) {
  // Shared by two rows below: the superior Abhorrent spectre has the same drops as the Aberrant
  // spectre.
  const std::string spectre =
      "guam grimy 0.30303; marrentill grimy 0.227273; tarromin grimy 0.17094; harralander grimy 0.133333; "
      "ranarr grimy 0.104712; irit grimy 0.0760456; avantoe grimy 0.0571429; kwuarm grimy 0.047619; "
      "cadantine grimy 0.0380952; toadflax seed 0.0295858; lantadyme grimy 0.0285714; dwarf-weed grimy 0.0285714; "
      "irit seed 0.0201207; avantoe seed 0.0138313; kwuarm seed 0.00943396; snapdragon seed 0.00628931; "
      "cadantine seed 0.00440335; lantadyme seed 0.00314465; dwarf-weed seed 0.00188679; torstol seed 0.00125802";
  struct Row {
    const char* name;
    int id;
    int combat;
    bool boss;
    bool superior;
    std::string drops;
  };
  // The rows cover the different shapes of drop list: grimy herbs mixed with seeds, seeds alone,
  // grimy alone, clean herbs with seeds, and a single drop. The Mimic's 3.125 shows that perKill
  // is an average amount and may exceed 1, so it must not be treated as a probability.
  const Row rows[] = {
      {"Aberrant spectre", 2, 96, false, false, spectre},
      {"Abhorrent spectre", 7402, 253, false, true, spectre},
      {"Nechryael", 8, 115, false, false,
       "toadflax seed 0.0462963; irit seed 0.0315789; avantoe seed 0.0217077; kwuarm seed 0.0147929; "
       "snapdragon seed 0.00986193; cadantine seed 0.0069029; lantadyme seed 0.00493097; "
       "dwarf-weed seed 0.00295858; torstol seed 0.00197265"},
      {"Zombie", 26, 13, false, false,
       "guam grimy 0.0584795; marrentill grimy 0.0438596; tarromin grimy 0.0330033; harralander grimy 0.025641; "
       "ranarr grimy 0.0201613; irit grimy 0.0146413; avantoe grimy 0.010989; kwuarm grimy 0.00915751; "
       "cadantine grimy 0.00732601; dwarf-weed grimy 0.00549451; lantadyme grimy 0.00549451"},
      {"Zulrah", 2042, 725, true, false,
       "dwarf-weed clean 0.241935; toadflax clean 0.201613; snapdragon clean 0.0806452; torstol clean 0.0806452; "
       "toadflax seed 0.016129; dwarf-weed seed 0.016129; snapdragon seed 0.00806452; torstol seed 0.00806452"},
      {"The Mimic", 8633, 186, true, false, "ranarr grimy 3.125"},
  };
  for (const auto& row : rows) {
    const Monster& m = byName(row.name);
    EXPECT_EQ(m.id, row.id) << row.name;
    EXPECT_EQ(m.combat, row.combat) << row.name;
    EXPECT_EQ(m.isBoss, row.boss) << row.name;
    EXPECT_EQ(m.isSuperior, row.superior) << row.name;
    EXPECT_EQ(describe(m), row.drops) << row.name;
    // Compares addresses, so the lookup by id has to return the entry inside MONSTERS and not an
    // equal copy.
    EXPECT_EQ(findMonster(row.id), &m);
  }
  // Id 3 lies within the range of ids but belongs to no monster, and -1 lies outside it; both give
  // null.
  EXPECT_EQ(findMonster(3), nullptr);
  EXPECT_EQ(findMonster(-1), nullptr);
}

// FNV-1a, 64 bits: enough to notice any edit of the table.
std::string fingerprint(const std::string& bytes) {
  std::uint64_t hash = 0xcbf29ce484222325ULL;
  // The xor comes before the multiplication, which is what sets FNV-1a apart from FNV-1. The
  // product wraps modulo 2^64, which is well defined for unsigned types. Reading bytes as unsigned
  // char keeps values from 0x80 up from being sign-extended into the hash.
  for (unsigned char byte : bytes) hash = (hash ^ byte) * 0x100000001b3ULL;
  // Room for 16 hex digits and the terminating null; the format pads with zeros, so the hash has
  // the same width for any value.
  char hex[17];
  std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
  // The layout, including the final newline, has to match the fixture text character for
  // character.
  return "bytes " + std::to_string(bytes.size()) + "\nfnv1a64 " + hex + "\n";
}

TEST(Monsters, RepositoryCopyIsTheDeliveredTable) {
  // The paths are built by joining adjacent string literals, so HARTHWICK_SOURCE_DIR must be
  // defined as a quoted string.
  std::string expected = readFile(HARTHWICK_SOURCE_DIR "/core/test/herblore/fixtures/delivered_monsters.txt");
  // If there were no newline, find would return npos, npos + 1 wraps to 0, and nothing would be
  // erased.
  expected.erase(0, expected.find('\n') + 1);  // the comment line
  // Works on the raw bytes of the file, so a change of spacing or line endings fails here even
  // when the parsed data stays the same. An intended change to the table needs a new size and hash
  // in the fixture.
  EXPECT_EQ(fingerprint(readFile(HARTHWICK_SOURCE_DIR "/core/data/monsters.json")), expected);
}
