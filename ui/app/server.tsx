// The pre-render's view of the app: render one route to HTML.
import { StrictMode } from "react";
import { renderToString } from "react-dom/server";
import { StaticRouter } from "react-router";
import { App } from "./App";

export { loadCalcInNode } from "../lib/calc/node";
export { headHtml } from "../shell/head-html";
export { routeMeta } from "../shell/routes-meta";
export { THEME_SCRIPT } from "../shell/theme/theme-script";
export { PAGES } from "./routes";
export { areaOfPath, loadAllSkillRoutes } from "./skill-areas";

export function render(path: string): string {
  return renderToString(
    <StrictMode>
      <StaticRouter location={path}>
        <App />
      </StaticRouter>
    </StrictMode>,
  );
}
