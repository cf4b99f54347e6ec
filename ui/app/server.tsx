// The pre-render's view of the app: render one route to HTML.
import { StrictMode } from "react";
import { renderToString } from "react-dom/server";
import { StaticRouter } from "react-router";
import { recordCalcAnswers } from "../lib/calc";
import { App } from "./App";

export { loadCalcInNode } from "../lib/calc/node";
export { operationsOfModule, recordedOperation } from "../lib/calc";
export { CALC_ANSWERS_ID } from "../shell/calc-answers";
export { headHtml } from "../shell/head-html";
export { routeMeta } from "../shell/routes-meta";
export { THEME_SCRIPT } from "../shell/theme/theme-script";
export { PAGES } from "./routes";
export { areaOfPath, loadAllSkillRoutes } from "./skill-areas";

/** The page's HTML and every answer of the core its drawing used (operation and arguments → JSON text). */
export function render(path: string): { html: string; answers: Map<string, string> } {
  const stop = recordCalcAnswers();
  try {
    const html = renderToString(
      <StrictMode>
        <StaticRouter location={path}>
          <App />
        </StaticRouter>
      </StrictMode>,
    );
    return { html, answers: stop() };
  } finally {
    stop();
  }
}
