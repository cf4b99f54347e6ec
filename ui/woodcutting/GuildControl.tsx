import { SegmentedControl } from "../shell/ui/segmented";
import { useWoodcuttingSettings } from "./WoodcuttingSettingsProvider";

const LOCATIONS = [
  { value: true, label: "In the Woodcutting Guild" },
  { value: false, label: "Outside the guild" },
] as const;

/** In or out of the Woodcutting Guild, the location both tables are computed for. */
export function GuildControl() {
  const { state, actions } = useWoodcuttingSettings();
  return (
    <SegmentedControl
      label="Woodcutting Guild location"
      options={LOCATIONS}
      value={state.inGuild}
      onChange={actions.setInGuild}
    />
  );
}
