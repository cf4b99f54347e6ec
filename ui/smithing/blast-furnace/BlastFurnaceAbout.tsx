import type { ReactNode } from "react";
import { Link } from "react-router";
import { AboutHeading, AboutSection, FaqList } from "../../shell/skill/PageTail";

const FAQ: readonly { question: string; answer: ReactNode }[] = [
  {
    question: "Why are these rates lower than the wiki's?",
    answer:
      "Wiki rates assume unlimited GE ore and no buying overhead. Here the ore comes from Ordan at ironman prices and speed, so both the XP per hour and the gp per XP reflect what you will actually experience.",
  },
  {
    question: "Which bar should I pick?",
    answer: (
      <>
        Gold with goldsmith gauntlets is the fastest XP; iron is the cheapest per XP early on. The table sorts it out
        for your levels. If you would rather train at Giants' Foundry with shop-bought meltables, compare with the{" "}
        <Link to="/smithing/giants-foundry" className="text-primary underline underline-offset-2 hover:decoration-2">
          Giants' Foundry planner
        </Link>
        .
      </>
    ),
  },
  {
    question: "Is the data live?",
    answer:
      "No. Ordan's stock and prices are verified against the OSRS Wiki and hardcoded, so the page works offline and never makes requests.",
  },
];

/** What the calculator models, how the rates are computed, and common questions. */
export function BlastFurnaceAbout() {
  return (
    <AboutSection title="About the Blast Furnace calculator">
      <p>
        Ironman-honest Blast Furnace numbers: buy ore from Ordan, smelt it, and see real XP per hour, gp per hour, and
        gp per XP for every bar, plus a full plan (ores to buy, total cost, hours) to reach a target Smithing level.
        Most published Blast Furnace rates assume a main buying ore off the Grand Exchange; this models the loop an
        ironman actually runs.
      </p>
      <AboutHeading>How the rates are computed</AboutHeading>
      <p>
        The one load-bearing assumption is the ironman penalty: buying from Ordan and smelting both slow down on an
        ironman, so a single percentage (default 20%, adjustable from 0 to 50%) scales both rates. Gold, for example,
        drops from about 3,551 bars per hour at 0% to 2,841 at the default 20%.
      </p>
      <p>
        Costs include the ore itself, the Blast Furnace coffer fee of 72,000 gp per hour, and, below Smithing 60, the
        foreman's fee of 2,500 gp per 10 minutes, halved if you charm him with a Ring of charos. Goldsmith gauntlets
        raise gold XP from 22.5 to 56.2 per bar, and the coal bag matters for coal-hungry bars (steel needs one coal per
        bar, mithril two) while doing nothing for iron or gold.
      </p>
      <p>
        Plan mode picks a bar and a target level, then produces the exact ore shopping list, the projected hours, and
        the total gp, counting the foreman fee only for the stretch of the journey below level 60.
      </p>
      <AboutHeading>Frequently asked questions</AboutHeading>
      <FaqList items={FAQ} />
    </AboutSection>
  );
}
