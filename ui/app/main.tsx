import { route, routeReady } from "./start-route";
import "../shell/theme/theme.css";
import { StrictMode } from "react";
import { createRoot, hydrateRoot } from "react-dom/client";
import { BrowserRouter } from "react-router";
import { PageErrorBoundary } from "../shell/frame/PageErrorBoundary";
import { normalizePath } from "../shell/route-path";
import { SECTIONS } from "./registry";
import { App } from "./App";
import { HydrationMark } from "./HydrationMark";
import { loadDeferredCore } from "./skill-areas";

const container = document.getElementById("root")!;
const app = (
  <StrictMode>
    <BrowserRouter>
      <App />
      <HydrationMark />
    </BrowserRouter>
  </StrictMode>
);

// The page's HTML was rendered for data-route. The not-found page is served for
// any unknown address and matches it unless that address sits in a skill folder
// (drawn inside the skill's frame); otherwise render afresh instead of hydrating.
function htmlMatches(renderedFor: string | undefined, path: string): boolean {
  if (renderedFor === undefined) return false;
  if (renderedFor === path) return true;
  const notFound = renderedFor === "/404" || renderedFor === "/_not-found";
  return notFound && !SECTIONS.some((s) => path === `/${s.id}` || path.startsWith(`/${s.id}/`));
}

// The page area's error boundary logs its errors itself, once each.
const rootOptions = {
  onCaughtError(error: unknown, info: { errorBoundary?: unknown }) {
    if (!(info.errorBoundary instanceof PageErrorBoundary)) console.error(error);
  },
};

// Not a top-level await: the page's chunk imports from this one, and its
// import would wait for this module to finish evaluating.
void routeReady.then(() => {
  if (htmlMatches(container.dataset.route, normalizePath(route))) {
    hydrateRoot(container, app, rootOptions);
  } else {
    // Recorded answers are of no use to a page drawn afresh: its core starts loading now.
    loadDeferredCore();
    createRoot(container, rootOptions).render(app);
  }
});
