import { ListChecks, Sparkles, TriangleAlert } from "lucide-react";
import { Card, CardContent, CardHeader } from "../../shell/ui/card";
import { Button } from "../../shell/ui/button";
import { SegmentedControl } from "../../shell/ui/segmented";
import { formatInteger } from "../../shell/format";
import { BandSection } from "./BandSection";
import { smithingTables } from "../smithing-data";
import { useFoundrySettings } from "./foundry-settings";
import { useFigureSettings } from "../figure-settings";
import { useStrategyBands } from "./use-strategy-bands";
import { useStagedCount } from "../../shell/ui/use-staged-count";

function SortControl() {
  const { state, setSortBy } = useFoundrySettings();
  const options = smithingTables().sortOptions.map((option) => ({ value: option.id, label: option.label }));
  return <SegmentedControl label="Sort" options={options} value={state.sortBy} onChange={setSortBy} />;
}

/** One table of strategy rows per level band; the user picks one row per band. */
export function StrategyBands() {
  const settings = useFoundrySettings();
  const figures = useFigureSettings();
  const strategies = useStrategyBands(figures);
  // The settings holder's setter lives as long as the holder, so a pick redraws only the bands whose pick changed.
  const pick = settings.setSelection;
  // Bands newly in range (a higher target) are added a frame apart: each is a table of its own.
  const drawn = useStagedCount(strategies.bands.length);
  if (strategies.bands.length === 0) return null;
  const pickBestNet = () => {
    for (const band of strategies.bands) if (band.bestNet) settings.setSelection(band.key, band.bestNet);
  };
  return (
    <Card data-testid="strategy-bands" aria-busy={drawn < strategies.bands.length}>
      <CardHeader
        icon={<ListChecks aria-hidden />}
        title="Strategy by level band"
        description="One pick per band; the tool never auto-selects an alloy. Gp columns are per sword; net gp = 2 × XP − materials."
      />
      <CardContent className="flex flex-col gap-4">
        <div className="flex flex-wrap items-center gap-2">
          <span className="text-xs text-muted-foreground">Sort</span>
          <SortControl />
          <span className="flex-1" />
          <Button variant="outline" size="sm" onClick={pickBestNet}>
            <Sparkles aria-hidden />
            Use best net for every band
          </Button>
        </div>
        {strategies.degenerate && (
          <p
            className="flex items-start gap-2 rounded-lg border border-destructive/40 bg-destructive/10 p-3 text-sm text-destructive"
            data-testid="degenerate"
          >
            <TriangleAlert className="mt-0.5 size-4 shrink-0" aria-hidden />
            <span>
              Current assumptions (mould score {formatInteger(strategies.mouldScore)},{" "}
              {formatInteger(strategies.mistakes)} mistakes/sword) drop some rows to quality 0, ruined swords at the 30
              XP floor. The assumption is degenerate; raise the mould score or lower mistakes.
            </span>
          </p>
        )}
        {strategies.bands.slice(0, drawn).map((band) => (
          <BandSection
            key={band.key}
            band={band}
            pickId={settings.state.selections[band.key]}
            grog={figures.state.grog}
            onPick={pick}
          />
        ))}
      </CardContent>
    </Card>
  );
}
