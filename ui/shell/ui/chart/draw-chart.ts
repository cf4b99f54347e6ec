// The chart drawing, loaded only once a chart is on a live page: uPlot on a
// canvas, in the theme's colours (drawn again when the theme changes) and as
// wide as its box (drawn again when the box is resized).
import uPlot from "uplot";
import { readableMarks, type ChartAxis, type ChartData, type ChartSeries } from "./chart-data";

/** Axis labels closer than this (CSS pixels) would touch: the ones between are left out. */
const MIN_MARK_GAP = 16;
const AXIS_FONT_PX = 11;

export interface DrawnChart {
  destroy(): void;
}

type Colours = (token: string) => string;

function themeColours(box: HTMLElement): Colours {
  const style = getComputedStyle(box);
  return (token) => style.getPropertyValue(token).trim() || style.color;
}

function seriesOptions(series: ChartSeries, colour: Colours): uPlot.Series {
  const stroke = colour(series.colour);
  const base: uPlot.Series = { label: series.label, stroke, width: 2, spanGaps: false, points: { show: false } };
  switch (series.style) {
    case "line":
      return { ...base, points: { show: true, size: 6, fill: stroke, stroke } };
    case "dotted":
      return { ...base, width: 1.5, dash: [2, 5], cap: "round" };
    case "step":
      return { ...base, paths: uPlot.paths.stepped!({ align: 1 }) };
    case "bars":
      return { ...base, width: 0, fill: stroke, paths: uPlot.paths.bars!({ size: [0.7, 64] }) };
  }
}

function axisOptions(
  axis: ChartAxis,
  colour: Colours,
  font: string,
  vertical: boolean,
  values?: readonly number[],
): uPlot.Axis {
  const marks = axis.marks;
  const options: uPlot.Axis = {
    label: axis.label,
    stroke: colour("--muted-foreground"),
    font: `${AXIS_FONT_PX}px ${font}`,
    labelFont: `${AXIS_FONT_PX + 1}px ${font}`,
    labelSize: 20,
    grid: { stroke: colour("--border"), width: 1 },
    ticks: { stroke: colour("--border"), width: 1, size: 4 },
    gap: 4,
    values: (_chart, splits) => splits.map((value) => axis.format(value)),
  };
  if (!vertical && values) {
    // Ticks no closer than the widest label written under them, so labels never run into each other.
    const widest = Math.max(0, ...values.map((value) => axis.format(value).length)) * AXIS_FONT_PX * 0.6;
    options.space = Math.max(50, Math.ceil(widest) + 12);
  }
  if (vertical) {
    // Wide enough for the longest value written on it.
    options.size = (_chart, values) =>
      Math.ceil(Math.max(3, ...(values ?? []).map((value) => String(value).length)) * AXIS_FONT_PX * 0.6) + 12;
  }
  if (marks && marks.length > 0) {
    const labels = new Map(marks.map((mark) => [mark.value, mark.label]));
    options.splits = (chart, _axis, min, max) => {
      const length = vertical ? chart.bbox.height : chart.bbox.width;
      const toPixels = (value: number) => ((value - min) / (max - min || 1)) * (length / devicePixelRatio);
      const inRange = marks.filter((mark) => mark.value >= min && mark.value <= max);
      return readableMarks(inRange, toPixels, MIN_MARK_GAP).map((mark) => mark.value);
    };
    options.values = (_chart, splits) => splits.map((value) => labels.get(value) ?? axis.format(value));
  }
  return options;
}

/** Half a bar's slot beyond the first and last x, so the outer bars are drawn whole (x evenly spaced). */
function barsRange(min: number, max: number, count: number): uPlot.Range.MinMax {
  const half = count > 1 && max > min ? (max - min) / (count - 1) / 2 : 0.5;
  return [min - half, max + half];
}

function chartOptions(box: HTMLElement, data: ChartData, height: number): uPlot.Options {
  const colour = themeColours(box);
  const font = getComputedStyle(box).fontFamily;
  const bars = data.series.some((series) => series.style === "bars");
  return {
    width: Math.max(1, box.clientWidth),
    height,
    legend: { show: false },
    cursor: { show: false },
    select: { show: false, left: 0, top: 0, width: 0, height: 0 },
    padding: [12, 12, 0, 0],
    scales: {
      x: {
        time: false,
        range: (_chart, min, max) => (bars ? barsRange(min, max, data.x.length) : [min, max > min ? max : min + 1]),
      },
      y: bars ? { range: (_chart, _min, max) => [0, max > 0 ? max * 1.05 : 1] } : {},
    },
    axes: [axisOptions(data.xAxis, colour, font, false, data.x), axisOptions(data.yAxis, colour, font, true)],
    series: [{}, ...data.series.map((series) => seriesOptions(series, colour))],
  };
}

function alignedData(data: ChartData): uPlot.AlignedData {
  return [data.x.slice(), ...data.series.map((series) => series.values.slice())] as uPlot.AlignedData;
}

/** Draws the chart into `box`, following the box's width and the page's theme until destroyed. */
export function drawChart(box: HTMLElement, data: ChartData, height: number): DrawnChart {
  let chart = new uPlot(chartOptions(box, data, height), alignedData(data), box);
  const resize = new ResizeObserver(() => {
    const width = box.clientWidth;
    if (width > 0 && width !== chart.width) chart.setSize({ width, height });
  });
  resize.observe(box);
  // The colours are read when drawing: a theme change (a class on the root) draws the chart anew.
  const theme = new MutationObserver(() => {
    chart.destroy();
    chart = new uPlot(chartOptions(box, data, height), alignedData(data), box);
  });
  theme.observe(document.documentElement, { attributes: true, attributeFilter: ["class"] });
  return {
    destroy() {
      theme.disconnect();
      resize.disconnect();
      chart.destroy();
    },
  };
}
