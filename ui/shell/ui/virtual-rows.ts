// Which rows of a long list of equal-height rows to draw, and where to scroll
// to show one, for a scroll box whose rows start below a padding.

export interface RowGeometry {
  /** Height of one row, px. */
  row: number;
  /** The scroll box's padding above the first row and below the last, px. */
  padding: number;
  /** Rows drawn beyond each edge of the view, so a scroll shows drawn rows before the list catches up. */
  overscan: number;
}

/** The rows [first, end) to draw for a view `height` px tall scrolled to `scrollTop`. */
export function rowsInView(geometry: RowGeometry, count: number, scrollTop: number, height: number) {
  const { row, padding, overscan } = geometry;
  const first = Math.max(0, Math.floor((scrollTop - padding) / row) - overscan);
  const end = Math.min(count, Math.ceil((scrollTop + height - padding) / row) + overscan);
  return { first, end: Math.max(first, end) };
}

/** The least scroll from `scrollTop` that shows row `index` whole, with the padding around it. */
export function scrollToShow(geometry: RowGeometry, index: number, scrollTop: number, height: number): number {
  const top = index * geometry.row;
  const bottom = top + geometry.row + 2 * geometry.padding;
  if (top < scrollTop) return top;
  if (bottom > scrollTop + height) return Math.max(0, bottom - height);
  return scrollTop;
}
