import { AboutHeading, AboutSection, FaqList } from "../shell/skill/PageTail";

const FAQ: readonly { question: string; answer: string }[] = [
  {
    question: "Which log gives the best Fletching XP?",
    answer:
      "With banked logs, the highest tier you can supply; redwood tops the table. Self-sufficient, the answer depends on your Woodcutting: higher logs carve for more XP but chop slower, and the table shows the crossover for your exact level and axe.",
  },
  {
    question: "Is the fletching knife worth bringing?",
    answer: "Yes. The 20 seconds saved per run compound into several percent more runs per hour, in both modes.",
  },
  {
    question: "Is the data live?",
    answer:
      "No. Totem XP, decoration XP, and rates are verified against the OSRS Wiki and hardcoded, so the page works offline.",
  },
];

/** What the calculator does, how its run model works, and common questions. */
export function ValeTotemsAbout() {
  return (
    <AboutSection title="About the Vale Totems calculator">
      <p>
        Fletching XP per hour at Vale Totems for every log type: either carving banked logs, or chopping the logs during
        the activity (self-sufficient mode), where your Woodcutting level and axe decide the pace. Handy for ironmen
        weighing whether to bank logs first or train Woodcutting and Fletching together.
      </p>
      <AboutHeading>How the run model works</AboutHeading>
      <p>
        A full run covers 8 totem sites and 40 logs in roughly 270 seconds of carving, plus about 50 seconds of banking
        between runs in banked mode; a partial run covers 5 sites and 25 logs. A fletching knife trims about 20 seconds
        off each run, and carving decorations en route adds XP per run. Banked rates are calibrated against the OSRS
        Wiki's observed ranges, from about 23,000 XP per hour on oak up to about 341,000 on redwood.
      </p>
      <p>
        Self-sufficient mode inserts a gathering phase into each cycle: the chop rate comes from your Woodcutting level
        and axe success chance (yew with a dragon axe at level 99 chops about 281 logs per hour), so the tool reports
        both the Fletching and the Woodcutting XP per hour of the combined loop. The axe automatically resolves to the
        best one you can actually swing at your level, and redwood is banked-only, since those trees cannot be chopped
        in the valley.
      </p>
      <AboutHeading>Frequently asked questions</AboutHeading>
      <FaqList items={FAQ} />
    </AboutSection>
  );
}
