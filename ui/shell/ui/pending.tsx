import type { ComponentProps } from "react";
import { cn } from "../cn";

/**
 * Figures that follow the inputs at a lower priority: while newer ones are
 * being worked out the ones in place are marked busy (aria-busy, data-pending)
 * and dimmed, never shown as current.
 */
export function PendingFigures({ pending, className, ...props }: ComponentProps<"div"> & { pending: boolean }) {
  return (
    <div
      {...props}
      aria-busy={pending}
      data-pending={pending || undefined}
      className={cn("transition-opacity", pending && "opacity-50", className)}
    />
  );
}
