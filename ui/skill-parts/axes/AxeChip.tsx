import { Axe } from "lucide-react";
import { Button } from "../../shell/ui/button";
import { effectiveAxeChipLabel } from "./axe-labels";
import { woodcuttingAxes } from "./axe-table";

export interface AxeChipProps {
  /** The Woodcutting level the axe is resolved at. */
  level: number;
  /** The axe the user chose… */
  axe: string;
  /** …and the one that level can use. */
  effectiveAxe: string;
  /** Opens the section's settings dialog on the tab holding the axe. */
  onOpen: () => void;
}

/** The chip naming the axe actually used: "Woodcutting 60 · rune axe (dragon needs 61)". */
export function AxeChip({ level, axe, effectiveAxe, onOpen }: AxeChipProps) {
  return (
    <Button
      variant="outline"
      size="sm"
      className="h-auto min-h-7 max-w-full py-1 text-left text-xs whitespace-normal"
      onClick={onOpen}
    >
      <Axe aria-hidden />
      {effectiveAxeChipLabel(woodcuttingAxes(), level, axe, effectiveAxe)}
    </Button>
  );
}
