import type { ReactNode } from "react";
import type { WoodcuttingTree } from "../lib/calc/ops/woodcutting";
import { Badge } from "../shell/ui/badge";
import { CELL_X, FIGURE_CELL, FIGURE_HEADER, TABLE_TEXT } from "../shell/ui/table-classes";
import { TableScroll } from "../shell/ui/table-scroll";
import { cn } from "../shell/cn";
import { formatNumber } from "../shell/format";
import { NOT_IN_GUILD_BADGE_LABEL } from "./texts";

/** A figure with the given fraction digits, or the dash of an empty cell. */
export const shown = (value: number | null, digits: number) => (value === null ? "—" : formatNumber(value, digits));

/** `formatNumber` with 1 fraction digit. */
export const formatHours = (hours: number) => formatNumber(hours, 1);

export function NumberCell({ children, className }: { children: ReactNode; className?: string }) {
  return <td className={cn(FIGURE_CELL, className)}>{children}</td>;
}

export function HeaderCell({ children, className }: { children: ReactNode; className?: string }) {
  return <th className={cn(FIGURE_HEADER, className)}>{children}</th>;
}

export interface TreeCellProps {
  tree: WoodcuttingTree;
  eligible: boolean;
  blanked: boolean;
  /** Stands in for the columns hidden below 768 px. */
  narrowLine: string;
}

/** The tree's name, its level line and, when needed, its level and guild badges. */
export function TreeCell({ tree, eligible, blanked, narrowLine }: TreeCellProps) {
  return (
    <td className={cn(CELL_X, "py-2 text-left")}>
      <div className="font-medium">{tree.name}</div>
      <div className="text-xs text-muted-foreground">
        Woodcutting {tree.woodcuttingLevel}
        <span className="md:hidden"> · {narrowLine}</span>
      </div>
      {(!eligible || blanked) && (
        <div className="mt-1 flex flex-wrap gap-1">
          {!eligible && <Badge variant="outline">Woodcutting {tree.woodcuttingLevel}</Badge>}
          {blanked && <Badge>{NOT_IN_GUILD_BADGE_LABEL}</Badge>}
        </div>
      )}
    </td>
  );
}

/** The box and the text sizes both tables use. */
export function TableBox({ children, label }: { children: ReactNode; label: string }) {
  return (
    <TableScroll label={label}>
      <table aria-label={label} className={cn("w-full", TABLE_TEXT)}>
        {children}
      </table>
    </TableScroll>
  );
}
