import { cn } from "../shell/cn";
import { useWoodcuttingSettings } from "./WoodcuttingSettingsProvider";

/** In or out of the Woodcutting Guild, the location both tables are computed for. */
export function GuildControl() {
  const { state, actions } = useWoodcuttingSettings();
  const option = (label: string, on: boolean) => (
    <button
      type="button"
      aria-pressed={state.inGuild === on}
      onClick={() => actions.setInGuild(on)}
      className={cn(
        "flex-1 rounded-md px-3 py-1.5 text-sm transition-colors",
        state.inGuild === on ? "bg-background font-semibold text-foreground shadow-sm" : "text-muted-foreground hover:text-foreground",
      )}
    >
      {label}
    </button>
  );
  return (
    <div role="group" aria-label="Woodcutting Guild location" className="flex rounded-lg bg-muted p-1">
      {option("In the Woodcutting Guild", true)}
      {option("Outside the guild", false)}
    </div>
  );
}
