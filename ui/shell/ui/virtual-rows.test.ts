import { describe, expect, it } from "vitest";
import { rowsInView, scrollToShow } from "./virtual-rows";

const GEOMETRY = { row: 32, padding: 4, overscan: 2 };
const HEIGHT = 288; // nine rows and the padding

describe("rows drawn for a view", () => {
  it.each([
    // scrollTop, count, drawn rows
    [0, 279, { first: 0, end: 11 }],
    [0, 5, { first: 0, end: 5 }],
    [0, 0, { first: 0, end: 0 }],
    [320, 279, { first: 7, end: 21 }],
    // a row cut by the view's top edge is drawn
    [360, 279, { first: 9, end: 23 }],
    // the end of the list
    [279 * 32 + 8 - HEIGHT, 279, { first: 268, end: 279 }],
  ])("scrolled to %i of %i rows: %j", (scrollTop, count, rows) => {
    expect(rowsInView(GEOMETRY, count, scrollTop, HEIGHT)).toEqual(rows);
  });
});

describe("scrolling to show a row", () => {
  it.each([
    // index, from, to
    [0, 0, 0], // in view: no scroll
    [7, 0, 0], // the last row whole in view
    [8, 0, 8], // cut by the bottom edge: scrolled just enough
    [9, 0, 40],
    [3, 320, 96], // above the view: brought to its top
    [12, 320, 320],
    [278, 0, 279 * 32 + 8 - HEIGHT], // the last row: the list's end
  ])("row %i from %i scrolls to %i", (index, from, to) => {
    expect(scrollToShow(GEOMETRY, index, from, HEIGHT)).toBe(to);
  });
});
