import { ChevronRight, TriangleAlert } from "lucide-react";
import { memo, useState } from "react";
import { Badge } from "../../shell/ui/badge";
import type { BandKey, StrategyBand, StrategyRow } from "../../lib/calc/ops/smithing";
import { cn } from "../../shell/cn";
import { formatInteger } from "../../shell/format";
import { Hint } from "../../shell/ui/tooltip";
import { CELL_X, FIGURE_CELL, FIGURE_HEADER, TABLE_TEXT } from "../../shell/ui/table-classes";
import { TableScroll } from "../../shell/ui/table-scroll";
import { bandRange, formatHoursSplit, formatTotalHours } from "./display";
import { alloyLabel, formatSignedGp, formatSignedNumber } from "../format";

const signColour = (x: number) => (x < 0 ? "text-destructive" : "text-primary");

// Columns shown by window width. Beside the sidebar (48 to 64 rem) the XP/sword and Hours columns leave the
// others no room, so they join from 64 rem; below 40 rem the gp columns other than net gp move into the line
// under the alloy, which stands in for every hidden column.
const FROM_SM = "hidden sm:table-cell";
const FROM_LG = "hidden lg:table-cell";

function RowCells({ row }: { row: StrategyRow }) {
  return (
    <>
      <td className={cn(CELL_X, "py-2")}>
        <div className="font-medium">{alloyLabel(row.alloy)}</div>
        <div className="text-xs text-muted-foreground">
          score {row.alloy.score}
          <span className="lg:hidden">
            {" · "}
            {formatInteger(row.xpPerSword)} xp/sword · {formatHoursSplit(row)}
          </span>
          <span className="sm:hidden">
            {" · "}
            {formatInteger(row.materialGp)} mat gp · {formatInteger(row.commissionGp)} gp back
          </span>
        </div>
        {!row.supplyOk && row.missingUnlockHint && (
          <Badge variant="outline" className="mt-1 max-w-56 text-left whitespace-normal">
            {row.missingUnlockHint}
          </Badge>
        )}
      </td>
      <td className={cn(FIGURE_CELL, FROM_SM, row.quality <= 0 && "font-medium text-destructive")}>
        {formatInteger(row.quality)}
      </td>
      <td className={cn(FIGURE_CELL, FROM_LG)}>{formatInteger(row.xpPerSword)}</td>
      <td className={FIGURE_CELL}>{formatInteger(row.swords)}</td>
      <td className={cn(FIGURE_CELL, FROM_LG)}>
        <Hint label={formatHoursSplit(row)}>
          <span tabIndex={0}>{formatTotalHours(row)}</span>
        </Hint>
      </td>
      <td className={cn(FIGURE_CELL, FROM_SM)}>{formatInteger(row.materialGp)}</td>
      <td className={cn(FIGURE_CELL, FROM_SM)}>{formatInteger(row.commissionGp)}</td>
      <td className={cn(FIGURE_CELL, "font-medium", signColour(row.netGp))}>{formatSignedGp(row.netGp)}</td>
      <td className={cn(FIGURE_CELL, FROM_LG, signColour(row.netGp))}>{formatSignedNumber(row.netGpPerXp, 2)}</td>
    </>
  );
}

const HEADERS = ["Alloy", "Quality", "XP/sword", "Swords", "Hours", "Mat gp", "Gp back", "Net gp", "gp/XP"] as const;
const HEADER_SHOWN: Record<(typeof HEADERS)[number], string> = {
  Alloy: "text-left",
  Quality: FROM_SM,
  "XP/sword": FROM_LG,
  Swords: "",
  Hours: FROM_LG,
  "Mat gp": FROM_SM,
  "Gp back": FROM_SM,
  "Net gp": "",
  "gp/XP": FROM_LG,
};

interface BandProps {
  band: StrategyBand;
  /** The band's stored pick (any alloy id, or none). */
  pickId: string | undefined;
  grog: boolean;
  onPick(key: BandKey, alloyId: string): void;
}

