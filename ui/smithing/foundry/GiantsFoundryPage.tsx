import { PageTail } from "../../shell/skill/PageTail";
import { FoundryAbout } from "./FoundryAbout";
import { SmithingFigures } from "../figure-settings";
import { FoundryPlanProvider } from "./FoundryPlanProvider";
import { PlanSummary } from "./PlanSummary";
import { ShoppingList } from "./ShoppingList";
import { StrategyBands } from "./StrategyBands";

/** The Giants' Foundry planner: level bands, a pick per band, and the shopping list of the picks. */
export function GiantsFoundryPage() {
  return (
    <FoundryPlanProvider>
      <SmithingFigures>
        <PlanSummary />
        <StrategyBands />
        <ShoppingList />
      </SmithingFigures>
      <PageTail
        about={<FoundryAbout />}
        dataNote="Shop stock, prices, and rates verified against the OSRS Wiki on 2026-07-22. Static data, no live lookups."
      />
    </FoundryPlanProvider>
  );
}
