import { useEffect, useRef, useState, type ReactNode } from "react";
import { cn } from "../cn";

interface Overflow {
  /** Columns are hidden past the left edge (the box has been scrolled). */
  left: boolean;
  /** Columns are hidden past the right edge. */
  right: boolean;
}

/**
 * The box around a wide table. The columns are meant to fit; when they cannot (a very narrow window, a long
 * label), the box scrolls sideways, keeps the table's first `stickyColumns` columns in place and fades the edge
 * where columns are hidden, so it shows that it scrolls.
 */
export function TableScroll({
  children,
  label,
  stickyColumns = 1,
  className,
}: {
  children: ReactNode;
  /** Names the box for assistive technology when it scrolls (it then takes keyboard focus to scroll). */
  label: string;
  stickyColumns?: 1 | 2;
  className?: string;
}) {
  const box = useRef<HTMLDivElement>(null);
  const [overflow, setOverflow] = useState<Overflow>({ left: false, right: false });
  useEffect(() => {
    const element = box.current;
    if (!element) return;
    const measure = () => {
      const left = element.scrollLeft > 1;
      const right = element.scrollLeft + element.clientWidth < element.scrollWidth - 1;
      setOverflow((was) => (was.left === left && was.right === right ? was : { left, right }));
    };
    // The observer's first report measures the box once it is laid out (measuring here would force that layout).
    element.addEventListener("scroll", measure, { passive: true });
    const resize = new ResizeObserver(measure);
    resize.observe(element);
    for (const child of element.children) resize.observe(child);
    return () => {
      element.removeEventListener("scroll", measure);
      resize.disconnect();
    };
  }, []);
  const scrolls = overflow.left || overflow.right;
  return (
    <div className={cn("relative", className)}>
      <div
        ref={box}
        className="table-scroll overflow-x-auto"
        data-overflowing={scrolls || undefined}
        data-scrolled={overflow.left || undefined}
        data-sticky-columns={stickyColumns}
        {...(scrolls ? { role: "region", "aria-label": label, tabIndex: 0 } : {})}
      >
        {children}
      </div>
      {overflow.right && (
        <div
          className="pointer-events-none absolute inset-y-0 right-0 w-8 bg-gradient-to-l from-card to-transparent"
          data-testid="scroll-fade"
          aria-hidden
        />
      )}
    </div>
  );
}
