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
