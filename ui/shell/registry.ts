// The tool registry: the one list of skills and tools. The sidebar, the skill
// headers, the home page, the command menu and the pre-render all read it.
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

export interface Tool {
  slug: string;
  href: string;
  label: string;
  description: string;
  icon: LucideIcon;
}

export interface Section {
  id: string;
  label: string;
  icon: LucideIcon;
  tools: Tool[];
}

export const SECTIONS: readonly Section[] = [
  {
    id: "herblore",
    label: "Herblore",
    icon: Sprout,
    tools: [
      {
        slug: "bank-xp",
        href: "/herblore/bank-xp",
        label: "Bank XP",
        description: "Estimate banked Herblore XP from a bank export: herbs, seeds, and Mastering Mixology.",
        icon: FlaskConical,
      },
      {
        slug: "monster-xp",
        href: "/herblore/monster-xp",
        label: "Monster XP",
        description: "Herb/seed drops and Herblore XP per hour from killing a monster.",
        icon: Swords,
      },
    ],
  },
  {
    id: "smithing",
    label: "Smithing",
    icon: Anvil,
    tools: [
      {
        slug: "giants-foundry",
        href: "/smithing/giants-foundry",
        label: "Giants' Foundry",
        description: "Plan exactly what to buy to reach your target Smithing level at Giants' Foundry.",
        icon: Hammer,
      },
      {
        slug: "blast-furnace",
        href: "/smithing/blast-furnace",
        label: "Blast Furnace",
        description: "Buy Ordan's ores and smelt them at the Blast Furnace, with ironman-honest XP/hour and cost.",
        icon: Flame,
      },
    ],
  },
  {
    id: "fletching",
    label: "Fletching",
    icon: Feather,
    tools: [
      {
        slug: "vale-totems",
        href: "/fletching/vale-totems",
        label: "Vale Totems",
        description: "Vale Totems XP/hour per log, with banked logs or chopping them during the activity.",
        icon: TreePine,
      },
    ],
  },
  {
    id: "woodcutting",
    label: "Woodcutting",
    icon: Axe,
    tools: [
      {
        slug: "logs-to-level",
        href: "/woodcutting/logs-to-level",
        label: "Logs to Level",
        description: "How many logs and hours to your target Woodcutting level, in or out of the Woodcutting Guild.",
        icon: TreeDeciduous,
      },
      {
        slug: "gather-time",
        href: "/woodcutting/gather-time",
        label: "Gather Time",
        description: "How long to gather a set number of logs at your level, axe, and location.",
        icon: Timer,
      },
    ],
  },
];

/** The registry tool whose href equals the path exactly, searching every section in order. */
export function findTool(path: string): Tool | undefined {
  for (const section of SECTIONS) {
    const tool = section.tools.find((t) => t.href === path);
    if (tool) return tool;
  }
  return undefined;
}

export function findSection(id: string): Section | undefined {
  return SECTIONS.find((s) => s.id === id);
}
