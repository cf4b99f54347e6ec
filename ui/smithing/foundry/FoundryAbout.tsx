import { Link } from "react-router";
import { AboutHeading, AboutSection, FaqList } from "../../shell/skill/PageTail";

const FAQ: readonly { question: string; answer: React.ReactNode }[] = [
  {
    question: "Why not buy ore from Ordan and smelt bars instead?",
    answer: (
      <>
        That is a different training loop with its own economics; see the{" "}
        <Link to="/smithing/blast-furnace" className="text-primary underline underline-offset-2 hover:decoration-2">
          Blast Furnace calculator
        </Link>{" "}
        for the ironman-honest version of it. This planner deliberately sticks to shop-bought meltables, which is the
        practical way to feed Giants&apos; Foundry on an ironman.
      </>
    ),
  },
  {
    question: 'What does "use best net for every band" do?',
    answer:
      "It selects, for each level band, the pairing with the best net gp result once commissions are counted. That is usually the cheapest realistic route, though you can still pick any row manually.",
  },
];

/** How the planner works, what it assumes, and common questions. */
export function FoundryAbout() {
  return (
    <AboutSection title="About the Giants' Foundry planner">
      <p>
        Plan exactly what an ironman needs to buy to reach a target Smithing level at Giants&apos; Foundry: which shops
        to visit, how many items to buy, how many bank-and-shop trips that takes, the total gp, and how long the whole
        grind lasts, counting play time and shopping time together.
      </p>
      <AboutHeading>How the planner works</AboutHeading>
      <p>
        Every sword uses 28 bars. Sword quality follows your mould score, your levels, and how many mistakes you make
        per sword, and hand-in XP scales with quality; at quality 148 a sword pays roughly 15,700 XP. Because rates
        change with levels and Kovac&apos;s grog brackets, the plan splits your journey into level bands and picks a
        metal pairing per band (the suggestion is a list, never an auto-pick; you choose the row).
      </p>
      <p>
        The shopping list sources bars from meltable armour and weapons in regular shops: Cam Torum warhammers,
        Brian&apos;s battleaxes, Aneirin&apos;s platebodies, Horvik, Fortis, and friends. Ore shops are excluded by
        design. Stock limits per visit are respected, a shop&apos;s trips equal the most-demanding item it sells, and
        each bank-and-buy round trip defaults to 30 seconds (you can set anything from 10 to 120). Play time assumes
        roughly 14 swords per hour.
      </p>
      <p>
        Bars you already own reduce purchases band by band, leftovers are reported instead of silently vanishing, and
        every row shows XP, gp cost, and the net gp after sword commissions. If a metal cannot be sourced from your
        unlocked shops, the row says which unlock fixes it, for example Song of the Elves or enabling tier-C shops like
        Scavvo&apos;s for rune.
      </p>
      <AboutHeading>Assumptions and scope</AboutHeading>
      <ul className="list-disc space-y-1 pl-5">
        <li>Refinement XP is not counted, only hand-in XP, so totals are slightly conservative.</li>
        <li>The Smiths&apos; Uniform is noted where relevant but not modelled as a toggle.</li>
        <li>
          Shop stock and prices are verified against the OSRS Wiki and hardcoded, so there are no live lookups and the
          planner works offline.
        </li>
      </ul>
      <AboutHeading>Frequently asked questions</AboutHeading>
      <FaqList items={FAQ} />
    </AboutSection>
  );
}
