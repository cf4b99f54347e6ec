import { LoaderCircle, Swords } from "lucide-react";
import { Card } from "../../shell/ui/card";

/** Shown in place of the figures while no monster is chosen. */
export function EmptyState() {
  return (
    <Card className="min-h-[200px] items-center justify-center px-5 text-center" data-testid="monster-empty">
      <Swords className="size-12 text-muted-foreground/40" aria-hidden />
      <p className="text-sm">Select a monster to see herb/seed drops and Herblore XP per hour.</p>
      <p className="text-xs text-muted-foreground">Or pick one of the suggested farms.</p>
    </Card>
  );
}

/** Shown while the chosen monster's first figures are worked out. */
export function PendingResult() {
  return (
    <Card
      aria-busy="true"
      className="min-h-[200px] items-center justify-center px-5 text-center"
      data-testid="monster-pending"
    >
      <LoaderCircle className="size-8 animate-spin text-muted-foreground/60" aria-hidden />
      <p className="text-sm text-muted-foreground">Working out the drops…</p>
    </Card>
  );
}
