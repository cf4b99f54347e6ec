// Document title and description of every route (a tool's from its registry entry).
import { TOOLS } from "../app/registry";
import { SITE } from "./site";

export interface RouteMeta {
  path: string;
  title: string;
  description: string;
  /** Not-found page: no canonical link, and search engines are asked not to index it. */
  notFound?: boolean;
}

export const ROUTE_META: readonly RouteMeta[] = [
  {
    path: "/",
    title: "Harthwick: Ironman Calculators & Tools for Old School RuneScape",
    description:
      "A free toolbox of ironman-honest calculators for Old School RuneScape: Herblore XP, Giants' Foundry, Blast Furnace, and Vale Totems. No ads, works offline.",
  },
  {
    path: "/download",
    title: "Download Harthwick for Windows, macOS & Linux",
    description:
      "Download the free Harthwick toolbox as a desktop app for Windows, macOS, or Linux. Offline, no ads, no account.",
  },
  ...TOOLS.map((tool) => ({
    path: tool.href,
    title: `${tool.title} · ${SITE.name}`,
    description: tool.metaDescription,
  })),
];

export const NOT_FOUND_META: RouteMeta = { path: "/404", title: SITE.name, description: SITE.tagline, notFound: true };

/** The metadata of a normalised path; unknown paths get the not-found page's. */
export function routeMeta(path: string): RouteMeta {
  return ROUTE_META.find((route) => route.path === path) ?? NOT_FOUND_META;
}

export function canonicalUrl(path: string): string {
  return path === "/" ? SITE.url : `${SITE.url}${path}`;
}
