import { PageTail } from "../shell/skill/PageTail";
import { BankBreakdown } from "./BankBreakdown";
import { BankProvider } from "./BankProvider";
import { BankXpAbout } from "./BankXpAbout";
import { HerbloreFigureSettingsProvider, HerbloreFigures, useHerbloreFigureSettings } from "./figure-settings";
import { MixologyPanel } from "./MixologyPanel";
import { SeedRangesCard } from "./ranges/SeedRangesCard";
import { RouteCard } from "./route/RouteCard";
import { SecondariesCard } from "./SecondariesCard";
import { TotalSummary } from "./TotalSummary";

/** The Bank XP tool: banked Herblore XP of the pasted bank, per potion and through Mixology. */
export function BankXpPage() {
  return (
    <HerbloreFigureSettingsProvider>
      <BankProvider>
        <BankFigures />
      </BankProvider>
    </HerbloreFigureSettingsProvider>
  );
}

/** The bank's figures, a step behind the inputs while they are worked out again; the route marks its own. */
function BankFigures() {
  const { limitToSecondaries } = useHerbloreFigureSettings().state;
  return (
    <>
      <HerbloreFigures>
        <TotalSummary />
      </HerbloreFigures>
      <RouteCard />
      <HerbloreFigures className="flex flex-col gap-6">
        <div className="grid items-start gap-6 lg:grid-cols-2">
          <BankBreakdown />
          <MixologyPanel />
        </div>
        {limitToSecondaries && <SecondariesCard />}
      </HerbloreFigures>
      <SeedRangesCard />
      <PageTail
        about={<BankXpAbout />}
        dataNote="Game data from the OSRS Wiki, hardcoded, with no external requests. Figures are expected-value estimates; Mixology XP is optimal-case. Paste your bank in Settings → Bank export."
      />
    </>
  );
}
