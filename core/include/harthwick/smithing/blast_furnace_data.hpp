// Blast Furnace game data: the bars Ordan's ores make, and the loop's constants.
#pragma once

#include <array>
#include <optional>
#include <span>
#include <string_view>

namespace harthwick::smithing {

struct Ore {
  std::string_view oreId;
  std::string_view name;
  int perBar;  // ores of this kind per bar
  int price;   // gp per ore bought from Ordan
};

struct BlastFurnaceBar {
  std::string_view id;
  std::string_view name;
  int level;
  double xpPerBar;
  int smeltRate;  // bars per hour the smelting side sustains, before any penalty
  std::optional<int> smeltRateCoalBag;
  std::optional<double> xpWithGauntlets;
  std::optional<int> smeltRateWithGauntlets;
  std::span<const Ore> ores;
};

namespace detail {
inline constexpr std::array<Ore, 2> BRONZE_ORES{{{"copper", "Copper ore", 1, 4}, {"tin", "Tin ore", 1, 4}}};
inline constexpr std::array<Ore, 1> IRON_ORES{{{"iron", "Iron ore", 1, 25}}};
inline constexpr std::array<Ore, 1> SILVER_ORES{{{"silver", "Silver ore", 1, 112}}};
inline constexpr std::array<Ore, 2> STEEL_ORES{{{"iron", "Iron ore", 1, 25}, {"coal", "Coal", 1, 67}}};
inline constexpr std::array<Ore, 1> GOLD_ORES{{{"gold", "Gold ore", 1, 225}}};
inline constexpr std::array<Ore, 2> MITHRIL_ORES{{{"mithril", "Mithril ore", 1, 243}, {"coal", "Coal", 2, 67}}};
}  // namespace detail

// Table order breaks ties wherever bars are sorted.
inline constexpr std::array<BlastFurnaceBar, 6> BLAST_FURNACE_BARS{{
    {"bronze", "Bronze bar", 1, 6.2, 3150, std::nullopt, std::nullopt, std::nullopt, detail::BRONZE_ORES},
    {"iron", "Iron bar", 15, 12.5, 6325, std::nullopt, std::nullopt, std::nullopt, detail::IRON_ORES},
    {"silver", "Silver bar", 20, 13.7, 6325, std::nullopt, std::nullopt, std::nullopt, detail::SILVER_ORES},
    {"steel", "Steel bar", 30, 17.5, 3150, 5050, std::nullopt, std::nullopt, detail::STEEL_ORES},
    {"gold", "Gold bar", 40, 22.5, 6325, std::nullopt, 56.2, 6100, detail::GOLD_ORES},
    {"mithril", "Mithril bar", 50, 30, 2075, 3425, std::nullopt, std::nullopt, detail::MITHRIL_ORES},
}};

inline constexpr int ORE_BUY_RATE = 8500;  // ores per hour bought from Ordan, before any penalty
inline constexpr int COFFER_GP_PER_HOUR = 72000;
inline constexpr int FOREMAN_GP_PER_HOUR = 15000;
inline constexpr int FOREMAN_GP_PER_HOUR_CHAROS = 7500;
inline constexpr int FOREMAN_FREE_LEVEL = 60;
inline constexpr int DEFAULT_PENALTY = 20;  // percent
inline constexpr int PENALTY_MIN = 0;
inline constexpr int PENALTY_MAX = 50;
inline constexpr int ORDAN_STOCK_PER_WORLD = 100;  // of each ore; a world hop gives fresh stock

// The bar with this id, or nullptr.
const BlastFurnaceBar* blastFurnaceBarById(std::string_view id);

}  // namespace harthwick::smithing
