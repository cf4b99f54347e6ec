import { Link } from "react-router";

const FAQ: readonly { question: string; answer: string }[] = [
  {
    question: "Why are bosses missing from the ranking?",
    answer:
      "The farmable ranking deliberately excludes bosses and superior slayer variants; it is meant to compare monsters you can camp for herbs, not one-off drops.",
  },
  {
    question: "Are seed drops counted as XP?",
    answer:
      "Yes. Seeds are converted to expected herbs using the farming yield model (Farming level, compost, magic secateurs) before being valued as potions or paste.",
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
    <section className="flex flex-col gap-3 border-t pt-6 text-sm text-muted-foreground">
      <h2 className="text-base font-semibold text-foreground">About the monster Herblore XP tool</h2>
      <p>
        Pick a monster and your kills per hour, and see how much Herblore XP its herb and seed drops are worth, per kill and per
        hour. For ironmen deciding which slayer task or camp should feed their herb supply: the tool ranks farmable monsters by
        banked Herblore XP so you can compare Nechryael, Aberrant spectres, Turoth, and the rest at a glance.
      </p>
      <h3 className="mt-2 font-semibold text-foreground">How the numbers are computed</h3>
      <p>
        Drop tables come from the OSRS Wiki (via the osrsbox-db dataset) for 279 monsters that drop herbs or herb seeds. Monsters
        with multiple versions share one drop list in the source data, so the tool takes the richest version's rate per herb
        instead of summing; otherwise multi-version monsters like Zombies would be overcounted several times over.
      </p>
      <p>
        Herb drops are valued through the same model as the{" "}
        <Link to="/herblore/bank-xp" className="text-primary hover:underline">
          Bank XP calculator
        </Link>
        : each herb goes to the highest-XP potion you have enabled, seed drops are grown into expected herbs with your Farming
        settings, and a Mastering Mixology figure shows what the same herbs are worth as paste (per herb, Mixology usually beats
        making potions). XP scales linearly with your kill rate.
      </p>
      <h3 className="mt-2 font-semibold text-foreground">Frequently asked questions</h3>
      <dl className="flex flex-col gap-3">
        {FAQ.map(({ question, answer }) => (
          <div key={question}>
            <dt className="font-medium text-foreground">{question}</dt>
            <dd className="mt-1">{answer}</dd>
          </div>
        ))}
      </dl>
    </section>
  );
}
