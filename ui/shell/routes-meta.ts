// Document title and description of every route, and the metadata every page carries.
import { SITE } from "./site";

export interface RouteMeta {
  path: string;
  title: string;
  description: string;
  /** Not-found page: no canonical link, and search engines are asked not to index it. */
  notFound?: boolean;
}

const toolTitle = (title: string) => `${title} · ${SITE.name}`;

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
  {
    path: "/herblore/bank-xp",
    title: toolTitle("Banked Herblore XP Calculator (Ironman)"),
    description:
      "Paste your OSRS bank export to estimate banked Herblore XP from herbs, seeds, and Mastering Mixology. Free ironman calculator, no account, works offline.",
  },
  {
    path: "/herblore/monster-xp",
    title: toolTitle("Monster Herblore XP Calculator (Ironman)"),
    description:
      "See herb and seed drops and Herblore XP per hour from any OSRS monster, plus a ranking of the best monsters to farm herbs. Free ironman calculator.",
  },
  {
    path: "/smithing/blast-furnace",
    title: toolTitle("Blast Furnace Calculator (Ironman Smithing)"),
    description:
      "Ironman-honest OSRS Blast Furnace rates: XP per hour, gp per hour, and gp per XP for every bar, plus a full plan to your target Smithing level.",
  },
  {
    path: "/smithing/giants-foundry",
    title: toolTitle("Giants' Foundry Calculator (Ironman Smithing)"),
    description:
      "Plan exactly what to buy to hit your target OSRS Smithing level at Giants' Foundry: shops, trips, gp, and time. Free ironman calculator, works offline.",
  },
  {
    path: "/woodcutting/logs-to-level",
    title: toolTitle("Logs to Level Calculator (Woodcutting)"),
    description:
      "OSRS logs and hours to your target Woodcutting level for every tree, with your axe, in or out of the Woodcutting Guild. Free ironman calculator, works offline.",
  },
  {
    path: "/woodcutting/gather-time",
    title: toolTitle("Gather Time Calculator (Woodcutting)"),
    description:
      "OSRS time to gather a set number of logs at your Woodcutting level and axe, in or out of the Woodcutting Guild. Free ironman calculator, works offline.",
  },
  {
    path: "/fletching/vale-totems",
    title: toolTitle("Vale Totems Calculator (Fletching XP/hr)"),
    description:
      "OSRS Vale Totems Fletching XP per hour for every log, whether you bank logs or chop them during the run. Free ironman calculator, works offline.",
  },
];

export const NOT_FOUND_META: RouteMeta = { path: "/404", title: SITE.name, description: SITE.tagline, notFound: true };

/** The metadata of a normalised path; unknown paths get the not-found page's. */
export function routeMeta(path: string): RouteMeta {
  return ROUTE_META.find((route) => route.path === path) ?? NOT_FOUND_META;
}

export function canonicalUrl(path: string): string {
  return path === "/" ? SITE.url : `${SITE.url}${path}`;
}
