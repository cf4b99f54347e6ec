// Imported first by the client entry: the page's skill chunk and core module
// start loading (and the WebAssembly compiling) while the rest of the page code
// is still being evaluated.
import { normalizePath, routeOfFilePath } from "../shell/route-path";
import { prepareRoute } from "./skill-areas";

// A page opened by its file name routes like its clean address.
export const route = routeOfFilePath(window.location.pathname);
if (route !== window.location.pathname) {
  window.history.replaceState(window.history.state, "", route + window.location.search + window.location.hash);
}

// A failure shows on the page itself: the skill's routes retry and report it.
export const routeReady: Promise<void> = (prepareRoute(normalizePath(route)) ?? Promise.resolve()).catch(
  () => undefined,
);
