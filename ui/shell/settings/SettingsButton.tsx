import { Settings } from "lucide-react";
import type { ComponentProps } from "react";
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
