// Measures what a reader sees of the page's tables and dialogs, in the page itself.
import type { Page } from "playwright-core";

/** The narrowest space between two neighbouring figures of a table row that still reads as a gap. */
export const MIN_FIGURE_GAP_PX = 6;

/**
 * Every way the page's tables fail to fit the window: the page scrolling sideways, a shown header cell outside its
 * table's visible box (the table clipped by every box around it and by the window), two neighbouring cells whose
 * text is closer than `MIN_FIGURE_GAP_PX`, and text cut off inside a cell. Empty when everything fits.
 */
export function tableLayoutProblems(page: Page): Promise<string[]> {
  return page.evaluate((minGap) => {
    const problems: string[] = [];
    const width = document.documentElement.clientWidth;
    const pageWidth = document.documentElement.scrollWidth;
    if (pageWidth > width + 1) problems.push(`the page scrolls sideways (${pageWidth} px in ${width} px)`);
    const shown = (element: Element) => getComputedStyle(element).display !== "none";
    const round = (value: number) => Math.round(value * 10) / 10;

    /** The horizontal span of an element's drawn text (text for assistive technology only aside), or null. */
    function textSpan(element: Element): { left: number; right: number } | null {
      let left = Infinity;
      let right = -Infinity;
      const walker = document.createTreeWalker(element, NodeFilter.SHOW_TEXT);
      for (let node = walker.nextNode(); node; node = walker.nextNode()) {
        const parent = node.parentElement;
        if (!parent || parent.getBoundingClientRect().width <= 1) continue;
        const range = document.createRange();
        range.selectNodeContents(node);
        for (const rect of range.getClientRects()) {
          if (rect.width < 0.5 || rect.height < 0.5) continue;
          left = Math.min(left, rect.left);
          right = Math.max(right, rect.right);
        }
      }
      return left === Infinity ? null : { left, right };
    }

    document.querySelectorAll("main table").forEach((table, index) => {
      const box = table.getBoundingClientRect();
      if (box.width === 0 || box.height === 0) return; // a closed band, a hidden tab
      const name = table.getAttribute("aria-label") ?? table.getAttribute("data-testid") ?? `table ${index + 1}`;
      // A table for assistive technology only (a chart's figures) sits in a box of 1 px.
      for (let around = table.parentElement; around; around = around.parentElement) {
        if (around.clientWidth <= 1 && getComputedStyle(around).overflow === "hidden") return;
      }
      let left = Math.max(box.left, 0);
      let right = Math.min(box.right, width);
      for (let around = table.parentElement; around && around !== document.body; around = around.parentElement) {
        if (getComputedStyle(around).overflowX === "visible") continue;
        const clip = around.getBoundingClientRect();
        left = Math.max(left, clip.left);
        right = Math.min(right, clip.right);
      }
      for (const header of table.querySelectorAll("thead th")) {
        if (!shown(header)) continue;
        const cell = header.getBoundingClientRect();
        if (cell.left < left - 0.5 || cell.right > right + 0.5) {
          const text = header.textContent?.trim() || header.getAttribute("aria-label") || "(empty)";
          problems.push(
            `${name}: header "${text}" spans ${round(cell.left)}..${round(cell.right)}, outside ${round(left)}..${round(right)}`,
          );
        }
      }
      for (const row of table.querySelectorAll("tr")) {
        const cells = [...row.children].filter(shown);
        let previous: { text: string; right: number } | null = null;
        for (const cell of cells) {
          const text = (cell.textContent ?? "").replace(/\s+/g, " ").trim();
          for (const inner of [cell, ...cell.querySelectorAll("*")]) {
            if (inner.clientWidth <= 1) continue; // text for assistive technology only
            if (inner.scrollWidth > inner.clientWidth + 1 && getComputedStyle(inner).overflowX !== "visible") {
              problems.push(`${name}: "${text}" is cut off (${inner.scrollWidth} px in ${inner.clientWidth} px)`);
              break;
            }
          }
          const span = textSpan(cell);
          if (!span) continue;
          if (previous && span.left - previous.right < minGap) {
            problems.push(
              `${name}: "${previous.text}" and "${text}" are ${round(span.left - previous.right)} px apart`,
            );
          }
          previous = { text, right: span.right };
        }
      }
    });
    return problems;
  }, MIN_FIGURE_GAP_PX);
}

