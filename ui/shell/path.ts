import { useLocation } from "react-router";
import { normalizePath } from "./route-path";

export { normalizePath, routeOfFilePath, routerPathname } from "./route-path";

/** The normalised path of the page being shown. */
export function useCurrentPath(): string {
  return normalizePath(useLocation().pathname);
}
