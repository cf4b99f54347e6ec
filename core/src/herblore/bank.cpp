/*
 * Reads pasted bank text and sums up what it holds for Herblore. parseBank splits the text into
 * lines, lets readLine take them apart, merges repeated ids and sorts the items into recognised,
 * herb-like but unknown, and ignored, while counting supplies on the side. aggregate then turns
 * the recognised items into totals for each herb and paste colour, using the farming settings to
 * value seeds. Quantities are doubles throughout, and a sum that is no longer finite is replaced
 * by 0 before it is returned.
 */
#include "harthwick/herblore/bank.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <unordered_map>

#include "white_space.hpp"

namespace harthwick::herblore {

namespace {

using text::isAsciiDigit;
using text::whiteSpaceAt;
using text::whiteSpaceBefore;

// ITEM_CLASS_COUNT has to match what is written here: four entries per herb, three pastes, and the
// lengths of the two id lists. A new kind of item needs the count raised along with it.
std::array<ItemClassEntry, ITEM_CLASS_COUNT> buildItemClassTable() {
  std::array<ItemClassEntry, ITEM_CLASS_COUNT> table{};
  std::size_t n = 0;
  for (const Herb& herb : HERBS) {
    table[n++] = {herb.seedId, {ItemKind::Seed, &herb}};
    table[n++] = {herb.grimyId, {ItemKind::Grimy, &herb}};
    table[n++] = {herb.cleanId, {ItemKind::Clean, &herb}};
    table[n++] = {herb.unfPotionId, {ItemKind::Unf, &herb}};
  }
  table[n++] = {PASTE_ITEM_IDS.mox, {ItemKind::Mox}};
  table[n++] = {PASTE_ITEM_IDS.aga, {ItemKind::Aga}};
  table[n++] = {PASTE_ITEM_IDS.lye, {ItemKind::Lye}};
  for (int id : ALWAYS_IGNORED_ITEM_IDS) table[n++] = {id, {ItemKind::Ignore}};
  for (const BaseUnfItem& item : BASE_UNF_ITEMS) table[n++] = {item.itemId, {ItemKind::BaseUnf, herbById(item.herbId)}};
  return table;
}

// Reads a run of ASCII digits as the nearest double, like Number("...") does;
// infinity when it is too long to be finite.
double readDecimal(std::string_view digits) {
  while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
  // Up to 15 digits stay below 2^53, so the integer converts to a double exactly and strtod is not
  // needed.
  if (digits.size() <= 15) {
    std::uint64_t value = 0;
    for (char c : digits) value = value * 10 + static_cast<std::uint64_t>(c - '0');
    return static_cast<double>(value);
  }
  if (digits.size() > 310) return HUGE_VAL;  // at least 1e309, beyond the largest double
  // strtod reads up to a terminating null, which a string_view does not promise, hence the copy.
  const std::string copy(digits);
  return std::strtod(copy.c_str(), nullptr);
}

// Digits with commas anywhere; commas only (or nothing) reads as 0.
double readQuantity(std::string_view token) {
  std::uint64_t value = 0;
  int significant = 0;
  for (char c : token) {
    // Leading zeros do not count toward the 15 digits, so "0001,234" takes the short path and
    // gives 1234.
    if (c == ',' || (c == '0' && significant == 0)) continue;
    // On the sixteenth significant digit the partial value is dropped and the whole token is read
    // again without its commas.
    if (++significant > 15) {  // rare: too long for the exact integer path
      std::string digits;
      for (char d : token) {
        if (d != ',') digits += d;
      }
      return readDecimal(digits);
    }
    value = value * 10 + static_cast<std::uint64_t>(c - '0');
  }
  return static_cast<double>(value);
}

struct BankLine {
  double id;
  std::string_view name;
  double qty;
};

// One trimmed line must read: digits, white space, name (shortest), white space,
// digits and commas. Returns false for a line that does not.
bool readLine(std::string_view line, BankLine& out) {
  const std::string_view t = text::trim(line);
  std::size_t idEnd = 0;
  while (idEnd < t.size() && isAsciiDigit(t[idEnd])) ++idEnd;
  // White space must follow the id directly, so a line starting with "12a" is turned down.
  if (idEnd == 0 || whiteSpaceAt(t, idEnd) == 0) return false;

  std::size_t qtyBegin = t.size();
  while (qtyBegin > idEnd && (isAsciiDigit(t[qtyBegin - 1]) || t[qtyBegin - 1] == ',')) --qtyBegin;
  // The quantity is found from the end and needs white space before it. "561 Rune x20" fails
  // because an x stands before the 20, while digits inside a name do no harm.
  if (qtyBegin == t.size() || whiteSpaceBefore(t, qtyBegin) == 0) return false;

  std::size_t nameBegin = idEnd;
  int spacesAfterId = 0;
  while (std::size_t n = whiteSpaceAt(t, nameBegin)) {
    nameBegin += n;
    ++spacesAfterId;
  }
  if (nameBegin >= qtyBegin) {
    // One run of white space between id and quantity: the name is empty, and
    // both separators need a character of their own.
    if (spacesAfterId < 2) return false;
    // With two spaces "5  7" is id 5, no name, quantity 7; with one space, "5 7" has been turned
    // down just above.
    out.name = {};
  } else {
    std::size_t nameEnd = qtyBegin;
    while (std::size_t n = whiteSpaceBefore(t, nameEnd)) nameEnd -= n;
    // A view into the caller's text, so it is valid only as long as that text is.
    out.name = t.substr(nameBegin, nameEnd - nameBegin);
  }

  out.id = readDecimal(t.substr(0, idEnd));
  out.qty = readQuantity(t.substr(qtyBegin));
  // A number too long for a double has become infinity by now, and the whole line is refused for
  // it.
  return std::isfinite(out.id) && std::isfinite(out.qty);
}

// Lower case as String.prototype.toLowerCase gives it for the ASCII patterns we
// compare with: ASCII letters, plus the Kelvin sign, which lowers to a plain "k".
std::string lowerForMatching(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char c = s[i];
    if (c >= 'A' && c <= 'Z') {
      out += static_cast<char>(c - 'A' + 'a');
    } else if (s.substr(i, 3) == "\xE2\x84\xAA") {
      out += 'k';
      // Together with the loop's own step this passes all three bytes of the sign.
      i += 2;
    } else {
      out += c;
    }
  }
  return out;
}

std::string lower(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return out;
}

struct HerbNames {
  std::vector<std::string> names;      // lower-cased herb names
  std::vector<std::string> seedNames;  // first word of each, then " seed"
};

const HerbNames& herbNames() {
  static const HerbNames names = [] {
    HerbNames n;
    for (const Herb& herb : HERBS) {
      const std::string name = lower(herb.name);
      n.names.push_back(name);
      // Without a space find() gives npos and the whole name is kept: "ranarr weed" becomes
      // "ranarr seed", "toadflax" becomes "toadflax seed".
      n.seedNames.push_back(name.substr(0, name.find(' ')) + " seed");
    }
    return n;
  }();
  return names;
}

}  // namespace

