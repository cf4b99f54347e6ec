import {
  lazy,
  Suspense,
  useEffect,
  useMemo,
  useRef,
  useState,
  type ComponentType,
  type LazyExoticComponent,
  type RefObject,
} from "react";
import { usePrefetchWhenIdle } from "../prefetch";
import { SettingsButton } from "./SettingsButton";
import type { SettingsDialogProps } from "./SettingsDialogFrame";
import type { SettingsOpener } from "./opener";

export type SettingsDialogModule<Tab extends string> = { default: ComponentType<SettingsDialogProps<Tab>> };

type LazyDialog<Tab extends string> = LazyExoticComponent<ComponentType<SettingsDialogProps<Tab>>>;

// One lazy component per dialog module, so a header drawn again keeps the loaded dialog.
const lazyDialogs = new WeakMap<object, unknown>();

function lazyDialog<Tab extends string>(load: () => Promise<SettingsDialogModule<Tab>>): LazyDialog<Tab> {
  let component = lazyDialogs.get(load) as LazyDialog<Tab> | undefined;
  if (!component) {
    component = lazy(load);
    lazyDialogs.set(load, component);
  }
  return component;
}

export interface SettingsDialogControlProps<Tab extends string> {
  /** Loads the dialog's module (its default export); fetched once the page is idle, drawn on first use. */
  load: () => Promise<SettingsDialogModule<Tab>>;
  /** The tab the "Settings" button opens on. */
  initialTab: NoInfer<Tab>;
  /** Reopen on the tab shown last instead of `initialTab` when the button is used again. */
  keepLastTab?: boolean;
  /** The skill's opener slot, registered while this control is mounted (before the dialog code is in). */
  opener?: SettingsOpener<Tab>;
}

/** A skill header's "Settings" button with its dialog, the tab state, focus return and opener registration. */
export function SettingsDialogControl<Tab extends string>({
  load,
  initialTab,
  keepLastTab = false,
  opener,
}: SettingsDialogControlProps<Tab>) {
  const [tab, setTab] = useState<Tab>(initialTab);
  const [open, setOpen] = useState(false);
  const button = useRef<HTMLButtonElement>(null);
  // Focus goes back to whatever opened the dialog: the button, or the card control that called the opener.
  const returnTarget = useRef<HTMLElement | null>(null);
  // The opener may be gone by the time the dialog closes (a card control that a setting in the dialog removed):
  // focus then goes to the "Settings" button rather than to the page's body.
  const focusOnClose = useMemo<RefObject<HTMLElement | null>>(
    () => ({
      get current() {
        const target = returnTarget.current;
        return target?.isConnected ? target : button.current;
      },
    }),
    [],
  );
  const Dialog = lazyDialog(load);
  usePrefetchWhenIdle(load);

  useEffect(() => {
    if (!opener) return;
    return opener.register((requested) => {
      const focused = document.activeElement;
      returnTarget.current = focused instanceof HTMLElement && focused !== document.body ? focused : button.current;
      setTab(requested);
      setOpen(true);
    });
  }, [opener]);

  return (
    <>
      <SettingsButton
        ref={button}
        aria-haspopup="dialog"
        aria-expanded={open}
        onClick={() => {
          returnTarget.current = button.current;
          if (!keepLastTab) setTab(initialTab);
          setOpen(true);
        }}
      />
      {open && (
        <Suspense fallback={null}>
          {/* eslint-disable-next-line react-hooks/static-components -- lazyDialog keeps one component per loader */}
          <Dialog tab={tab} onTabChange={setTab} close={() => setOpen(false)} returnFocusTo={focusOnClose} />
        </Suspense>
      )}
    </>
  );
}
