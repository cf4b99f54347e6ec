import { JsonLd } from "../../shell/JsonLd";
import { canonicalUrl } from "../../shell/routes-meta";
import { SITE } from "../../shell/site";
import { MonsterProvider } from "./MonsterProvider";
import { MonsterTool } from "./MonsterTool";
import { MonsterXpAbout } from "./MonsterXpAbout";

const STRUCTURED_DATA = {
  "@context": "https://schema.org",
  "@type": "WebApplication",
  name: "Monster Herblore XP Calculator",
  url: canonicalUrl("/herblore/monster-xp"),
  description: "Herb and seed drops and Herblore XP per hour from OSRS monsters, ranked by the best to farm.",
  applicationCategory: "GameApplication",
  operatingSystem: "Web browser",
  isAccessibleForFree: true,
  offers: { "@type": "Offer", price: "0", priceCurrency: "USD" },
  isPartOf: { "@type": "WebSite", name: SITE.name, url: SITE.url },
};

/** The Monster XP tool: a monster's herb drops in Herblore XP per hour, and the best monsters to farm. */
export function MonsterXpPage() {
  return (
    <MonsterProvider>
      <MonsterTool />
      <MonsterXpAbout />
      <footer className="border-t pt-4 text-center text-xs text-muted-foreground">
        Drop data cloned from the OSRS Wiki / osrsbox-db, hardcoded, with no external requests. Herb/seed rates are stable; XP is
        expected-value.
      </footer>
      <JsonLd data={STRUCTURED_DATA} />
    </MonsterProvider>
  );
}
