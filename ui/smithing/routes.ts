import { ToolPlaceholder } from "../shell/skill/ToolPlaceholder";
import { BlastFurnacePage } from "./blast-furnace/BlastFurnacePage";
import type { SkillRoutes } from "../shell/skill/types";
import { SmithingLayout } from "./SmithingLayout";

export const SMITHING_ROUTES: SkillRoutes = {
  id: "smithing",
  Layout: SmithingLayout,
  pages: {
    "giants-foundry": ToolPlaceholder,
    "blast-furnace": BlastFurnacePage,
  },
};
