import { PageTail } from "../../shell/skill/PageTail";
import { MonsterProvider } from "./MonsterProvider";
import { MonsterTool } from "./MonsterTool";
import { MonsterXpAbout } from "./MonsterXpAbout";

/** The Monster XP tool: a monster's herb drops in Herblore XP per hour, and the best monsters to farm. */
export function MonsterXpPage() {
  return (
    <MonsterProvider>
      <MonsterTool />
      <PageTail
        about={<MonsterXpAbout />}
        dataNote="Drop data cloned from the OSRS Wiki / osrsbox-db, hardcoded, with no external requests. Herb/seed rates are stable; XP is expected-value."
      />
    </MonsterProvider>
  );
}
