import type { SkillRoutes } from "../shell/skill/types";
import { FletchingLayout } from "./FletchingLayout";
import { ValeTotemsPage } from "./ValeTotemsPage";

export const FLETCHING_ROUTES: SkillRoutes = {
  id: "fletching",
  Layout: FletchingLayout,
  pages: {
    "vale-totems": ValeTotemsPage,
  },
};
