import { Link } from "react-router";
import { AboutHeading, AboutSection, FaqList } from "../../shell/skill/PageTail";
import { YieldBonusesParagraph } from "../YieldBonusesParagraph";

const FAQ: readonly { question: string; answer: string }[] = [
  {
    question: "Why are bosses missing from the ranking?",
    answer:
      "The farmable ranking deliberately excludes bosses and superior slayer variants; it is meant to compare monsters you can camp for herbs, not one-off drops.",
  },
  {
    question: "Are seed drops counted as XP?",
    answer:
      "Yes. Seeds are converted to expected herbs using the farming yield model (Farming level, compost, magic secateurs, Farming cape, Attas plant, the Kandarin and Kourend & Kebos diaries and the herb patches of your run) before being valued as potions or paste.",
  },
  {
    question: "Is the data live?",
    answer:
      "No. Drop rates are hardcoded from the wiki dataset and refreshed with the site, so the page works offline and never makes requests.",
  },
];

/** What the tool does, how its figures are formed, and common questions. */
export function MonsterXpAbout() {
  return (
    <AboutSection title="About the monster Herblore XP tool">
      <p>
        Pick a monster and your kills per hour, and see how much Herblore XP its herb and seed drops are worth, per kill
        and per hour. For ironmen deciding which slayer task or camp should feed their herb supply: the tool ranks
        farmable monsters by banked Herblore XP so you can compare Nechryael, Aberrant spectres, Turoth, and the rest at
        a glance.
      </p>
      <AboutHeading>How the numbers are computed</AboutHeading>
      <p>
        Drop tables come from the OSRS Wiki (via the osrsbox-db dataset) for 279 monsters that drop herbs or herb seeds.
        Monsters with multiple versions share one drop list in the source data, so the tool takes the richest version's
        rate per herb instead of summing; otherwise multi-version monsters like Zombies would be overcounted several
        times over.
      </p>
      <p>
        Herb drops are valued through the same model as the{" "}
        <Link to="/herblore/bank-xp" className="text-primary underline underline-offset-2 hover:decoration-2">
          Bank XP calculator
        </Link>
        : each herb goes to the highest-XP potion you have enabled, seed drops are grown into expected herbs with your
        Farming settings, and a Mastering Mixology figure shows what the same herbs are worth as paste (per herb,
        Mixology usually beats making potions). XP scales linearly with your kill rate.
      </p>
      <YieldBonusesParagraph />
      <p>
        The session card gives the range 8 sessions in 10 land in (P10 to P90). Each drop entry is counted as its own
        Poisson draw over the session's kills, independent of the others; the game rolls one drop per kill, which makes
        the real spread a little narrower. Each dropped seed grows its own number of herbs, as on the Bank XP page.
        Disease is not modelled.
      </p>
      <AboutHeading>Frequently asked questions</AboutHeading>
      <FaqList items={FAQ} />
    </AboutSection>
  );
}
