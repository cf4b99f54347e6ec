import { PageTail, toolStructuredData } from "../../shell/skill/PageTail";
import { BlastFurnaceAbout } from "./BlastFurnaceAbout";
import { BlastFurnacePlanProvider } from "./BlastFurnacePlanProvider";
import { DetailCard } from "./DetailCard";
import { RateTable } from "./RateTable";

const STRUCTURED_DATA = toolStructuredData({
  name: "Blast Furnace Calculator",
  path: "/smithing/blast-furnace",
  description: "Ironman-honest OSRS Blast Furnace XP per hour, gp per hour, and gp per XP for every bar.",
});

/** The Blast Furnace tool: every bar's rates under the ironman penalty and the picked bar's ore shopping list. */
export function BlastFurnacePage() {
  return (
    <BlastFurnacePlanProvider>
      <RateTable />
      <DetailCard />
      <PageTail
        about={<BlastFurnaceAbout />}
        dataNote="Shop stock, prices, and rates verified against the OSRS Wiki on 2026-07-22. Static data, no live lookups."
        structuredData={STRUCTURED_DATA}
      />
    </BlastFurnacePlanProvider>
  );
}
