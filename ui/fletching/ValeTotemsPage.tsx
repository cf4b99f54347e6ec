import { PageTail, toolStructuredData } from "../shell/skill/PageTail";
import { ValeTotemsAbout } from "./ValeTotemsAbout";
import { ValeTotemsPlanProvider } from "./ValeTotemsPlanProvider";
import { ValeTotemsRateTable } from "./ValeTotemsRateTable";

const DATA_VERIFIED_ON = "2026-07-22";

const STRUCTURED_DATA = toolStructuredData({
  name: "Vale Totems Calculator",
  path: "/fletching/vale-totems",
  description: "OSRS Vale Totems Fletching XP per hour for every log, banked or self-sufficient.",
});

/** The Vale Totems tool: Fletching XP per hour and logs and hours to the target for every log. */
export function ValeTotemsPage() {
  return (
    <ValeTotemsPlanProvider>
      <ValeTotemsRateTable />
      <PageTail
        about={<ValeTotemsAbout />}
        dataNote={`Totem XP, decoration XP, and rates verified against the OSRS Wiki on ${DATA_VERIFIED_ON}. Static data, no live lookups.`}
        structuredData={STRUCTURED_DATA}
      />
    </ValeTotemsPlanProvider>
  );
}
