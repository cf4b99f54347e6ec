// Buying one demand class of one metal: the shop and items that meet the demand
// within the shops' stock per visit at the lowest price plus visit penalty.
#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "harthwick/smithing/foundry_planner.hpp"
#include "smithing/numbers.hpp"

namespace harthwick::smithing {

namespace {

// Sizes the fixed count arrays in bestAtShop; offers() throws on a longer list, so the indexing
// there stays in bounds.
constexpr std::size_t MAX_OFFER_ITEMS = 8;

// One shop's items of a metal that serve a class, cheapest per bar first.
struct ShopOffer {
  const FoundryShop* shop = nullptr;
  std::vector<const FoundryItem*> items;
};

// Compares price per bar by cross-multiplying, which avoids rounding: 300 gp for 2 bars against
// 500 gp for 4 gives 300 * 4 = 1200 and 500 * 2 = 1000, so the second is cheaper. Ties go to the
// larger item, then to table order, so the sort result is deterministic.
bool cheaperPerBar(const FoundryItem* a, const FoundryItem* b) {
  const std::int64_t left = std::int64_t{a->basePrice} * b->foundryBars;
  const std::int64_t right = std::int64_t{b->basePrice} * a->foundryBars;
  if (left != right) return left < right;
  if (a->foundryBars != b->foundryBars) return a->foundryBars > b->foundryBars;
  return itemIndex(*a) < itemIndex(*b);
}

using OfferTable = std::array<std::array<std::vector<ShopOffer>, DEMAND_CLASSES.size()>, METAL_COUNT>;

// The offers depend only on the tables, so they are sorted once.
const OfferTable& offers() {
  static const OfferTable table = [] {
    OfferTable built;
    for (Metal metal : METALS) {
      for (DemandClass demandClass : DEMAND_CLASSES) {
        auto& list = built[metalIndex(metal)][static_cast<std::size_t>(demandClass)];
        for (const auto& shop : FOUNDRY_SHOPS) {
          ShopOffer offer{&shop, {}};
          for (const FoundryItem* item : foundryItemsByShop(shop.id))
            if (item->metal == metal && classServes(item->foundryBars, demandClass)) offer.items.push_back(item);
          // Skipping shops with nothing to sell guarantees bestAtShop at least one item, and so a
          // first prefix to score.
          if (offer.items.empty()) continue;
          if (offer.items.size() > MAX_OFFER_ITEMS) throw std::logic_error("too many items in one shop offer");
          std::sort(offer.items.begin(), offer.items.end(), cheaperPerBar);
          list.push_back(std::move(offer));
        }
      }
    }
    return built;
  }();
  return table;
}

// Rounds up for a non-negative a and a positive b: ceilDiv(7, 3) = 9 / 3 = 3.
std::int64_t ceilDiv(std::int64_t a, std::int64_t b) { return (a + b - 1) / b; }

// The best prefix of one shop's sorted items for D bars.
Allocation bestAtShop(const ShopOffer& offer, std::int64_t demand) {
  const auto& items = offer.items;
  std::array<std::int64_t, MAX_OFFER_ITEMS> counts{};
  std::array<std::int64_t, MAX_OFFER_ITEMS> bestCounts{};
  std::size_t bestLength = 0;
  Allocation best;
  best.shopId = offer.shop->id;
  std::int64_t perVisit = 0;
  // A longer prefix adds dearer items but also more bars per visit, so it can pay off by saving
  // visits. Each length is filled from scratch, cheapest items first, and scored.
  for (std::size_t length = 1; length <= items.size(); ++length) {
    perVisit += std::int64_t{items[length - 1]->stock} * items[length - 1]->foundryBars;
    const std::int64_t visits = ceilDiv(demand, perVisit);
    std::int64_t remaining = demand;
    for (std::size_t i = 0; i < length; ++i) {
      const FoundryItem& item = *items[i];
      // An item is limited both by its stock over all visits and by what is still needed; the
      // rounding up may push remaining below zero.
      counts[i] = remaining > 0 ? std::min(visits * item.stock, ceilDiv(remaining, item.foundryBars)) : 0;
      remaining -= counts[i] * item.foundryBars;
    }
    std::int64_t overshoot = -remaining;
    // Hands back whole items that the rounding made superfluous, dearest first. For 50 bars from
    // ten 2-bar and ten 4-bar items, the fill takes 10 and 8, or 52 bars; no 4-bar item fits the
    // excess of 2, so one 2-bar item goes back and 18 + 32 = 50 remain.
    for (std::size_t i = length; i-- > 0 && overshoot > 0;) {
      if (counts[i] <= 0) continue;
      const std::int64_t back = std::min(counts[i], overshoot / items[i]->foundryBars);
      counts[i] -= back;
      overshoot -= back * items[i]->foundryBars;
    }
    std::int64_t fillCost = 0;
    for (std::size_t i = 0; i < length; ++i) fillCost += counts[i] * items[i]->basePrice;
    const std::int64_t score = fillCost + visits * HOP_COST_GP;
    // The first prefix is accepted unconditionally because best holds no real score yet. On a tie
    // the shorter prefix stays.
    if (length == 1 || score < best.score) {
      bestLength = length;
      bestCounts = counts;
      best.visits = visits;
      best.fillCost = fillCost;
      best.score = score;
      best.overshootBars = overshoot;
    }
  }
  for (std::size_t i = 0; i < bestLength; ++i)
    if (bestCounts[i] > 0) best.lines.push_back({items[i], bestCounts[i]});
  return best;
}

}  // namespace

std::optional<Allocation> allocateClass(Metal metal, DemandClass demandClass, std::int64_t bars,
                                        const UnlockState& state) {
  // An empty result means either no demand or no unlocked shop that serves the class. The whole
  // demand is placed at one shop, and equal scores keep the shop listed first.
  if (bars <= 0) return std::nullopt;
  std::optional<Allocation> best;
  for (const ShopOffer& offer : offers()[metalIndex(metal)][static_cast<std::size_t>(demandClass)]) {
    if (!shopUnlocked(*offer.shop, state)) continue;
    Allocation candidate = bestAtShop(offer, bars);
    if (!best || candidate.score < best->score) best = std::move(candidate);
  }
  return best;
}

void addCount(ItemTally& tally, const FoundryItem& item, std::int64_t count) {
  const std::size_t at = itemIndex(item);
  tally.present[at] = true;
  tally.counts[at] += count;
}

std::vector<ShoppingLine> shoppingLines(const ItemTally& tally) {
  std::vector<ShoppingLine> lines;
  for (std::size_t at = 0; at < FOUNDRY_ITEMS.size(); ++at) {
    if (!tally.present[at]) continue;
    const FoundryItem& item = FOUNDRY_ITEMS[at];
    const std::int64_t count = tally.counts[at];
    lines.push_back(
        {item.shopId, &item, count, ceilDiv(count, item.stock), count * item.basePrice, item.restockSeconds});
  }
  // Groups the lines by shop; the stable sort keeps items of one shop in table order.
  std::stable_sort(lines.begin(), lines.end(),
                   [](const ShoppingLine& a, const ShoppingLine& b) { return shopOf(*a.item) < shopOf(*b.item); });
  return lines;
}

// One visit can buy several items, so a shop counts with its largest line, and the shops are then
// summed: lines of 3 and 2 visits at one shop and 1 at another give 3 + 1 = 4.
std::int64_t shopVisitTotal(std::span<const ShopVisits> lines) {
  std::vector<ShopVisits> perShop;
  for (const ShopVisits& line : lines) {
    auto at =
        std::find_if(perShop.begin(), perShop.end(), [&](const ShopVisits& s) { return s.shopId == line.shopId; });
    if (at == perShop.end()) {
      perShop.push_back(line);
    } else {
      at->visits = std::max(at->visits, line.visits);
    }
  }
  std::int64_t total = 0;
  for (const ShopVisits& shop : perShop) total += shop.visits;
  return total;
}

std::int64_t shopVisitTotal(std::span<const ShoppingLine> lines) {
  std::vector<ShopVisits> visits;
  visits.reserve(lines.size());
  for (const ShoppingLine& line : lines) visits.push_back({line.shopId, line.visits});
  return shopVisitTotal(visits);
}

int clampSecondsPerVisit(double seconds) {
  return static_cast<int>(clampInteger(seconds, SECONDS_PER_VISIT_MIN, SECONDS_PER_VISIT_MAX, SECONDS_PER_VISIT));
}

}  // namespace harthwick::smithing