const std::array<ItemClassEntry, ITEM_CLASS_COUNT>& itemClassTable() {
  static const std::array<ItemClassEntry, ITEM_CLASS_COUNT> table = buildItemClassTable();
  return table;
}

std::optional<ItemClass> itemClassById(double itemId) {
  // A sorted copy made on first use, as the binary search below needs order by id while
  // itemClassTable keeps the order it was built in.
  static const std::array<ItemClassEntry, ITEM_CLASS_COUNT> sorted = [] {
    auto table = itemClassTable();
    std::sort(table.begin(), table.end(), [](const auto& a, const auto& b) { return a.itemId < b.itemId; });
    return table;
  }();
  const auto at = std::lower_bound(sorted.begin(), sorted.end(), itemId,
                                   [](const ItemClassEntry& entry, double id) { return entry.itemId < id; });
  // lower_bound stops at the first id not below the one sought, so equality still has to be
  // checked.
  if (at == sorted.end() || at->itemId != itemId) return std::nullopt;
  return at->cls;
}

std::string_view trimWhiteSpace(std::string_view s) { return text::trim(s); }

// Judges by name alone, for items whose id is unknown. Herb and seed names must match in full,
// whereas the grimy and unfinished forms are recognised by their beginning or end.
bool isHerbLike(std::string_view name) {
  const std::string t = lowerForMatching(text::trim(name));
  const std::string_view v = t;
  if (v.starts_with("grimy ") || v.ends_with(" potion (unf)")) return true;
  const HerbNames& names = herbNames();
  if (std::find(names.names.begin(), names.names.end(), v) != names.names.end()) return true;
  return std::find(names.seedNames.begin(), names.seedNames.end(), v) != names.seedNames.end();
}

