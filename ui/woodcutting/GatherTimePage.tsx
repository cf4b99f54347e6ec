import { AboutHeading } from "../shell/skill/PageTail";
import { GatherTimePlanProvider } from "./GatherTimePlanProvider";
import { GatherTimeTable } from "./GatherTimeTable";
import { WoodcuttingPageTail } from "./WoodcuttingPageTail";

const QUESTIONS = [
  {
    question: "Which tree fills my order fastest?",
    answer:
      "Read the Hours column for the wood you actually need; the table does not substitute one log for another. If any wood will do, the highest kept logs per hour at your level wins, and the guild toggle shows how much the +7 shortens the grind.",
  },
  {
    question: "Why do teak and mahogany show dashes with the guild toggle on?",
    answer:
      "Those trees do not grow in the Woodcutting Guild, so there is no guild rate to gather at. Switching the toggle to outside the guild brings every number back.",
  },
];

/** The Gather Time tool: hours to gather a set number of logs of every wood. */
export function GatherTimePage() {
  return (
    <GatherTimePlanProvider>
      <GatherTimeTable />
      <WoodcuttingPageTail
        title="About the Gather Time calculator"
        intro="How long it takes to gather a set number of logs of each wood, at your Woodcutting level and axe, inside or outside the Woodcutting Guild. Say you need 5,000 yew logs for fletching: set the quantity, and every row shows the hours at the tree, the XP you gain on the way, and the level you finish at."
        questions={QUESTIONS}
      >
        <AboutHeading>Kept logs versus chopped logs</AboutHeading>
        <p>
          With a felling axe and forester&apos;s rations, every successful chop grants XP but only 80% of chops yield a
          log, so the quantity you enter counts KEPT logs: the hours divide it by kept logs per hour, and the footnote
          states how many chops (and rations) the batch takes. Without rations, kept logs per hour equals the chop rate
          and chops equal logs exactly.
        </p>
      </WoodcuttingPageTail>
    </GatherTimePlanProvider>
  );
}
