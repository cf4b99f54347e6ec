import { useCurrentPath } from "../path";
import { findTool, sectionOfPath } from "../../app/registry";
import { SettingsDialogControl, type SettingsDialogControlProps } from "../settings/SettingsDialogControl";
import { SettingsButton } from "../settings/SettingsButton";
import { useShareControls } from "../share/SharedSetup";

export interface SkillHeaderProps<Tab extends string> {
  /** The skill's settings dialog; it opens on the current tool's tab from the registry (`fallbackTab` off it). */
  dialog?: Omit<SettingsDialogControlProps<Tab>, "initialTab"> & { fallbackTab: NoInfer<Tab> };
}

/**
 * A skill's page header: the current tool's label and description (or just
 * the skill's name off the registry), the Share button and the skill's
 * settings control, and the bar over a shared setup.
 */
export function SkillHeader<Tab extends string>({ dialog }: SkillHeaderProps<Tab>) {
  const path = useCurrentPath();
  const tool = findTool(path);
  const share = useShareControls();
  return (
    <div className="flex flex-col gap-3">
      <div className="flex items-start justify-between gap-3">
        <div className="min-w-0 flex-1">
          <h1 className="text-2xl font-semibold tracking-tight">{tool?.label ?? sectionOfPath(path)?.label}</h1>
          {tool && <p className="mt-1 text-sm text-muted-foreground">{tool.description}</p>}
        </div>
        <div className="flex shrink-0 gap-2">
          {share.button}
          {dialog ? (
            <SettingsDialogControl
              load={dialog.load}
              // The registry names each tool's tab as text; the skill's dialog knows them.
              initialTab={(tool?.settingsTab as Tab | undefined) ?? dialog.fallbackTab}
              keepLastTab={dialog.keepLastTab}
              opener={dialog.opener}
            />
          ) : (
            <SettingsButton />
          )}
        </div>
      </div>
      {share.bar}
    </div>
  );
}
