/*
 * Checks the path from pasted bank text to herb totals. parseBank splits the text into lines,
 * merges repeated item ids and sorts them into known items, herb-like unknowns and a count of
 * ignored ids; aggregate then groups the known items by herb and turns seeds into expected herbs.
 * isHerbLike and expectedYieldPerSeed, the rules for names and for seed yield, are also tested
 * alone. The odd inputs matter most here: malformed lines are skipped without an error, and sizes
 * far beyond any real bank must still finish.
 */
#include "harthwick/herblore/bank.hpp"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "herblore/fixtures.hpp"

namespace hb = harthwick::herblore;
using testing::ElementsAre;

namespace {

struct Line {
  double id;
  std::string name;
  double qty;
};

// Copies out the three fields that the line tests compare and leaves the item class behind, so
// that a whole result can be matched with IsLine in one expression.
std::vector<Line> itemsOf(const hb::ParseResult& parse) {
  std::vector<Line> out;
  for (const auto& item : parse.items) out.push_back({item.id, item.name, item.qty});
  return out;
}

MATCHER_P3(IsLine, id, name, qty, "") { return arg.id == id && arg.name == name && arg.qty == qty; }

}  // namespace

TEST(ParseBank, ReadsTheExampleBank) {
  const auto parse = hb::parseBank(harthwick::test::exampleBank());
  ASSERT_EQ(parse.items.size(), 11u);
  EXPECT_EQ(parse.ignoredCount, 2);
  EXPECT_TRUE(parse.unrecognizedHerbish.empty());
  EXPECT_THAT(itemsOf(parse)[0], IsLine(207, "Grimy ranarr weed", 87));
  EXPECT_THAT(itemsOf(parse)[10], IsLine(30009, "Lye paste", 6410));
  // An unfinished potion keeps a link to its herb, which is what lets aggregate add it to the same
  // row as the grimy and clean herbs.
  EXPECT_EQ(parse.items[7].cls.kind, hb::ItemKind::Unf);
  EXPECT_EQ(parse.items[7].cls.herb->id, "harralander");
}

TEST(ParseBank, LineShapes) {
  struct Case {
    const char* text;
    std::vector<Line> items;  // empty: the line is skipped or not an item
  };
  // A line is an id of ASCII digits, white space, a name, white space and a quantity made of
  // digits and commas. The quantity is the last token, so "207 a 1 2" has the name "a 1", and
  // commas are dropped wherever they stand, so "0,0,5" reads as 5 and ",,," as 0. White space
  // inside the name is kept as typed, while that around it is trimmed.
  const Case cases[] = {
      {"5295\tRanarr seed\t1,234", {{5295, "Ranarr seed", 1234}}},
      {"5295 Ranarr seed 1,234", {{5295, "Ranarr seed", 1234}}},
      {"  5295 \t Ranarr   seed \t 1234  ", {{5295, "Ranarr   seed", 1234}}},
      {"5295\xC2\xA0Ranarr seed\xC2\xA0"
       "12",
       {{5295, "Ranarr seed", 12}}},  // no-break spaces
      {"\xEF\xBB\xBF"
       "5295\xE3\x80\x80R\xE2\x80\xAF"
       "12\xE2\x80\xA8",
       {{5295, "R", 12}}},       // BOM, U+3000, U+202F, U+2028
      {"5295\xC2\x85R 12", {}},  // U+0085 is not white space
      {"207\tAny name at all\t3", {{207, "Any name at all", 3}}},
      {"207  5", {{207, "", 5}}},  // two spaces: an empty name
      {"207 5", {}},               // one space: no room for a name
      {"207 Grimy ranarr weed 10k", {}},
      {"207 Grimy ranarr weed 1.5", {}},
      {"207 Grimy ranarr weed", {}},
      {"207x Grimy ranarr weed 5", {}},
      {"207 Grimy ranarr weed ,,,", {{207, "Grimy ranarr weed", 0}}},
      {"207 a 1 2", {{207, "a 1", 2}}},  // the quantity is the last token
      {"00207 Grimy 0,0,5", {{207, "Grimy", 5}}},
      {"\xD9\xA3 Grimy 5", {}},                                            // only ASCII digits count
      {"207 Grimy\xFF\xFE ranarr 5", {{207, "Grimy\xFF\xFE ranarr", 5}}},  // invalid UTF-8 kept in the name
      {"207 Grimy ranarr 5\r", {{207, "Grimy ranarr", 5}}},
  };
  for (const auto& c : cases) {
    const auto items = itemsOf(hb::parseBank(c.text));
    // The sizes must agree before the loop indexes both lists, so a mismatch ends the test at
    // once.
    ASSERT_EQ(items.size(), c.items.size()) << c.text;
    for (std::size_t i = 0; i < items.size(); ++i)
      EXPECT_THAT(items[i], IsLine(c.items[i].id, c.items[i].name, c.items[i].qty)) << c.text;
  }
}

