import { Hammer } from "lucide-react";

/** The body of a registered tool whose calculator is not in this build yet. */
export function ToolPlaceholder() {
  return (
    <div className="flex flex-col items-center gap-3 rounded-lg border border-dashed px-4 py-16 text-center text-muted-foreground">
      <Hammer className="size-8" aria-hidden />
      <p className="max-w-md text-sm">This calculator is still being built and is not part of this version yet.</p>
    </div>
  );
}
