import type { ComponentProps } from "react";
import { cn } from "../cn";
import { UpdatingMark } from "./updating-mark";

/**
 * Figures that follow the inputs at a lower priority: while newer ones are being worked out the ones in place stay
 * at full contrast, marked busy (aria-busy, data-pending) and, after a short wait, by the "Updating" mark, never
 * shown as current.
 */
export function PendingFigures({
  pending,
  className,
  children,
  ...props
}: ComponentProps<"div"> & { pending: boolean }) {
  return (
    <div {...props} aria-busy={pending} data-pending={pending || undefined} className={cn("relative", className)}>
      {pending && <UpdatingMark />}
      {children}
    </div>
  );
}

/** What a card shows before its first figures: that they are being worked out, or that they could not be. */
export function FiguresStatus({ what, failed }: { what: string; failed: boolean }) {
  return (
    <p className="text-sm text-muted-foreground">
      {failed ? `The ${what} could not be worked out.` : `Working out the ${what}…`}
    </p>
  );
}
