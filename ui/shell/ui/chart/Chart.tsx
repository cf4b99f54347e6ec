// The one chart of the pages: lines, dotted reference lines, steps or bars over
// shared x values (chart-data.ts), drawn on a canvas once the page is live. The
// drawing code loads on first use, so it never weighs on a page's first drawing;
// until it is in, the box keeps the chart's height. The drawing lies over the box
// rather than in it, so its width never holds the box (and the page) wider.
import { useEffect, useRef } from "react";
import { cn } from "../../cn";
import type { ChartData } from "./chart-data";
import { ChartTable } from "./ChartTable";

const loadDrawing = () => import("./draw-chart");

export function Chart({
  data,
  caption,
  height = 240,
  className,
  ...props
}: {
  data: ChartData;
  /** Names the table that stands in for the chart. */
  caption: string;
  height?: number;
  className?: string;
  "data-testid"?: string;
}) {
  const box = useRef<HTMLDivElement>(null);
  useEffect(() => {
    const element = box.current;
    if (!element) return;
    let drawn: { destroy(): void } | null = null;
    let stopped = false;
    loadDrawing().then(
      ({ drawChart }) => {
        if (stopped) return;
        drawn = drawChart(element, data, height);
        element.dataset.drawn = "true";
      },
      (error: unknown) => console.error("The chart did not load:", error),
    );
    return () => {
      stopped = true;
      drawn?.destroy();
      delete element.dataset.drawn;
    };
  }, [data, height]);
  return (
    <figure className={cn("relative m-0", className)} {...props}>
      <div
        ref={box}
        aria-hidden
        style={{ height }}
        className="relative w-full overflow-hidden [&>.uplot]:absolute [&>.uplot]:top-0 [&>.uplot]:left-0 [&_.u-over]:absolute [&_.u-under]:absolute [&_.u-under]:overflow-hidden [&_.u-wrap]:relative [&_canvas]:block"
      />
      <ChartTable data={data} caption={caption} />
    </figure>
  );
}
