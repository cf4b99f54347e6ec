import {
  Children,
  cloneElement,
  lazy,
  Suspense,
  useCallback,
  useEffect,
  useId,
  useRef,
  useState,
  type FocusEvent,
  type MouseEvent,
  type PointerEvent,
  type ReactElement,
  type ReactNode,
} from "react";
import { hintTiming } from "./hint-timing";

// The bubble and its positioning code load when a pointer first reaches a hint;
// the hover delay covers the download. A failed download shows no bubble rather
// than breaking the page.
const loadBubble = () => import("./HintBubble");
const HintBubble = lazy(() => loadBubble().catch(() => ({ default: () => null })));

interface TriggerProps {
  onPointerEnter?: (event: PointerEvent<HTMLElement>) => void;
  onPointerMove?: (event: PointerEvent<HTMLElement>) => void;
  onPointerLeave?: (event: PointerEvent<HTMLElement>) => void;
  onPointerDown?: (event: PointerEvent<HTMLElement>) => void;
  onClick?: (event: MouseEvent<HTMLElement>) => void;
  onFocus?: (event: FocusEvent<HTMLElement>) => void;
  onBlur?: (event: FocusEvent<HTMLElement>) => void;
  "aria-describedby"?: string;
}

/** The child's own handler first; ours unless it called preventDefault. */
function compose<E extends { defaultPrevented: boolean }>(
  theirs: ((event: E) => void) | undefined,
  ours: (event: E) => void,
) {
  return (event: E) => {
    theirs?.(event);
    if (!event.defaultPrevented) ours(event);
  };
}

function isFocusVisible(element: HTMLElement): boolean {
  try {
    return element.matches(":focus-visible");
  } catch {
    return true;
  }
}

/**
 * A short hint shown on hover (after a moment) and keyboard focus of its single
 * child. The child is rendered as it is, with a few handlers added, so its DOM
 * node stays the same whether or not the hint is showing.
 */
export function Hint({ label, children }: { label: ReactNode; children: ReactElement }) {
  const id = useId();
  const [anchor, setAnchor] = useState<HTMLElement | null>(null);
  const timer = useRef<number | undefined>(undefined);
  // Set from the pointer's first move over the trigger until it leaves: a hint
  // closed by a click stays closed while the pointer rests there.
  const hovering = useRef(false);
  const pointerDown = useRef(false);

  const close = useCallback(function close() {
    window.clearTimeout(timer.current);
    setAnchor(null);
    hintTiming.closed(close, performance.now());
  }, []);

  const show = useCallback(
    (element: HTMLElement) => {
      window.clearTimeout(timer.current);
      setAnchor(element);
      hintTiming.opened(close);
    },
    [close],
  );

  useEffect(() => close, [close]);

  useEffect(() => {
    if (!anchor) return;
    // Escape closes the hint only, not a dialog around it: heard before the
    // dialog's own listener on the document.
    const onKeyDown = (event: KeyboardEvent) => {
      if (event.key !== "Escape") return;
      event.stopPropagation();
      close();
    };
    window.addEventListener("keydown", onKeyDown, true);
    return () => window.removeEventListener("keydown", onKeyDown, true);
  }, [anchor, close]);

  const child = Children.only(children) as ReactElement<TriggerProps>;
  const own = child.props;
  const trigger = cloneElement(child, {
    onPointerEnter: compose(own.onPointerEnter, (event) => {
      if (event.pointerType !== "touch") void loadBubble();
    }),
    onPointerMove: compose(own.onPointerMove, (event) => {
      if (event.pointerType === "touch" || hovering.current) return;
      hovering.current = true;
      const element = event.currentTarget;
      const delay = hintTiming.hoverDelay(performance.now());
      window.clearTimeout(timer.current);
      if (delay === 0) show(element);
      else timer.current = window.setTimeout(() => show(element), delay);
    }),
    onPointerLeave: compose(own.onPointerLeave, () => {
      hovering.current = false;
      close();
    }),
    onPointerDown: compose(own.onPointerDown, () => {
      pointerDown.current = true;
      document.addEventListener("pointerup", () => (pointerDown.current = false), { once: true });
      close();
    }),
    onClick: compose(own.onClick, close),
    onFocus: compose(own.onFocus, (event) => {
      if (!pointerDown.current && isFocusVisible(event.currentTarget)) show(event.currentTarget);
    }),
    onBlur: compose(own.onBlur, close),
    "aria-describedby": anchor ? [own["aria-describedby"], id].filter(Boolean).join(" ") : own["aria-describedby"],
  });

  return (
    <>
      {trigger}
      {anchor && (
        <Suspense fallback={null}>
          <HintBubble id={id} anchor={anchor} label={label} />
        </Suspense>
      )}
    </>
  );
}
