import { Link } from "react-router";
import { AboutHeading, AboutSection, FaqList } from "../shell/skill/PageTail";
import { useHerbloreSettings } from "./HerbloreSettingsProvider";
import { YieldBonusesParagraph } from "./YieldBonusesParagraph";

const Code = ({ children }: { children: string }) => (
  <code className="rounded bg-muted px-1 py-0.5 font-mono text-xs">{children}</code>
);

const FAQ: readonly { question: string; answer: React.ReactNode }[] = [
  {
    question: "How do I export my bank?",
    answer: (
      <>
        Any source that produces <Code>id name quantity</Code> rows works; RuneLite's Data Exporter plugin is the usual
        one. Paste the result into Settings → Bank export.
      </>
    ),
  },
  {
    question: "Why does my total differ from other banked-XP calculators?",
    answer:
      "Most count cleaning XP and use flat herb yields. This one excludes cleaning XP, computes seed yields from your actual Farming setup, and adds an exact Mixology model, so it is usually more honest for ironman planning.",
  },
  {
    question: "I would rather kill monsters for herbs. How much XP is that?",
    answer: (
      <>
        Use the{" "}
        <Link to="/herblore/monster-xp" className="text-primary underline underline-offset-2 hover:decoration-2">
          Monster XP tool
        </Link>{" "}
        to see herb and seed drops per kill and the Herblore XP per hour they add up to.
      </>
    ),
  },
];

/** What the calculator does, the assumptions behind its figures, and common questions. */
export function BankXpAbout() {
  const limited = useHerbloreSettings().state.limitToSecondaries;
  return (
    <AboutSection title="About the banked Herblore XP calculator">
      <p>
        Paste a bank export and get an estimate of the total Herblore XP sitting in your bank: herbs at every stage
        (grimy, clean, and unfinished potions), the herbs your seeds will grow into, and whatever is left over converted
        through Mastering Mixology. Built for Old School RuneScape ironmen, where every herb has to be farmed or
        collected, not bought.
      </p>
      <AboutHeading>How the calculator works</AboutHeading>
      <p>
        The parser reads rows of <Code>id name quantity</Code> (the format RuneLite bank exports produce) and keys
        everything off the item id, so renamed or unusual items never mismatch.{" "}
        {limited
          ? "Each herb is made into the potions you have enabled as far as the secondaries in your bank allow, shared out for the most potion XP, and the rest goes to Mixology; pin a potion to keep a herb to it."
          : "Each herb is allocated to the highest-XP potion you have enabled; pin a potion to override the automatic choice."}
      </p>
      <p>
        Seeds are converted to expected herbs with the OSRS Wiki farming yield model: the chance to save a harvest life
        scales with your Farming level, you get 3, 4, 5, or 6 lives depending on compost tier, and magic secateurs add
        10%. A ranarr seed at Farming 99 with ultracompost and secateurs averages about 9.2 herbs.
      </p>
      <YieldBonusesParagraph />
      <p>
        "Herbs from your seeds" adds the range 8 harvests in 10 land in (P10 to P90): every pick saves its life with the
        patch's chance, so a seed's herbs follow a negative binomial, and seeds over patches with different chances are
        added up exactly.
      </p>
      <p>
        Mastering Mixology is modelled the way the minigame actually works: each herb grinds into exactly one paste
        colour (Mox, Aga, or Lye), pastes already in your bank count too, and the XP figure is the optimal mix of reward
        potions over your real paste pool, including the agitator speed-up bonus. You do not need balanced colours; the
        two-colour recipes keep lopsided pools nearly as efficient.
      </p>
      <AboutHeading>Assumptions the numbers rest on</AboutHeading>
      <ul className="list-disc space-y-1 pl-5">
        <li>Cleaning XP is excluded; the total is final potion XP plus Mixology XP.</li>
        {limited ? (
          <li data-testid="secondaries-assumption">
            Secondaries are limited to your bank ("Limit to the secondaries in my bank", Settings → Potions): potions
            count only as far as the secondaries, coconut milk and vials of blood in your bank allow, shared out for the
            most potion XP, and the rest of each herb goes to Mixology. Per herb, Mixology often earns more than the
            potions, so the limit can raise the total. Unfinished potions made with coconut milk or blood count only
            toward their own potions.
          </li>
        ) : (
          <>
            <li data-testid="secondaries-assumption">
              Secondaries are assumed unlimited: potion toggles express what you are willing to make, not what you
              currently stock.
            </li>
            <li>
              With "Limit to the secondaries in my bank" on (Settings → Potions), potions count only as far as the
              secondaries, coconut milk and vials of blood in your bank allow, shared out for the most XP; the rest of
              each herb goes to Mixology. Unfinished potions made with coconut milk or blood count only toward their own
              potions.
            </li>
          </>
        )}
        <li>
          Everything is an expected value, and the Mixology figure assumes optimal play, so treat totals as a ceiling
          rather than a guarantee.
        </li>
        <li>
          All game data is hardcoded from the OSRS Wiki, so the page makes no network requests and works fully offline.
        </li>
      </ul>
      <AboutHeading>Frequently asked questions</AboutHeading>
      <FaqList items={FAQ} />
    </AboutSection>
  );
}
