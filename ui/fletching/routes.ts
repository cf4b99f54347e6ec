import { ToolPlaceholder } from "../shell/skill/ToolPlaceholder";
import type { SkillRoutes } from "../shell/skill/types";
import { FletchingLayout } from "./FletchingLayout";

export const FLETCHING_ROUTES: SkillRoutes = {
  id: "fletching",
  Layout: FletchingLayout,
  pages: {
    "vale-totems": ToolPlaceholder,
  },
};
