import { PageTail } from "../shell/skill/PageTail";
import { BankBreakdown } from "./BankBreakdown";
import { BankProvider } from "./BankProvider";
import { BankXpAbout } from "./BankXpAbout";
import { useHerbloreSettings } from "./HerbloreSettingsProvider";
import { MixologyPanel } from "./MixologyPanel";
import { SeedRangesCard } from "./ranges/SeedRangesCard";
import { RouteCard } from "./route/RouteCard";
import { SecondariesCard } from "./SecondariesCard";
import { TotalSummary } from "./TotalSummary";

/** The Bank XP tool: banked Herblore XP of the pasted bank, per potion and through Mixology. */
export function BankXpPage() {
  const { state } = useHerbloreSettings();
  const { limitToSecondaries } = state;
  return (
    <BankProvider>
      <TotalSummary />
      <RouteCard />
      <div className="grid items-start gap-6 lg:grid-cols-2">
        <BankBreakdown />
        <MixologyPanel />
      </div>
      <SeedRangesCard />
      {limitToSecondaries && <SecondariesCard />}
      <PageTail
        about={<BankXpAbout />}
        dataNote="Game data from the OSRS Wiki, hardcoded, with no external requests. Figures are expected-value estimates; Mixology XP is optimal-case. Paste your bank in Settings → Bank export."
      />
    </BankProvider>
  );
}
