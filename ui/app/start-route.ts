// Imported first by the client entry: the page's skill chunk starts loading
// while the rest of the page code is still being evaluated. A page that carries
// the core's answers for its first drawing hydrates from them, and its core
// module loads once it is live (stored values wait for it); any other page
// waits for its core module before drawing.
import { addRecordedAnswers } from "../lib/calc";
import { readCalcAnswers } from "../shell/calc-answers";
import { normalizePath, routeOfFilePath } from "../shell/route-path";
import { holdUntil } from "../shell/startup-gate";
import { deferCore, prepareRoute } from "./skill-areas";

// A page opened by its file name routes like its clean address.
export const route = routeOfFilePath(window.location.pathname);
if (route !== window.location.pathname) {
  window.history.replaceState(window.history.state, "", route + window.location.search + window.location.hash);
}

const answers = readCalcAnswers();
if (answers) {
  addRecordedAnswers(answers);
  const coreReady = deferCore(normalizePath(route));
  if (coreReady) holdUntil(coreReady);
}

// A failure shows on the page itself: the skill's routes retry and report it.
export const routeReady: Promise<void> = (prepareRoute(normalizePath(route)) ?? Promise.resolve()).catch(
  () => undefined,
);
