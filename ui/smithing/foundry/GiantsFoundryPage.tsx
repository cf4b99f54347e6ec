import { PageTail, toolStructuredData } from "../../shell/skill/PageTail";
import { FoundryAbout } from "./FoundryAbout";
import { FoundryPlanProvider } from "./FoundryPlanProvider";
import { PlanSummary } from "./PlanSummary";
import { ShoppingList } from "./ShoppingList";
import { StrategyBands } from "./StrategyBands";

const STRUCTURED_DATA = toolStructuredData({
  name: "Giants' Foundry Calculator",
  path: "/smithing/giants-foundry",
  description: "Plan what to buy to reach a target OSRS Smithing level at Giants' Foundry.",
});

/** The Giants' Foundry planner: level bands, a pick per band, and the shopping list of the picks. */
export function GiantsFoundryPage() {
  return (
    <FoundryPlanProvider>
      <PlanSummary />
      <StrategyBands />
      <ShoppingList />
      <PageTail
        about={<FoundryAbout />}
        dataNote="Shop stock, prices, and rates verified against the OSRS Wiki on 2026-07-22. Static data, no live lookups."
        structuredData={STRUCTURED_DATA}
      />
    </FoundryPlanProvider>
  );
}
