import type { LucideIcon } from "lucide-react";
import type { ReactNode } from "react";
import { cn } from "../cn";
import { Switch } from "./switch";

export interface SwitchRowProps {
  id: string;
  icon?: LucideIcon;
  title: ReactNode;
  /** The muted line under the title. */
  description: ReactNode;
  checked: boolean;
  onCheckedChange: (on: boolean) => void;
  /** Drawn at half opacity and not clickable. */
  disabled?: boolean;
  className?: string;
}

/** A settings row's title with its icon. */
export function RowTitle({ icon: Icon, children }: { icon?: LucideIcon; children: ReactNode }) {
  return (
    <span className="flex items-center gap-1.5 text-sm font-medium">
      {Icon && <Icon className="size-4 shrink-0 text-muted-foreground" aria-hidden />}
      {children}
    </span>
  );
}

/** A settings switch whose whole row (icon, title, sub-line) toggles it. */
export function SwitchRow({
  id,
  icon,
  title,
  description,
  checked,
  onCheckedChange,
  disabled = false,
  className,
}: SwitchRowProps) {
  return (
    <label
      htmlFor={id}
      className={cn(
        "flex items-center justify-between gap-4",
        disabled ? "pointer-events-none opacity-50" : "cursor-pointer",
        className,
      )}
    >
      <span className="flex flex-col gap-0.5">
        <RowTitle icon={icon}>{title}</RowTitle>
        <span className="text-xs text-muted-foreground">{description}</span>
      </span>
      <Switch id={id} checked={checked} onCheckedChange={onCheckedChange} disabled={disabled} />
    </label>
  );
}
