import { JsonLd } from "../shell/JsonLd";
import { canonicalUrl } from "../shell/routes-meta";
import { SITE } from "../shell/site";
import { ValeTotemsAbout } from "./ValeTotemsAbout";
import { ValeTotemsPlanProvider } from "./ValeTotemsPlanProvider";
import { ValeTotemsRateTable } from "./ValeTotemsRateTable";

const DATA_VERIFIED_ON = "2026-07-22";

const STRUCTURED_DATA = {
  "@context": "https://schema.org",
  "@type": "WebApplication",
  name: "Vale Totems Calculator",
  url: canonicalUrl("/fletching/vale-totems"),
  description: "OSRS Vale Totems Fletching XP per hour for every log, banked or self-sufficient.",
  applicationCategory: "GameApplication",
  operatingSystem: "Web browser",
  isAccessibleForFree: true,
  offers: { "@type": "Offer", price: "0", priceCurrency: "USD" },
  isPartOf: { "@type": "WebSite", name: SITE.name, url: SITE.url },
};

/** The Vale Totems tool: Fletching XP per hour and logs and hours to the target for every log. */
export function ValeTotemsPage() {
  return (
    <ValeTotemsPlanProvider>
      <ValeTotemsRateTable />
      <ValeTotemsAbout />
      <footer className="text-center text-xs text-muted-foreground" data-testid="data-note">
        Totem XP, decoration XP, and rates verified against the OSRS Wiki on {DATA_VERIFIED_ON}. Static data, no live lookups.
      </footer>
      <JsonLd data={STRUCTURED_DATA} />
    </ValeTotemsPlanProvider>
  );
}
