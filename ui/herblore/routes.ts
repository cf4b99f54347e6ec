import type { SkillRoutes } from "../shell/skill/types";
import { BankXpPage } from "./BankXpPage";
import { HerbloreLayout } from "./HerbloreLayout";
import { MonsterXpPage } from "./monster/MonsterXpPage";

export const HERBLORE_ROUTES: SkillRoutes = {
  id: "herblore",
  Layout: HerbloreLayout,
  pages: {
    "bank-xp": BankXpPage,
    "monster-xp": MonsterXpPage,
  },
};
