import { Tabs } from "radix-ui";
import { useRef, type ReactNode, type RefObject } from "react";
import { cn } from "../cn";
import { Dialog, DialogContent, DialogDescription, DialogTitle } from "../ui/dialog";
import { SegmentedControl, type SegmentOption } from "../ui/segmented";
import { useScrollsBelow } from "../ui/use-scrolls-below";

/** What a skill's lazily loaded settings dialog receives from the header that owns it. */
export interface SettingsDialogProps<Tab extends string> {
  /** Held by the header, so it survives the dialog closing. */
  tab: Tab;
  onTabChange: (tab: Tab) => void;
  close: () => void;
  /** The control that opened the dialog (the "Settings" button or a card's opener), focused again when it closes. */
  returnFocusTo: RefObject<HTMLElement | null>;
}

export interface SettingsDialogFrameProps<Tab extends string> extends SettingsDialogProps<Tab> {
  /** Names the dialog's tab panel for tests: "herblore" gives the test id "herblore-panel". */
  idPrefix: string;
  title: string;
  description: string;
  tabs: readonly SegmentOption<Tab>[];
  /** The active tab's content. */
  children: ReactNode;
  className?: string;
}

/**
 * A skill's settings dialog: title, description, tab strip and the active tab's content in a scrolling body.
 * It opens with focus on the active tab and gives focus back to the control that opened it.
 */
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
  const tabList = useRef<HTMLDivElement>(null);
  const [panel, moreBelow] = useScrollsBelow();
  return (
    <Dialog open onOpenChange={(open) => open || close()}>
      <DialogContent
        className={cn("flex flex-col sm:max-w-2xl", className)}
        onOpenAutoFocus={(event) => {
          const active = tabList.current?.querySelector<HTMLElement>('[role="tab"][aria-selected="true"]');
          if (!active) return;
          event.preventDefault();
          active.focus();
        }}
        onCloseAutoFocus={(event) => {
          event.preventDefault();
          returnFocusTo.current?.focus();
        }}
      >
        <div className="flex min-w-0 shrink-0 flex-col gap-2 pr-6">
          <DialogTitle>{title}</DialogTitle>
          <DialogDescription>{description}</DialogDescription>
        </div>
        <Tabs.Root
          value={tab}
          onValueChange={(next) => onTabChange(next as Tab)}
          className="flex min-h-0 min-w-0 flex-col gap-4"
        >
          <div ref={tabList} className="min-w-0 shrink-0">
            <SegmentedControl kind="tabs" label="Settings sections" options={tabs} value={tab} onChange={onTabChange} />
          </div>
          <div className="relative flex min-h-0 min-w-0 flex-col">
            {/* Positioned, so what it holds out of sight (a control's hidden label) is placed within it rather than
                against the dialog; a wheel past its end stays with it. */}
            {/* Drawn anew for each tab, so a tab opens at its top rather than where the last one was scrolled to. */}
            <Tabs.Content
              key={tab}
              ref={panel}
              value={tab}
              data-testid={`${idPrefix}-panel`}
              className="relative -mx-1 max-h-[60vh] min-h-0 min-w-0 flex-1 overflow-x-hidden overflow-y-auto overscroll-contain px-1 focus-visible:ring-[3px] focus-visible:ring-ring focus-visible:outline-none"
            >
              {children}
            </Tabs.Content>
            {moreBelow && (
              <div
                className="pointer-events-none absolute inset-x-0 bottom-0 h-8 bg-gradient-to-t from-background to-transparent"
                data-testid="scroll-fade"
                aria-hidden
              />
            )}
          </div>
        </Tabs.Root>
      </DialogContent>
    </Dialog>
  );
}
