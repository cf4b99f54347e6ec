import { JsonLd } from "../shell/JsonLd";
import { canonicalUrl } from "../shell/routes-meta";
import { SITE } from "../shell/site";
import { GatherTimePlanProvider } from "./GatherTimePlanProvider";
import { GatherTimeTable } from "./GatherTimeTable";
import { WoodcuttingAbout } from "./WoodcuttingAbout";

const STRUCTURED_DATA = {
  "@context": "https://schema.org",
  "@type": "WebApplication",
  name: "Gather Time Calculator",
  url: canonicalUrl("/woodcutting/gather-time"),
  description: "OSRS time to gather a set number of logs at your Woodcutting level and axe, in or out of the Woodcutting Guild.",
  applicationCategory: "GameApplication",
  operatingSystem: "Web browser",
  isAccessibleForFree: true,
  offers: { "@type": "Offer", price: "0", priceCurrency: "USD" },
  isPartOf: { "@type": "WebSite", name: SITE.name, url: SITE.url },
};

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
      <WoodcuttingAbout
        heading="About the Gather Time calculator"
        intro="How long it takes to gather a set number of logs of each wood, at your Woodcutting level and axe, inside or outside the Woodcutting Guild. Say you need 5,000 yew logs for fletching: set the quantity, and every row shows the hours at the tree, the XP you gain on the way, and the level you finish at."
        questions={QUESTIONS}
      >
        <h3 className="mt-2 font-semibold text-foreground">Kept logs versus chopped logs</h3>
        <p>
          With a felling axe and forester&apos;s rations, every successful chop grants XP but only 80% of chops yield a log, so the quantity
          you enter counts KEPT logs: the hours divide it by kept logs per hour, and the footnote states how many chops (and rations) the
          batch takes. Without rations, kept logs per hour equals the chop rate and chops equal logs exactly.
        </p>
      </WoodcuttingAbout>
      <JsonLd data={STRUCTURED_DATA} />
    </GatherTimePlanProvider>
  );
}
