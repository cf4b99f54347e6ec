import type { LucideIcon } from "lucide-react";
import { cn } from "../cn";
import { Switch } from "./switch";

export interface SwitchRowProps {
  id: string;
  icon: LucideIcon;
  title: string;
  /** The muted line under the title. */
  description: string;
  checked: boolean;
  onCheckedChange: (on: boolean) => void;
  /** Drawn at half opacity and not clickable. */
  disabled?: boolean;
}

/** A settings switch whose whole row (icon, title, sub-line) toggles it. */
export function SwitchRow({
  id,
  icon: Icon,
  title,
  description,
  checked,
  onCheckedChange,
  disabled = false,
}: SwitchRowProps) {
  return (
    <label
      htmlFor={id}
      className={cn(
        "flex items-center justify-between gap-4",
        disabled ? "pointer-events-none opacity-50" : "cursor-pointer",
      )}
    >
      <span className="flex flex-col gap-0.5">
        <span className="flex items-center gap-1.5 text-sm font-medium">
          <Icon className="size-4 text-muted-foreground" aria-hidden />
          {title}
        </span>
        <span className="text-xs text-muted-foreground">{description}</span>
      </span>
      <Switch id={id} checked={checked} onCheckedChange={onCheckedChange} disabled={disabled} />
    </label>
  );
}
