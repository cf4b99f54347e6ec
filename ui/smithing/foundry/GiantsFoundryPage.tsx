import { JsonLd } from "../../shell/JsonLd";
import { canonicalUrl } from "../../shell/routes-meta";
import { SITE } from "../../shell/site";
import { FoundryAbout } from "./FoundryAbout";
import { FoundryPlanProvider } from "./FoundryPlanProvider";
import { PlanSummary } from "./PlanSummary";
import { SettingsStandInProvider } from "./SettingsStandIn";
import { ShoppingList } from "./ShoppingList";
import { StrategyBands } from "./StrategyBands";

const STRUCTURED_DATA = {
  "@context": "https://schema.org",
  "@type": "WebApplication",
  name: "Giants' Foundry Calculator",
  url: canonicalUrl("/smithing/giants-foundry"),
  description: "Plan what to buy to reach a target OSRS Smithing level at Giants' Foundry.",
  applicationCategory: "GameApplication",
  operatingSystem: "Web browser",
  isAccessibleForFree: true,
  offers: { "@type": "Offer", price: "0", priceCurrency: "USD" },
  isPartOf: { "@type": "WebSite", name: SITE.name, url: SITE.url },
};

/** The Giants' Foundry planner: level bands, a pick per band, and the shopping list of the picks. */
export function GiantsFoundryPage() {
  return (
    <SettingsStandInProvider>
      <FoundryPlanProvider>
        <PlanSummary />
        <StrategyBands />
        <ShoppingList />
        <FoundryAbout />
        <p className="text-center text-xs text-muted-foreground">
          Shop stock, prices, and rates verified against the OSRS Wiki on 2026-07-22. Static data, no live lookups.
        </p>
        <JsonLd data={STRUCTURED_DATA} />
      </FoundryPlanProvider>
    </SettingsStandInProvider>
  );
}
