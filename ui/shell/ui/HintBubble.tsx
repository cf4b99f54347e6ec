import { arrow, autoUpdate, computePosition, flip, offset, shift } from "@floating-ui/dom";
import { useLayoutEffect, useRef, type ReactNode } from "react";
import { createPortal } from "react-dom";

const ARROW_WIDTH = 10;
const ARROW_HEIGHT = 5;
// From the trigger to the arrow's tip.
const GAP = 6;

/** A hint's bubble, above its trigger (below if there is no room). Loaded on first use. */
export default function HintBubble({
  id,
  anchor,
  label,
}: {
  id: string;
  anchor: HTMLElement;
  label: ReactNode;
}): ReactNode {
  const bubbleRef = useRef<HTMLDivElement>(null);
  const arrowRef = useRef<SVGSVGElement>(null);

  useLayoutEffect(() => {
    const bubble = bubbleRef.current!;
    const tip = arrowRef.current!;
    let stopped = false;
    const place = () =>
      void computePosition(anchor, bubble, {
        placement: "top",
        strategy: "fixed",
        middleware: [offset(GAP + ARROW_HEIGHT), flip(), shift({ padding: 8 }), arrow({ element: tip, padding: 4 })],
      }).then(({ x, y, placement, middlewareData }) => {
        if (stopped) return;
        const below = placement.startsWith("bottom");
        Object.assign(bubble.style, { left: `${x}px`, top: `${y}px`, visibility: "visible" });
        bubble.dataset.side = below ? "bottom" : "top";
        Object.assign(tip.style, {
          left: `${middlewareData.arrow?.x ?? 0}px`,
          top: below ? `${-ARROW_HEIGHT}px` : "100%",
          transform: below ? "rotate(180deg)" : "",
        });
      });
    const stop = autoUpdate(anchor, bubble, place);
    return () => {
      stopped = true;
      stop();
    };
  }, [anchor]);

  return createPortal(
    <div
      ref={bubbleRef}
      id={id}
      role="tooltip"
      style={{ position: "fixed", left: 0, top: 0, visibility: "hidden" }}
      className="z-50 w-max rounded-md bg-foreground px-3 py-1.5 text-xs text-background shadow-md"
    >
      {label}
      <svg
        ref={arrowRef}
        width={ARROW_WIDTH}
        height={ARROW_HEIGHT}
        viewBox="0 0 30 10"
        preserveAspectRatio="none"
        aria-hidden
        className="absolute block fill-foreground"
      >
        <polygon points="0,0 30,0 15,10" />
      </svg>
    </div>,
    document.body,
  );
}
