import { LogsToLevelPlanProvider } from "./LogsToLevelPlanProvider";
import { LogsToLevelRateTable } from "./LogsToLevelRateTable";
import { WoodcuttingPageTail } from "./WoodcuttingPageTail";

const QUESTIONS = [
  {
    question: "Which tree is fastest to my target?",
    answer:
      "Read the XP/h column at your own level and axe: teaks lead raw XP outside the guild, while inside it redwoods pay the most XP per hour at high levels with far less attention. Lower trees often win at lower levels, and the table shows the crossover live.",
  },
  {
    question: "Why do teak and mahogany show dashes with the guild toggle on?",
    answer:
      "Those trees do not grow in the Woodcutting Guild, so there is no guild rate to show. Their XP per log stays visible, and switching the toggle to outside the guild brings every number back.",
  },
];

/** The Logs to Level tool: logs and hours to the target level on every tree. */
export function LogsToLevelPage() {
  return (
    <LogsToLevelPlanProvider>
      <LogsToLevelRateTable />
      <WoodcuttingPageTail
        title="About the Logs to Level calculator"
        intro="How many logs you have to chop, and how many hours it takes, to reach your target Woodcutting level on every tree from oak to redwood, with your axe, inside or outside the Woodcutting Guild. Handy for ironmen deciding which tree to camp and whether the guild trip is worth it."
        questions={QUESTIONS}
      />
    </LogsToLevelPlanProvider>
  );
}
