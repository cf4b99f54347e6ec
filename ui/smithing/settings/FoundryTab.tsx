import { Beer, CircleAlert, Hammer, Layers, Timer } from "lucide-react";
import type { ReactNode } from "react";
import type { MouldPreset } from "../../lib/calc/ops/smithing";
import { formatInteger } from "../../shell/format";
import { capitalize } from "../format";
import { smithingTables } from "../smithing-data";
import { boundsOf } from "../../shell/settings/description";
import { useSmithingSettings } from "../SmithingSettingsProvider";
import { NumberBox, SETTING_BOX } from "../../shell/ui/NumberBox";
import { Select } from "../../shell/ui/select";
import { RowTitle, SwitchRow } from "../../shell/ui/switch-row";

/** A labelled row with its bounded box on the right. */
function BoxRow({ id, label, children }: { id: string; label: ReactNode; children: ReactNode }) {
  return (
    <div className="flex flex-wrap items-center justify-between gap-x-3 gap-y-1">
      <label htmlFor={id} className="min-w-0">
        {label}
      </label>
      {children}
    </div>
  );
}

const Muted = ({ children }: { children: ReactNode }) => (
  <span className="font-normal text-muted-foreground">{children}</span>
);

/** The Giants' Foundry assumptions: moulds, mistakes, shop visits, grog and the bars already owned. */
export function FoundryTab() {
  const { state, actions, fields } = useSmithingSettings();
  const tables = smithingTables();
  const { mouldPresets: MOULD_PRESETS } = tables;
  const mouldScore = boundsOf(fields.customMouldScore);
  const mistakes = boundsOf(fields.mistakes);
  const secondsPerVisit = boundsOf(fields.secondsPerVisit);
  const ownedBars = boundsOf(fields.ownedBars);
  const presets: readonly { value: MouldPreset; label: string }[] = [
    { value: "default", label: `Default moulds (avg ${MOULD_PRESETS.default})` },
    { value: "all", label: `All moulds unlocked (avg ${MOULD_PRESETS.all})` },
    { value: "custom", label: "Custom score" },
  ];
  return (
    <div className="flex flex-col gap-5">
      <div className="flex flex-col gap-3">
        <BoxRow id="gf-mould-preset" label={<RowTitle icon={Layers}>Mould score</RowTitle>}>
          <Select
            id="gf-mould-preset"
            value={state.mouldPreset}
            onValueChange={actions.setMouldPreset}
            options={presets}
          />
        </BoxRow>
        {state.mouldPreset === "custom" && (
          <BoxRow
            id="gf-mould-custom"
            label={
              <span className="text-sm">
                Custom score ({mouldScore.min} to {mouldScore.max})
              </span>
            }
          >
            <NumberBox
              className={SETTING_BOX}
              id="gf-mould-custom"
              value={state.customMouldScore}
              bounds={mouldScore}
              onCommit={actions.setCustomMouldScore}
            />
          </BoxRow>
        )}
      </div>
      <BoxRow
        id="gf-mistakes"
        label={
          <RowTitle icon={CircleAlert}>
            Mistakes per sword{" "}
            <Muted>
              (−10 quality each, {mistakes.min} to {mistakes.max})
            </Muted>
          </RowTitle>
        }
      >
        <NumberBox
          className={SETTING_BOX}
          id="gf-mistakes"
          value={state.mistakes}
          bounds={mistakes}
          onCommit={actions.setMistakes}
        />
      </BoxRow>
      <BoxRow
        id="gf-seconds-per-visit"
        label={
          <RowTitle icon={Timer}>
            Seconds per shop visit{" "}
            <Muted>
              (hop + walk + buy + bank, {secondsPerVisit.min} to {secondsPerVisit.max})
            </Muted>
          </RowTitle>
        }
      >
        <NumberBox
          className={SETTING_BOX}
          id="gf-seconds-per-visit"
          value={state.secondsPerVisit}
          bounds={secondsPerVisit}
          onCommit={actions.setSecondsPerVisit}
        />
      </BoxRow>
      <SwitchRow
        id="gf-grog"
        icon={Beer}
        title="Kovac's grog (+4 levels)"
        description="Kovac's grog boosts Smithing +4, shifting deposit unlocks 30/50/70/85 → 26/46/66/81. Band boundaries follow."
        checked={state.grog}
        onCheckedChange={actions.setGrog}
      />
      <div className="flex flex-col gap-2">
        <RowTitle icon={Hammer}>Bars I already have</RowTitle>
        <div className="grid grid-cols-2 gap-3 sm:grid-cols-3">
          {tables.metals.map((metal) => (
            <label
              key={metal}
              htmlFor={`gf-owned-${metal}`}
              className="flex flex-col gap-1 text-xs text-muted-foreground"
            >
              {capitalize(metal)}
              <NumberBox
                id={`gf-owned-${metal}`}
                value={state.ownedBars[metal] ?? 0}
                bounds={ownedBars}
                onCommit={(count) => actions.setOwnedBarCount(metal, count)}
                className="h-8 w-full font-mono tabular-nums"
              />
            </label>
          ))}
        </div>
        <p className="text-xs text-muted-foreground">
          Deducted from the shopping list before anything is priced, and never double-counted across bands.
        </p>
      </div>
      <div className="flex flex-col gap-1 border-t pt-3 text-xs text-muted-foreground">
        <p>
          Refinement XP is counted as {formatInteger(tables.refinementXp)} in v1 (the real value is roughly 200 to 400
          XP/sword), so the plan never under-buys materials.
        </p>
        <p>
          Hours = minigame time at base rates ({tables.uniformFootnote}) + shopping time at {state.secondsPerVisit}s per
          world visit.
        </p>
      </div>
    </div>
  );
}
