import { PageTail, toolStructuredData } from "../../shell/skill/PageTail";
import { MonsterProvider } from "./MonsterProvider";
import { MonsterTool } from "./MonsterTool";
import { MonsterXpAbout } from "./MonsterXpAbout";

const STRUCTURED_DATA = toolStructuredData({
  name: "Monster Herblore XP Calculator",
  path: "/herblore/monster-xp",
  description: "Herb and seed drops and Herblore XP per hour from OSRS monsters, ranked by the best to farm.",
});

/** The Monster XP tool: a monster's herb drops in Herblore XP per hour, and the best monsters to farm. */
export function MonsterXpPage() {
  return (
    <MonsterProvider>
      <MonsterTool />
      <PageTail
        about={<MonsterXpAbout />}
        dataNote="Drop data cloned from the OSRS Wiki / osrsbox-db, hardcoded, with no external requests. Herb/seed rates are stable; XP is expected-value."
        structuredData={STRUCTURED_DATA}
      />
    </MonsterProvider>
  );
}
