// The tool registry: the one list of skills and tools. A tool is one entry:
// its place in the navigation, the texts of its page's head and structured
// data, the core module and settings tab it opens with, and its page. The
// routes, the pre-render, the sidebar, the skill headers, the home page and
// the command menu all read it.
import {
  Anvil,
  Axe,
  Feather,
  Flame,
  FlaskConical,
  Hammer,
  Sprout,
  Swords,
  Timer,
  TreeDeciduous,
  TreePine,
  type LucideIcon,
} from "lucide-react";
import type { ComponentType } from "react";
import type { FletchingSettingsTab } from "../fletching/settings-opener";
import type { HerbloreSettingsTab } from "../herblore/HerbloreSettingsDialog";
import type { CalcModuleName } from "../lib/calc/modules";
import type { SmithingSettingsTab } from "../smithing/settings-opener";
import type { WoodcuttingSettingsTab } from "../woodcutting/settings-opener";

type Lazy = () => Promise<ComponentType>;

export interface ToolEntry {
  slug: string;
  /** The name in the navigation and the skill header's heading. */
  label: string;
  /** The line under the heading, and on the home page. */
  description: string;
  icon: LucideIcon;
  /** The document title, before " · " and the site's name. */
  title: string;
  /** The page's meta description. */
  metaDescription: string;
  /** The name and description of the page's search-engine record. */
  schema: { name: string; description: string };
  /** The core module the page draws with. */
  core: CalcModuleName;
  /** The tab of the skill's settings dialog the header's Settings button opens. */
  settingsTab: string;
  /** The page component, from the skill's pages chunk. */
  page: Lazy;
}

export interface Tool extends ToolEntry {
  /** The route: "/<section id>/<slug>". */
  href: string;
  sectionId: string;
}

export interface Section {
  id: string;
  label: string;
  icon: LucideIcon;
  /** Wraps every page of the skill (settings holder, column, header); renders an <Outlet />. */
  layout: Lazy;
  tools: Tool[];
}

/** A section whose tools name only tabs its settings dialog has (`Tab`: the dialog's tab names). */
function section<Tab extends string>(
  entry: Omit<Section, "tools"> & { tools: (ToolEntry & { settingsTab: NoInfer<Tab> })[] },
): Section {
  return {
    ...entry,
    tools: entry.tools.map((tool) => ({ ...tool, href: `/${entry.id}/${tool.slug}`, sectionId: entry.id })),
  };
}

const herblore = () => import("../herblore/pages");
const smithing = () => import("../smithing/pages");
const fletching = () => import("../fletching/pages");
const woodcutting = () => import("../woodcutting/pages");

