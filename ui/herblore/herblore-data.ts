// The Herblore tables, read once from the core, with lookups by id.
import { calc } from "../lib/calc";
import type { Herb, HerbloreData, Potion, RewardRecipe } from "../lib/calc/ops/herblore";

export interface HerbloreTables extends HerbloreData {
  herbById: ReadonlyMap<string, Herb>;
  potionById: ReadonlyMap<string, Potion>;
  recipeById: ReadonlyMap<string, RewardRecipe>;
}

let tables: HerbloreTables | null = null;

/** The core's Herblore tables; the core must be loaded (it is before any page draws). */
export function herbloreTables(): HerbloreTables {
  if (!tables) {
    const data = calc("herblore.data", {});
    tables = {
      ...data,
      herbById: new Map(data.herbs.map((herb) => [herb.id, herb])),
      potionById: new Map(data.potions.map((potion) => [potion.id, potion])),
      recipeById: new Map(data.rewardRecipes.map((recipe) => [recipe.id, recipe])),
    };
  }
  return tables;
}
