import type { LucideIcon } from "lucide-react";
import type { ReactNode } from "react";
import type { InputBounds } from "../../lib/calc/ops/settings";
import { NumberBox } from "../../shell/ui/NumberBox";
import { Switch } from "../../shell/ui/switch";

export function RowTitle({ icon: Icon, children }: { icon?: LucideIcon; children: ReactNode }) {
  return (
    <span className="flex items-center gap-1.5 text-sm font-medium">
      {Icon && <Icon className="size-4 shrink-0 text-muted-foreground" aria-hidden />}
      {children}
    </span>
  );
}

/** A whole-row clickable label: title and line on the left, the switch on the right. */
export function SwitchRow({
  id,
  icon,
  title,
  line,
  checked,
  onCheckedChange,
}: {
  id: string;
  icon?: LucideIcon;
  title: string;
  line: ReactNode;
  checked: boolean;
  onCheckedChange: (on: boolean) => void;
}) {
  return (
    <label htmlFor={id} className="flex cursor-pointer items-center justify-between gap-4">
      <span className="flex flex-col gap-0.5">
        <RowTitle icon={icon}>{title}</RowTitle>
        <span className="text-xs text-muted-foreground">{line}</span>
      </span>
      <Switch id={id} checked={checked} onCheckedChange={onCheckedChange} />
    </label>
  );
}

/** A box bounded by its setting's row; every finite entry is held to the bounds and stored at once. */
export function BoundedBox({
  id,
  value,
  bounds,
  onCommit,
  className = "h-8 w-20 text-center font-mono tabular-nums",
}: {
  id: string;
  value: number;
  bounds: InputBounds;
  onCommit: (value: number) => void;
  className?: string;
}) {
  return <NumberBox id={id} value={value} bounds={bounds} onCommit={onCommit} className={className} />;
}
