// The one set of sizes every data table uses, so their columns fit the same windows.

/**
 * Text of a data table: small on phones and on mid-size windows, where the sidebar takes its share of the width;
 * regular on tablets without the sidebar and on wide windows.
 */
export const TABLE_TEXT = "text-xs sm:text-sm md:text-xs xl:text-sm";

/** Side padding of a cell: a visible gap between neighbouring figures, the outer cells flush with the card. */
export const CELL_X = "px-1 first:pl-0 last:pr-0 sm:px-1.5 xl:px-2";

/** A figure cell: right-aligned tabular digits on one line. */
export const FIGURE_CELL = `${CELL_X} py-2 text-right whitespace-nowrap tabular-nums`;

/** A figure column's header: right-aligned; a long header wraps onto a second line rather than widen its column. */
export const FIGURE_HEADER = `${CELL_X} py-2 text-right align-bottom font-medium`;

/** A compact table inside a card's text (a route's steps, ranges): light headers, closer rows. */
export const COMPACT_HEADER_LEFT = `${CELL_X} pb-2 text-left align-bottom font-normal`;
export const COMPACT_HEADER_FIGURE = `${CELL_X} pt-0 pb-2 text-right align-bottom font-normal`;
/** The name cell leading a compact row. */
export const COMPACT_NAME_CELL = `${CELL_X} py-1.5`;
export const COMPACT_CELL = `${CELL_X} py-1.5 text-right whitespace-nowrap tabular-nums`;
