import { Axe } from "lucide-react";
import type { ReactNode } from "react";
import type { WoodcuttingAxeId } from "../../lib/calc/ops/woodcutting";
import { Select } from "../../shell/ui/select";
import { axeFallbackNote, axeOptionLabel, type AxeLabelTexts } from "./axe-labels";
import { resolveEffectiveAxe, woodcuttingAxes } from "./axe-table";

/** A settings caption with the axe icon ("Axe", "Woodcutting"). */
export function AxeCaption({ children }: { children: ReactNode }) {
  return (
    <p className="flex items-center gap-1.5 text-sm font-medium">
      <Axe className="size-4 text-muted-foreground" aria-hidden />
      {children}
    </p>
  );
}

export interface AxeSelectProps {
  id: string;
  /** The chosen axe id (kept as chosen; the level only decides which axe is used). */
  value: string;
  onChange: (axe: WoodcuttingAxeId) => void;
  /** The Woodcutting level the choice is resolved at, for the fallback note. */
  level: number;
  texts: AxeLabelTexts;
  /** Further muted lines under the note. */
  children?: ReactNode;
}

/** The full-width axe choice, every axe in table order, with the note on the axe actually used. */
export function AxeSelect({ id, value, onChange, level, texts, children }: AxeSelectProps) {
  const axes = woodcuttingAxes();
  const note = axeFallbackNote(axes, value, resolveEffectiveAxe(level, value), texts);
  return (
    <div className="flex flex-col gap-1.5">
      <Select
        id={id}
        aria-label="Axe"
        value={value as WoodcuttingAxeId}
        onValueChange={onChange}
        options={axes.map((axe) => ({ value: axe.id, label: axeOptionLabel(axe, texts) }))}
        className="h-9 w-full"
      />
      {note && <p className="text-xs text-muted-foreground">{note}</p>}
      {children}
    </div>
  );
}
