import { ToolPlaceholder } from "../shell/skill/ToolPlaceholder";
import type { SkillRoutes } from "../shell/skill/types";
import { WoodcuttingLayout } from "./WoodcuttingLayout";

export const WOODCUTTING_ROUTES: SkillRoutes = {
  id: "woodcutting",
  Layout: WoodcuttingLayout,
  pages: {
    "logs-to-level": ToolPlaceholder,
    "gather-time": ToolPlaceholder,
  },
};
