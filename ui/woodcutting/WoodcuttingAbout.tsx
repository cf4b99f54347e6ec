import type { ReactNode } from "react";
import { DATA_VERIFIED_DATE } from "./texts";

export interface Question {
  question: string;
  answer: string;
}

const DATA_LIVE: Question = {
  question: "Is the data live?",
  answer: "No. Cut chances, XP values, and guild mechanics are verified against the OSRS Wiki and hardcoded, so the page works offline.",
};

export interface WoodcuttingAboutProps {
  heading: string;
  intro: string;
  /** Sections between the chop model and the questions. */
  children?: ReactNode;
  /** The tool's own questions; "Is the data live?" follows them. */
  questions: readonly Question[];
}

/** The explanatory section of a Woodcutting tool, with the chop model both tools share, and the dated data note. */
export function WoodcuttingAbout({ heading, intro, children, questions }: WoodcuttingAboutProps) {
  return (
    <>
      <section className="flex flex-col gap-3 border-t pt-6 text-sm text-muted-foreground">
        <h2 className="text-base font-semibold text-foreground">{heading}</h2>
        <p>{intro}</p>
        <h3 className="mt-2 font-semibold text-foreground">How the chop model works</h3>
        <p>
          While you chop, the game rolls for a log every 4 ticks (2.4 seconds), and the success chance interpolates between the OSRS
          Wiki&apos;s published values for your axe at levels 1 and 99. Inside the guild an invisible +7 raises the roll, and the same
          formula extrapolates linearly past level 99; that beyond-99 arithmetic is chart-derived wiki behavior rather than a quoted
          mechanic. The boost never unlocks a tree: cut requirements always check your base level.
        </p>
        <p>
          Rates are ideal continuous chop rates, as if a tree were always in front of you. Against the wiki&apos;s published guild
          rates that runs about 8% high on yew, 12% on redwood, and 22% on magic, the cost of tree falls, respawns, and walking
          between trees, so treat the hours as a best case.
        </p>
        {children}
        <h3 className="mt-2 font-semibold text-foreground">Frequently asked questions</h3>
        <dl className="flex flex-col gap-3">
          {[...questions, DATA_LIVE].map(({ question, answer }) => (
            <div key={question}>
              <dt className="font-semibold text-foreground">{question}</dt>
              <dd className="mt-1">{answer}</dd>
            </div>
          ))}
        </dl>
      </section>
      <p className="text-center text-xs text-muted-foreground">
        Cut chances, XP values, and guild mechanics verified against the OSRS Wiki on {DATA_VERIFIED_DATE}. Static data, no live lookups.
      </p>
    </>
  );
}