TEST(ParseBank, MergesRepeatsAndCountsIdsNotLines) {
  // Lines with the same id add up, and the first name wins: 10 + 5 gives 15 under "Grimy ranarr
  // weed", not "Renamed". The header, the blank line and the commas have no id, so they do not
  // even count as ignored.
  const auto parse = hb::parseBank(
      "Item id\tItem name\tItem quantity\r\n"  // a Bank Memory header line
      "207\tGrimy ranarr weed\t10\r\n"
      "995\tCoins\t5\r\n"
      "\r\n"
      "207\tRenamed\t5\r\n"
      "995\tCoins\t7\r\n"
      "22873\tGrimy ranarr weed\t1\r\n"  // always ignored, even with a herb-like name
      "5106\tAnything\t1\n"
      ",,,,\n"
      "12345\tGrimy mystery herb\t3\n"
      "12345\tGrimy mystery herb\t4\n"
      "12346\tToadflax seed\t1\n"
      "12347\tDwarf weed seed\t1\n");
  EXPECT_THAT(itemsOf(parse), ElementsAre(IsLine(207, "Grimy ranarr weed", 15)));
  ASSERT_EQ(parse.unrecognizedHerbish.size(), 2u);
  // Unknown ids are merged too, 3 + 4 = 7, so a herb missing from the item table is reported once
  // with its full quantity.
  EXPECT_EQ(parse.unrecognizedHerbish[0].id, 12345);
  EXPECT_EQ(parse.unrecognizedHerbish[0].qty, 7);
  EXPECT_EQ(parse.unrecognizedHerbish[1].name, "Toadflax seed");
  EXPECT_EQ(parse.ignoredCount, 4);  // 995, 22873, 5106, 12347
}

TEST(ParseBank, EmptyOrHugeInputNeverFails) {
  for (const char* text : {"", "\n\n  \r\n\t", ",,,\n,,,"}) {
    const auto parse = hb::parseBank(text);
    EXPECT_TRUE(parse.items.empty());
    EXPECT_TRUE(parse.unrecognizedHerbish.empty());
    EXPECT_EQ(parse.ignoredCount, 0);
  }
  // 400 nines exceed the largest double, about 1.8e308. Such a number drops the whole line,
  // whether it stands as the quantity or as the id, and the line is not counted as ignored.
  const std::string tooLong(400, '9');
  const auto parse =
      hb::parseBank("207 Grimy " + tooLong + "\n" + tooLong + " Grimy 5\n" + "99999999999999999999 x 3\n");
  EXPECT_TRUE(parse.items.empty());
  EXPECT_EQ(parse.ignoredCount, 1);  // only the finite 20-digit id remains

  // 9007199254740993 is 2^53 + 1, which a double cannot hold, so it reads as 2^53. Adding 1 rounds
  // back to 2^53 again, and the expected sum on the right rounds in the same way. Summing in
  // 64-bit integers would give a different figure.
  const auto sums = hb::parseBank("207 a 9007199254740993\n207 a 1\n");
  ASSERT_EQ(sums.items.size(), 1u);
  EXPECT_EQ(sums.items[0].qty, 9007199254740992.0 + 1.0);  // summed in double precision
}

