import type { ReactNode } from "react";
import { AboutHeading, AboutSection, FaqList, PageTail } from "../shell/skill/PageTail";
import { DATA_VERIFIED_DATE } from "./texts";

export interface Question {
  question: string;
  answer: string;
}

const DATA_LIVE: Question = {
  question: "Is the data live?",
  answer:
    "No. Cut chances, XP values, and guild mechanics are verified against the OSRS Wiki and hardcoded, so the page works offline.",
};

export interface WoodcuttingPageTailProps {
  title: string;
  intro: string;
  /** Sections between the chop model and the questions. */
  children?: ReactNode;
  /** The tool's own questions; "Is the data live?" follows them. */
  questions: readonly Question[];
}

/** How a Woodcutting tool page ends: its explanatory section with the shared chop model, the dated data note. */
export function WoodcuttingPageTail({ title, intro, children, questions }: WoodcuttingPageTailProps) {
  return (
    <PageTail
      about={
        <AboutSection title={title}>
          <p>{intro}</p>
          <AboutHeading>How the chop model works</AboutHeading>
          <p>
            While you chop, the game rolls for a log every 4 ticks (2.4 seconds), and the success chance interpolates
            between the OSRS Wiki&apos;s published values for your axe at levels 1 and 99. Inside the guild an invisible
            +7 raises the roll, and the same formula extrapolates linearly past level 99; that beyond-99 arithmetic is
            chart-derived wiki behavior rather than a quoted mechanic. The boost never unlocks a tree: cut requirements
            always check your base level.
          </p>
          <p>
            Rates are ideal continuous chop rates, as if a tree were always in front of you. Against the wiki&apos;s
            published guild rates that runs about 8% high on yew, 12% on redwood, and 22% on magic, the cost of tree
            falls, respawns, and walking between trees, so treat the hours as a best case.
          </p>
          {children}
          <AboutHeading>Frequently asked questions</AboutHeading>
          <FaqList items={[...questions, DATA_LIVE]} />
        </AboutSection>
      }
      dataNote={`Cut chances, XP values, and guild mechanics verified against the OSRS Wiki on ${DATA_VERIFIED_DATE}. Static data, no live lookups.`}
    />
  );
}
