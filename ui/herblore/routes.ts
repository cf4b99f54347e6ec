import { ToolPlaceholder } from "../shell/skill/ToolPlaceholder";
import type { SkillRoutes } from "../shell/skill/types";
import { BankXpPage } from "./BankXpPage";
import { HerbloreLayout } from "./HerbloreLayout";

export const HERBLORE_ROUTES: SkillRoutes = {
  id: "herblore",
  Layout: HerbloreLayout,
  pages: {
    "bank-xp": BankXpPage,
    "monster-xp": ToolPlaceholder,
  },
};