/**
 * Where the open dialog does not fit the window: its box past an edge of the window, the dialog scrolling as a
 * whole, a tab label on more than two lines, or anything inside it wider than the dialog's content box. Empty when
 * it fits.
 */
export function dialogLayoutProblems(page: Page): Promise<string[]> {
  return page.evaluate(() => {
    const dialog = document.querySelector('[role="dialog"]');
    if (!dialog) return ["no dialog is open"];
    const problems: string[] = [];
    const box = dialog.getBoundingClientRect();
    const { clientWidth: width, clientHeight: height } = document.documentElement;
    if (box.left < 0 || box.top < 0 || box.right > width + 0.5 || box.bottom > height + 0.5) {
      problems.push(
        `the dialog spans ${box.left}..${box.right} × ${box.top}..${box.bottom} in a ${width} × ${height} window`,
      );
    }
    // Only the tab panel scrolls: the dialog itself holds its title, tabs and Close in view.
    if (dialog.scrollHeight > dialog.clientHeight + 1 || dialog.scrollTop > 0) {
      problems.push(`the dialog scrolls as a whole (${dialog.scrollHeight} px in ${dialog.clientHeight} px)`);
    }
    const style = getComputedStyle(dialog);
    const innerLeft = box.left + parseFloat(style.paddingLeft);
    const innerRight = box.right - parseFloat(style.paddingRight);
    for (const element of dialog.querySelectorAll("label, button, input, select, textarea, p, h2, [role=tab]")) {
      const rect = element.getBoundingClientRect();
      if (rect.width === 0 || getComputedStyle(element).position === "absolute") continue; // the corner's Close
      if (rect.left < innerLeft - 4.5 || rect.right > innerRight + 4.5) {
        const text = (element.textContent ?? "").replace(/\s+/g, " ").trim().slice(0, 40);
        problems.push(`"${text}" spans ${rect.left}..${rect.right}, outside ${innerLeft}..${innerRight}`);
      }
    }
    for (const tab of dialog.querySelectorAll('[role="tab"]')) {
      const style = getComputedStyle(tab);
      const lines =
        (tab.clientHeight - parseFloat(style.paddingTop) - parseFloat(style.paddingBottom)) /
        parseFloat(style.lineHeight);
      if (lines > 2.1) problems.push(`the tab "${tab.textContent}" wraps to ${Math.round(lines)} lines`);
    }
    for (const element of dialog.querySelectorAll("*")) {
      if (element.clientWidth <= 1) continue; // text for assistive technology only
      if (element.scrollWidth > element.clientWidth + 1 && getComputedStyle(element).overflowX !== "visible") {
        const text = (element.textContent ?? "").replace(/\s+/g, " ").trim().slice(0, 40);
        problems.push(`"${text}" is cut off (${element.scrollWidth} px in ${element.clientWidth} px)`);
      }
    }
    return problems;
  });
}

/**
 * Text that does not fit the box it is written in, anywhere in the page's main area outside its tables (which
 * `tableLayoutProblems` reads): cut off by hidden overflow (an ellipsis included), or running out of its box (a
 * figure wider than its tile). A box that scrolls is left alone: it shows the rest when scrolled.
 */
export function textOverflowProblems(page: Page): Promise<string[]> {
  return page.evaluate(() => {
    const problems: string[] = [];
    const main = document.querySelector("main");
    if (!main) return ["no main area"];
    for (const element of main.querySelectorAll("*")) {
      if (element.closest("table")) continue;
      if (element.clientWidth <= 1) continue; // inline text, or text for assistive technology only
      const ownText = [...element.childNodes].some(
        (node) => node.nodeType === Node.TEXT_NODE && (node.textContent ?? "").trim() !== "",
      );
      if (!ownText || element.scrollWidth <= element.clientWidth + 1) continue;
      const overflow = getComputedStyle(element).overflowX;
      if (overflow === "auto" || overflow === "scroll") continue;
      const text = (element.textContent ?? "").replace(/\s+/g, " ").trim().slice(0, 40);
      const how = overflow === "visible" ? "runs out of its box" : "is cut off";
      problems.push(`"${text}" ${how} (${element.scrollWidth} px in ${element.clientWidth} px)`);
    }
    return problems;
  });
}