ParseResult parseBank(std::string_view bank) {
  struct Entry {
    double id;
    std::string_view name;
    double qty;
  };
  std::vector<Entry> entries;
  // Maps an id to its position in `entries`. The vector keeps the order of first appearance, which
  // the map alone would lose.
  std::unordered_map<double, std::size_t> entryById;

  std::size_t lineBegin = 0;
  while (true) {
    const std::size_t lineFeed = bank.find('\n', lineBegin);
    // The text after the final line feed counts as a line too, so a missing line feed at the end
    // loses nothing. Empty text gives one empty line, which readLine refuses.
    const bool last = lineFeed == std::string_view::npos;
    std::string_view line = bank.substr(lineBegin, last ? std::string_view::npos : lineFeed - lineBegin);
    if (!last && line.ends_with('\r')) line.remove_suffix(1);

    BankLine read;
    if (readLine(line, read)) {
      const auto [at, added] = entryById.try_emplace(read.id, entries.size());
      if (added) {
        entries.push_back({read.id, read.name, read.qty});
      } else {
        // A repeated id adds to the first entry and keeps that entry's name: quantities 5 and 7
        // become one item of 12.
        entries[at->second].qty += read.qty;
      }
    }
    if (last) break;
    lineBegin = lineFeed + 1;
  }

  ParseResult result;
  result.supplies.fill(0);
  for (Entry& entry : entries) {
    if (!std::isfinite(entry.qty)) entry.qty = 0;  // a sum too large to be finite
    // Supplies are counted apart from the sorting below, so one item can add to a supply and also
    // be listed or ignored. Ten items worth 4 each add 40.
    if (const std::optional<SupplyCount> supply = supplyOfItem(entry.id)) {
      result.supplies[supply->supply] += entry.qty * supply->each;
    }
    const std::optional<ItemClass> cls = itemClassById(entry.id);
    // Known items are kept unless marked Ignore, unknown ones are reported if the name looks like
    // a herb, and the rest are counted as ignored. That count is of distinct ids, not of lines or
    // quantities, and refused lines are not part of it.
    if (cls && cls->kind != ItemKind::Ignore) {
      result.items.push_back({entry.id, std::string(entry.name), entry.qty, *cls});
    } else if (!cls && isHerbLike(entry.name)) {
      result.unrecognizedHerbish.push_back({entry.id, std::string(entry.name), entry.qty});
    } else {
      ++result.ignoredCount;
    }
  }
  for (double& amount : result.supplies) {
    if (!std::isfinite(amount)) amount = 0;
  }
  return result;
}

double& PasteAmounts::operator[](PasteColour colour) {
  switch (colour) {
    case PasteColour::Mox:
      return mox;
    case PasteColour::Aga:
      return aga;
    case PasteColour::Lye:
      return lye;
  }
  // Reached only for a value outside the enumeration, where a reference must still be returned.
  return mox;
}

// Reuses the switch above. The cast does no harm because the amount is only read and returned by
// value.
double PasteAmounts::operator[](PasteColour colour) const { return const_cast<PasteAmounts&>(*this)[colour]; }

AggregateResult aggregate(const std::vector<ParsedItem>& items, const FarmingSettings& farming) {
  AggregateResult result;
  // Position of each herb in result.herbs, or -1 until the herb is first met. Herbs thus appear in
  // the order of the items.
  std::array<int, HERB_COUNT> slot;
  slot.fill(-1);
  for (const ParsedItem& item : items) {
    switch (item.cls.kind) {
      case ItemKind::Mox:
        result.pasteOnHand.mox += item.qty;
        // Inside the switch, `continue` moves on to the next item and skips the herb part below.
        continue;
      case ItemKind::Aga:
        result.pasteOnHand.aga += item.qty;
        continue;
      case ItemKind::Lye:
        result.pasteOnHand.lye += item.qty;
        continue;
      case ItemKind::Ignore:
        continue;
      default:
        break;
    }
    const Herb* herb = item.cls.herb;
    // A base unfinished item gets its herb from a lookup by id and may have none; such an item
    // adds nothing.
    if (!herb) continue;
    int& at = slot[herbIndex(*herb)];
    if (at < 0) {
      at = static_cast<int>(result.herbs.size());
      result.herbs.push_back({herb});
    }
    // Taken after the push_back above, which may move the vector's contents and would invalidate
    // an earlier reference.
    HerbAggregate& herbTotals = result.herbs[static_cast<std::size_t>(at)];
    switch (item.cls.kind) {
      case ItemKind::Grimy:
        herbTotals.fromGrimy += item.qty;
        break;
      case ItemKind::Clean:
        herbTotals.fromClean += item.qty;
        break;
      case ItemKind::Unf:
        herbTotals.fromUnf += item.qty;
        break;
      case ItemKind::BaseUnf:
        herbTotals.fromBaseUnf += item.qty;
        break;
      case ItemKind::Seed:
        herbTotals.seedCount += item.qty;
        // Seeds count as the herbs they are expected to yield: 10 seeds at 6 each add 60, while
        // seedCount keeps the 10.
        herbTotals.fromSeeds += item.qty * expectedYieldPerSeed(*herb, farming);
        break;
      default:
        break;
    }
  }
  const auto finite = [](double& value) {
    if (!std::isfinite(value)) value = 0;
  };
  for (HerbAggregate& herbTotals : result.herbs) {
    for (double* value : {&herbTotals.fromGrimy, &herbTotals.fromClean, &herbTotals.fromUnf, &herbTotals.seedCount,
                          &herbTotals.fromSeeds, &herbTotals.fromBaseUnf}) {
      finite(*value);
    }
    // Seeds enter through their expected yield, not their number, and fromBaseUnf is left out and
    // reported only in its own field. The parts are made finite first, so one overflowing part
    // does not wipe out the others.
    herbTotals.total = herbTotals.fromGrimy + herbTotals.fromClean + herbTotals.fromUnf + herbTotals.fromSeeds;
    finite(herbTotals.total);
  }
  for (double* value : {&result.pasteOnHand.mox, &result.pasteOnHand.aga, &result.pasteOnHand.lye}) finite(*value);
  return result;
}

}  // namespace harthwick::herblore