export const SECTIONS: readonly Section[] = [
  section<HerbloreSettingsTab>({
    id: "herblore",
    label: "Herblore",
    icon: Sprout,
    layout: () => herblore().then((m) => m.HerbloreLayout),
    tools: [
      {
        slug: "bank-xp",
        label: "Bank XP",
        description: "Estimate banked Herblore XP from a bank export: herbs, seeds, and Mastering Mixology.",
        icon: FlaskConical,
        title: "Banked Herblore XP Calculator (Ironman)",
        metaDescription:
          "Paste your OSRS bank export to estimate banked Herblore XP from herbs, seeds, and Mastering Mixology. Free ironman calculator, no account, works offline.",
        schema: {
          name: "Banked Herblore XP Calculator",
          description: "Estimate banked Herblore XP from an OSRS bank export: herbs, seeds, and Mastering Mixology.",
        },
        core: "herblore",
        settingsTab: "bank",
        page: () => herblore().then((m) => m.BankXpPage),
      },
      {
        slug: "monster-xp",
        label: "Monster XP",
        description: "Herb/seed drops and Herblore XP per hour from killing a monster.",
        icon: Swords,
        title: "Monster Herblore XP Calculator (Ironman)",
        metaDescription:
          "See herb and seed drops and Herblore XP per hour from any OSRS monster, plus a ranking of the best monsters to farm herbs. Free ironman calculator.",
        schema: {
          name: "Monster Herblore XP Calculator",
          description: "Herb and seed drops and Herblore XP per hour from OSRS monsters, ranked by the best to farm.",
        },
        core: "herblore",
        settingsTab: "bank",
        page: () => herblore().then((m) => m.MonsterXpPage),
      },
    ],
  }),
  section<SmithingSettingsTab>({
    id: "smithing",
    label: "Smithing",
    icon: Anvil,
    layout: () => smithing().then((m) => m.SmithingLayout),
    tools: [
      {
        slug: "giants-foundry",
        label: "Giants' Foundry",
        description: "Plan exactly what to buy to reach your target Smithing level at Giants' Foundry.",
        icon: Hammer,
        title: "Giants' Foundry Calculator (Ironman Smithing)",
        metaDescription:
          "Plan exactly what to buy to hit your target OSRS Smithing level at Giants' Foundry: shops, trips, gp, and time. Free ironman calculator, works offline.",
        schema: {
          name: "Giants' Foundry Calculator",
          description: "Plan what to buy to reach a target OSRS Smithing level at Giants' Foundry.",
        },
        core: "smithing",
        settingsTab: "levels",
        page: () => smithing().then((m) => m.GiantsFoundryPage),
      },
      {
        slug: "blast-furnace",
        label: "Blast Furnace",
        description: "Buy Ordan's ores and smelt them at the Blast Furnace, with ironman-honest XP/hour and cost.",
        icon: Flame,
        title: "Blast Furnace Calculator (Ironman Smithing)",
        metaDescription:
          "Ironman-honest OSRS Blast Furnace rates: XP per hour, gp per hour, and gp per XP for every bar, plus a full plan to your target Smithing level.",
        schema: {
          name: "Blast Furnace Calculator",
          description: "Ironman-honest OSRS Blast Furnace XP per hour, gp per hour, and gp per XP for every bar.",
        },
        core: "smithing",
        settingsTab: "blastFurnace",
        page: () => smithing().then((m) => m.BlastFurnacePage),
      },
    ],
  }),
  section<FletchingSettingsTab>({
    id: "fletching",
    label: "Fletching",
    icon: Feather,
    layout: () => fletching().then((m) => m.FletchingLayout),
    tools: [
      {
        slug: "vale-totems",
        label: "Vale Totems",
        description: "Vale Totems XP/hour per log, with banked logs or chopping them during the activity.",
        icon: TreePine,
        title: "Vale Totems Calculator (Fletching XP/hr)",
        metaDescription:
          "OSRS Vale Totems Fletching XP per hour for every log, whether you bank logs or chop them during the run. Free ironman calculator, works offline.",
        schema: {
          name: "Vale Totems Calculator",
          description: "OSRS Vale Totems Fletching XP per hour for every log, banked or self-sufficient.",
        },
        core: "fletching",
        settingsTab: "levels",
        page: () => fletching().then((m) => m.ValeTotemsPage),
      },
    ],
  }),
  section<WoodcuttingSettingsTab>({
    id: "woodcutting",
    label: "Woodcutting",
    icon: Axe,
    layout: () => woodcutting().then((m) => m.WoodcuttingLayout),
    tools: [
      {
        slug: "logs-to-level",
        label: "Logs to Level",
        description: "How many logs and hours to your target Woodcutting level, in or out of the Woodcutting Guild.",
        icon: TreeDeciduous,
        title: "Logs to Level Calculator (Woodcutting)",
        metaDescription:
          "OSRS logs and hours to your target Woodcutting level for every tree, with your axe, in or out of the Woodcutting Guild. Free ironman calculator, works offline.",
        schema: {
          name: "Logs to Level Calculator",
          description:
            "OSRS logs and hours to your target Woodcutting level for every tree, in or out of the Woodcutting Guild.",
        },
        core: "woodcutting",
        settingsTab: "levels",
        page: () => woodcutting().then((m) => m.LogsToLevelPage),
      },
      {
        slug: "gather-time",
        label: "Gather Time",
        description: "How long to gather a set number of logs at your level, axe, and location.",
        icon: Timer,
        title: "Gather Time Calculator (Woodcutting)",
        metaDescription:
          "OSRS time to gather a set number of logs at your Woodcutting level and axe, in or out of the Woodcutting Guild. Free ironman calculator, works offline.",
        schema: {
          name: "Gather Time Calculator",
          description:
            "OSRS time to gather a set number of logs at your Woodcutting level and axe, in or out of the Woodcutting Guild.",
        },
        core: "woodcutting",
        settingsTab: "levels",
        page: () => woodcutting().then((m) => m.GatherTimePage),
      },
    ],
  }),
];

export const TOOLS: readonly Tool[] = SECTIONS.flatMap((s) => s.tools);

/** The registry tool whose href equals the path exactly, searching every section in order. */
export function findTool(path: string): Tool | undefined {
  return TOOLS.find((tool) => tool.href === path);
}

export function findSection(id: string): Section | undefined {
  return SECTIONS.find((s) => s.id === id);
}

/** The section a path lies in ("/smithing/anything" → Smithing), or none. */
export function sectionOfPath(path: string): Section | undefined {
  return findSection(path.split("/")[1] ?? "");
}
