import { PageTail } from "../../shell/skill/PageTail";
import { SmithingFigures } from "../figure-settings";
import { BlastFurnaceAbout } from "./BlastFurnaceAbout";
import { BlastFurnacePlanProvider } from "./BlastFurnacePlanProvider";
import { DetailCard } from "./DetailCard";
import { RateTable } from "./RateTable";

/** The Blast Furnace tool: every bar's rates under the ironman penalty and the picked bar's ore shopping list. */
export function BlastFurnacePage() {
  return (
    <BlastFurnacePlanProvider>
      <SmithingFigures>
        <RateTable />
        <DetailCard />
      </SmithingFigures>
      <PageTail
        about={<BlastFurnaceAbout />}
        dataNote="Shop stock, prices, and rates verified against the OSRS Wiki on 2026-07-22. Static data, no live lookups."
      />
    </BlastFurnacePlanProvider>
  );
}
