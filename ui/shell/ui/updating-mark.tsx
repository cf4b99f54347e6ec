import { LoaderCircle } from "lucide-react";

/**
 * A small "Updating" pill over the top right corner of figures that are being worked out again. It fades in only
 * after a short wait, so figures that follow within a moment (most keystrokes) never show it.
 */
export function UpdatingMark() {
  return (
    <span
      className="absolute top-2 right-2 z-10 flex animate-[fade-in_150ms_ease-out_200ms_both] items-center gap-1 rounded-full border bg-popover px-2 py-0.5 text-xs text-popover-foreground shadow-sm"
      data-testid="updating-mark"
      aria-hidden
    >
      <LoaderCircle className="size-3 animate-spin" aria-hidden />
      Updating
    </span>
  );
}