TEST(ParseBank, LargePastes) {
  // Guards the running time as well as the result: a parser that retries each comma or blank from
  // the start of its run would take time growing with the square of the length.
  std::string commas;
  for (int i = 0; i < 100'000; ++i) commas += ",,,,,\n";
  EXPECT_TRUE(hb::parseBank(commas).items.empty());

  std::string tenMegabytes = "207 Grimy ";
  tenMegabytes.append(10'000'000, '7');
  EXPECT_TRUE(hb::parseBank(tenMegabytes).items.empty());  // too long to be a finite quantity
  // The prefix "207 Grimy " is 10 characters long, so this overwrites exactly the sevens. The line
  // becomes a name, ten million spaces and a quantity of 5, and the name must lose the whole run.
  tenMegabytes.replace(10, 10'000'000, 10'000'000, ' ');
  tenMegabytes += "5";
  const auto spaced = hb::parseBank(tenMegabytes);
  ASSERT_EQ(spaced.items.size(), 1u);
  EXPECT_EQ(spaced.items[0].name, "Grimy");
}

TEST(IsHerbLike, Rules) {
  struct Case {
    const char* name;
    bool herbLike;
  };
  // The marker words alone are not enough: "Grimy" needs text after it and "potion (unf)" needs
  // text before it. Case is ignored. A seed counts when a herb's first word stands directly before
  // "seed", so "Dwarf seed" passes while "Dwarf weed seed" and the plural "Ranarr seeds" do not.
  const Case cases[] = {
      {"Grimy mystery herb", true},
      {"  GRIMY x", true},
      {"Grimy", false},
      {"Foo potion (unf)", true},
      {"potion (unf)", false},
      {"Dwarf weed", true},
      {"ranarr WEED", true},
      {"Toadflax seed", true},
      {"Dwarf seed", true},
      {"Dwarf weed seed", false},
      {"Ranarr seeds", false},
      {"Potato seed", false},
      {"\xE2\x84\xAAwuarm seed", true},  // a Kelvin sign lowers to k
      {"Snape grass", false},
  };
  for (const auto& c : cases) EXPECT_EQ(hb::isHerbLike(c.name), c.herbLike) << c.name;
}

TEST(ExpectedYieldPerSeed, WorkedValues) {
  struct Case {
    const char* herb;
    double farming;
    hb::Compost compost;
    bool secateurs;
    double lives;
    double saved;
  };
  // Compost sets the lives: 3 with none, 4 with Plain, 5 with Super, 6 with Ultra or Bottomless.
  // The saved column is the chance out of 256 that a pick costs no life.
  const Case cases[] = {
      {"ranarr", 99, hb::Compost::Ultra, true, 6, 89},
      {"guam", 1, hb::Compost::None, false, 3, 26},
      {"ranarr", 50, hb::Compost::Plain, false, 4, 61},
      {"snapdragon", 62, hb::Compost::Ultra, true, 6, 79},
      {"huasca", 70, hb::Compost::Bottomless, false, 6, 74},
      {"guam", 0, hb::Compost::None, false, 3, 26},       // below 1 reads as 1
      {"torstol", 120, hb::Compost::Super, true, 5, 89},  // above 99 reads as 99
  };
  for (const auto& c : cases) {
    const auto& herb = *hb::herbById(c.herb);
    const double yield = hb::expectedYieldPerSeed(herb, {c.farming, c.compost, c.secateurs});
    // Each pick costs a life with probability 1 - saved/256, so the mean number of picks is lives
    // divided by that. For guam at level 1 it is 3 / (230/256), about 3.34 herbs.
    EXPECT_DOUBLE_EQ(yield, c.lives / (1 - c.saved / 256)) << c.herb << " " << c.farming;
  }
  const auto& ranarr = *hb::herbById("ranarr");
  // A fractional Farming level is cut down to the whole level, so 62.7 must give exactly the yield
  // of 62 and not a value between 62 and 63.
  EXPECT_EQ(hb::expectedYieldPerSeed(ranarr, {62.7, hb::Compost::Plain, false}),
            hb::expectedYieldPerSeed(ranarr, {62, hb::Compost::Plain, false}));
  EXPECT_NEAR(hb::expectedYieldPerSeed(ranarr, {}), 9.2, 0.01);
  for (const auto& herb : hb::HERBS) {
    // With default settings one yield fits the whole table, about 9.2 herbs a seed. Other tests
    // use this same figure for every herb.
    EXPECT_EQ(hb::expectedYieldPerSeed(herb, {}), 6 / (1 - 89.0 / 256)) << herb.id;
  }
}

TEST(Aggregate, ExampleBankInFirstAppearanceOrder) {
  const auto parse = hb::parseBank(harthwick::test::exampleBank());
  const auto result = hb::aggregate(parse.items, {});
  const double y = 6 / (1 - 89.0 / 256);
  struct Expected {
    const char* herb;
    double grimy, clean, unf, seeds;
  };
  // The rows follow the order in which each herb first appears in the bank, not the order of
  // HERBS, so moving lines in the example file changes this list.
  const Expected expected[] = {{"ranarr", 87, 0, 0, 60},
                               {"snapdragon", 40, 0, 0, 24},
                               {"dwarf-weed", 51, 0, 0, 0},
                               {"harralander", 130, 0, 24, 0},
                               {"torstol", 0, 31, 0, 12}};
  ASSERT_EQ(result.herbs.size(), std::size(expected));
  for (std::size_t i = 0; i < result.herbs.size(); ++i) {
    const auto& herb = result.herbs[i];
    const auto& e = expected[i];
    EXPECT_EQ(herb.herb->id, e.herb);
    EXPECT_EQ(herb.fromGrimy, e.grimy);
    EXPECT_EQ(herb.fromClean, e.clean);
    EXPECT_EQ(herb.fromUnf, e.unf);
    EXPECT_EQ(herb.seedCount, e.seeds);
    EXPECT_DOUBLE_EQ(herb.fromSeeds, e.seeds * y);
    // Seeds enter the total as expected herbs, not as a count: ranarr has 87 + 60 × 9.1976, about
    // 638.9.
    EXPECT_DOUBLE_EQ(herb.total, e.grimy + e.clean + e.unf + e.seeds * y);
  }
  EXPECT_EQ(result.pasteOnHand.mox, 0);
  EXPECT_EQ(result.pasteOnHand.aga, 9276);
  EXPECT_EQ(result.pasteOnHand.lye, 6410);
}
