import type { SkillRoutes } from "../shell/skill/types";
import { GatherTimePage } from "./GatherTimePage";
import { LogsToLevelPage } from "./LogsToLevelPage";
import { WoodcuttingLayout } from "./WoodcuttingLayout";

export const WOODCUTTING_ROUTES: SkillRoutes = {
  id: "woodcutting",
  Layout: WoodcuttingLayout,
  pages: {
    "logs-to-level": LogsToLevelPage,
    "gather-time": GatherTimePage,
  },
};