function StrategyTable({ band, pickId, onPick }: Omit<BandProps, "grog">) {
  return (
    <TableScroll label={`Strategies for levels ${bandRange(band)}`} stickyColumns={2}>
      <table className={cn("w-full tabular-nums", TABLE_TEXT)} data-testid={`band-table-${band.key}`}>
        <thead>
          <tr className="border-b text-xs text-muted-foreground">
            <th className={cn(CELL_X, "w-8 py-2")}>
              <span className="sr-only">Select</span>
            </th>
            {HEADERS.map((header) => (
              <th key={header} className={cn(FIGURE_HEADER, HEADER_SHOWN[header])}>
                {header}
              </th>
            ))}
          </tr>
        </thead>
        <tbody>
          {band.rows.map((row) => {
            const label = alloyLabel(row.alloy);
            const picked = row.alloy.id === pickId;
            const pick = () => row.supplyOk && onPick(band.key, row.alloy.id);
            return (
              <tr
                key={row.alloy.id}
                onClick={pick}
                className={cn(
                  "border-b last:border-b-0",
                  row.supplyOk ? "cursor-pointer hover:bg-muted/50" : "dimmed",
                  picked && "bg-primary/5",
                  picked && !row.supplyOk && "border-l-2 border-l-destructive",
                )}
              >
                <td className={cn(CELL_X, "py-2")}>
                  <input
                    type="radio"
                    name={`gf-band-${band.key}`}
                    checked={picked}
                    disabled={!row.supplyOk}
                    onChange={pick}
                    aria-label={`Use ${label} for levels ${bandRange(band)}`}
                    className="radio-mark"
                  />
                </td>
                <RowCells row={row} />
              </tr>
            );
          })}
        </tbody>
      </table>
    </TableScroll>
  );
}

/**
 * A band's strategy rows under a collapsible summary line with the band's range and pick. The pick is the row of
 * the stored alloy; it is blocked when that row cannot be sourced. A stored alloy the band does not offer shows as
 * no pick. Drawn again only when its own rows or pick change.
 */
export const BandSection = memo(function BandSection({ band, pickId, grog, onPick }: BandProps) {
  const [open, setOpen] = useState(true);
  const pickRow = band.rows.find((row) => row.alloy.id === pickId);
  const blocked = pickRow !== undefined && !pickRow.supplyOk;
  return (
    <details
      open={open}
      onToggle={(event) => setOpen(event.currentTarget.open)}
      // Bands out of view are laid out only when scrolled to: a new plan redraws every band at once.
      className="group rounded-lg border [contain-intrinsic-size:auto_32rem] [content-visibility:auto]"
      data-testid={`band-${band.key}`}
    >
      <summary className="flex cursor-pointer list-none flex-wrap items-center gap-2 px-2 py-2 sm:px-3 text-sm [&::-webkit-details-marker]:hidden">
        <ChevronRight className="size-4 text-muted-foreground transition-transform group-open:rotate-90" aria-hidden />
        <span className="font-semibold">{bandRange(band)}</span>
        {grog && <Badge>grog: −4 lvl</Badge>}
        {pickRow && !blocked && <span className="text-muted-foreground">· {alloyLabel(pickRow.alloy)}</span>}
        {blocked && <Badge variant="destructive">needs re-selection</Badge>}
      </summary>
      <div className="flex flex-col gap-3 border-t px-2 py-3 sm:px-3">
        {blocked && (
          <p
            className="flex items-start gap-2 rounded-lg border border-destructive/40 bg-destructive/10 p-3 text-sm text-destructive"
            data-testid="blocked-pick"
          >
            <TriangleAlert className="mt-0.5 size-4 shrink-0" aria-hidden />
            <span>
              Your saved pick ({alloyLabel(pickRow.alloy)}) can&apos;t be sourced with the current unlocks
              {pickRow.missingUnlockHint ? `: ${pickRow.missingUnlockHint}` : ""}. Totals and the shopping list leave
              this band out until you pick another strategy (or restore the unlock; your pick is kept).
            </span>
          </p>
        )}
        <StrategyTable band={band} pickId={pickId} onPick={onPick} />
        {(!pickRow || blocked) && (
          <p className="text-sm text-muted-foreground">
            Pick a strategy for {bandRange(band)} to build your shopping list.
          </p>
        )}
      </div>
    </details>
  );
});
