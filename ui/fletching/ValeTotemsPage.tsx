import { PageTail } from "../shell/skill/PageTail";
import { ValeTotemsAbout } from "./ValeTotemsAbout";
import { ValeTotemsPlanProvider } from "./ValeTotemsPlanProvider";
import { ValeTotemsRateTable } from "./ValeTotemsRateTable";

const DATA_VERIFIED_ON = "2026-07-22";

/** The Vale Totems tool: Fletching XP per hour and logs and hours to the target for every log. */
export function ValeTotemsPage() {
  return (
    <ValeTotemsPlanProvider>
      <ValeTotemsRateTable />
      <PageTail
        about={<ValeTotemsAbout />}
        dataNote={`Totem XP, decoration XP, and rates verified against the OSRS Wiki on ${DATA_VERIFIED_ON}. Static data, no live lookups.`}
      />
    </ValeTotemsPlanProvider>
  );
}
