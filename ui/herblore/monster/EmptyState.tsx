import { Swords } from "lucide-react";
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
