import { JsonLd } from "../shell/JsonLd";
import { canonicalUrl } from "../shell/routes-meta";
import { SITE } from "../shell/site";
import { BankBreakdown } from "./BankBreakdown";
import { BankProvider } from "./BankProvider";
import { BankXpAbout } from "./BankXpAbout";
import { MixologyPanel } from "./MixologyPanel";
import { TotalSummary } from "./TotalSummary";

const STRUCTURED_DATA = {
  "@context": "https://schema.org",
  "@type": "WebApplication",
  name: "Banked Herblore XP Calculator",
  url: canonicalUrl("/herblore/bank-xp"),
  description: "Estimate banked Herblore XP from an OSRS bank export: herbs, seeds, and Mastering Mixology.",
  applicationCategory: "GameApplication",
  operatingSystem: "Web browser",
  isAccessibleForFree: true,
  offers: { "@type": "Offer", price: "0", priceCurrency: "USD" },
  isPartOf: { "@type": "WebSite", name: SITE.name, url: SITE.url },
};

/** The Bank XP tool: banked Herblore XP of the pasted bank, per potion and through Mixology. */
export function BankXpPage() {
  return (
    <BankProvider>
      <TotalSummary />
      <div className="grid items-start gap-6 lg:grid-cols-2">
        <BankBreakdown />
        <MixologyPanel />
      </div>
      <BankXpAbout />
      <footer className="border-t pt-4 text-center text-xs text-muted-foreground">
        Game data from the OSRS Wiki, hardcoded, with no external requests. Figures are expected-value estimates; Mixology XP is
        optimal-case. Paste your bank in Settings → Bank export.
      </footer>
      <JsonLd data={STRUCTURED_DATA} />
    </BankProvider>
  );
}
