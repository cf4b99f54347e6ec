import type { ReactNode, RefObject } from "react";
import { cn } from "../cn";
import { Dialog, DialogContent, DialogDescription, DialogTitle } from "../ui/dialog";
import { SegmentedControl, type SegmentOption } from "../ui/segmented";

/** What a skill's lazily loaded settings dialog receives from the header that owns it. */
export interface SettingsDialogProps<Tab extends string> {
  /** Held by the header, so it survives the dialog closing. */
  tab: Tab;
  onTabChange: (tab: Tab) => void;
  close: () => void;
  /** The "Settings" button, focused again when the dialog closes. */
  returnFocusTo: RefObject<HTMLButtonElement | null>;
}

export interface SettingsDialogFrameProps<Tab extends string> extends SettingsDialogProps<Tab> {
  /** Prefix of the tab and panel ids: "herblore" gives "herblore-tab-bank" and "herblore-panel". */
  idPrefix: string;
  title: string;
  description: string;
  tabs: readonly SegmentOption<Tab>[];
  /** The active tab's content. */
  children: ReactNode;
  className?: string;
}

/** A skill's settings dialog: title, description, tab strip and the active tab's content in a scrolling body. */
export function SettingsDialogFrame<Tab extends string>({
  idPrefix,
  title,
  description,
  tabs,
  tab,
  onTabChange,
  close,
  returnFocusTo,
  children,
  className,
}: SettingsDialogFrameProps<Tab>) {
  return (
    <Dialog open onOpenChange={(open) => open || close()}>
      <DialogContent
        className={cn("sm:max-w-2xl", className)}
        onCloseAutoFocus={(event) => {
          event.preventDefault();
          returnFocusTo.current?.focus();
        }}
      >
        <div className="flex flex-col gap-2 pr-6">
          <DialogTitle>{title}</DialogTitle>
          <DialogDescription>{description}</DialogDescription>
        </div>
        <SegmentedControl
          kind="tabs"
          idPrefix={idPrefix}
          label="Settings sections"
          options={tabs}
          value={tab}
          onChange={onTabChange}
        />
        <div
          role="tabpanel"
          id={`${idPrefix}-panel`}
          aria-labelledby={`${idPrefix}-tab-${tab}`}
          className="-mx-1 max-h-[60vh] overflow-y-auto px-1"
        >
          {children}
        </div>
      </DialogContent>
    </Dialog>
  );
}
