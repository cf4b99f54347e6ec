import { ToolPlaceholder } from "../shell/skill/ToolPlaceholder";
import type { SkillRoutes } from "../shell/skill/types";
import { SmithingLayout } from "./SmithingLayout";

export const SMITHING_ROUTES: SkillRoutes = {
  id: "smithing",
  Layout: SmithingLayout,
  pages: {
    "giants-foundry": ToolPlaceholder,
    "blast-furnace": ToolPlaceholder,
  },
};
