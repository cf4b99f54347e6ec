import { BlastFurnacePage } from "./blast-furnace/BlastFurnacePage";
import type { SkillRoutes } from "../shell/skill/types";
import { GiantsFoundryPage } from "./foundry/GiantsFoundryPage";
import { SmithingLayout } from "./SmithingLayout";

export const SMITHING_ROUTES: SkillRoutes = {
  id: "smithing",
  Layout: SmithingLayout,
  pages: {
    "giants-foundry": GiantsFoundryPage,
    "blast-furnace": BlastFurnacePage,
  },
};
