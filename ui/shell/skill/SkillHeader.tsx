import { Settings } from "lucide-react";
import { type ComponentProps, type ReactNode } from "react";
import { useCurrentPath } from "../path";
import { findTool } from "../registry";
import { Button } from "../ui/button";

/**
 * The "Settings" button of a skill header. Without an onClick (the skill has
 * no settings dialog yet) it is drawn disabled instead of doing nothing.
 */
export function SettingsButton(props: ComponentProps<"button">) {
  return (
    <Button variant="outline" size="sm" disabled={props.disabled ?? props.onClick === undefined} {...props}>
      <Settings aria-hidden />
      Settings
    </Button>
  );
}

/**
 * A skill's page header: the current tool's label and description (or just
 * the skill's name off the registry), and the skill's settings control.
 */
export function SkillHeader({ skillName, settings }: { skillName: string; settings?: ReactNode }) {
  const tool = findTool(useCurrentPath());
  return (
    <div className="flex flex-wrap items-start justify-between gap-3">
      <div className="min-w-0">
        <h1 className="text-2xl font-semibold tracking-tight">{tool?.label ?? skillName}</h1>
        {tool && <p className="mt-1 text-sm text-muted-foreground">{tool.description}</p>}
      </div>
      {settings ?? <SettingsButton />}
    </div>
  );
}
