// What makes an open dialog modal, done so that opening it restyles nothing
// but the dialog: the rest of the page hidden from assistive technology
// (aria-hidden on the body's other children: an attribute no style rule reads),
// Tab kept inside the dialog, and the page behind kept from scrolling by wheel
// and touch (the events are refused, where a class or style on <body> would
// restyle every element of the page). Only the topmost open dialog acts.
const open: HTMLElement[] = [];

const TABBABLE =
  'a[href], button:not([disabled]), input:not([disabled]):not([type="hidden"]), select:not([disabled]), textarea:not([disabled]), [tabindex]:not([tabindex="-1"])';

function tabbables(content: HTMLElement): HTMLElement[] {
  return [...content.querySelectorAll<HTMLElement>(TABBABLE)].filter(
    (element) => element.tabIndex >= 0 && element.getClientRects().length > 0,
  );
}

/** Whether a wheel or touch over `target` scrolls something inside `content` rather than the page. */
function scrollsInside(target: Node, content: HTMLElement, event: Event): boolean {
  const wheel = event instanceof WheelEvent ? event : null;
  const vertical = !wheel || Math.abs(wheel.deltaY) >= Math.abs(wheel.deltaX);
  const delta = wheel ? (vertical ? wheel.deltaY : wheel.deltaX) : 0;
  for (let node: Node | null = target; node; node = node.parentNode) {
    if (node instanceof HTMLElement) {
      const style = getComputedStyle(node);
      const overflow = vertical ? style.overflowY : style.overflowX;
      if (overflow === "auto" || overflow === "scroll") {
        const position = vertical ? node.scrollTop : node.scrollLeft;
        const room = vertical ? node.scrollHeight - node.clientHeight : node.scrollWidth - node.clientWidth;
        if (room > 1 && (delta === 0 || (delta > 0 ? position < room - 1 : position > 0))) return true;
      }
    }
    if (node === content) return false;
  }
  return false;
}

function onScrollInput(event: Event) {
  const content = open.at(-1);
  if (content && !(event.target instanceof Node && scrollsInside(event.target, content, event))) event.preventDefault();
}

function onKeyDown(event: KeyboardEvent) {
  const content = open.at(-1);
  if (!content || event.key !== "Tab" || event.defaultPrevented) return;
  const stops = tabbables(content);
  if (stops.length === 0) return event.preventDefault();
  const first = stops[0];
  const last = stops[stops.length - 1];
  if (event.shiftKey ? document.activeElement === first : document.activeElement === last) {
    event.preventDefault();
    (event.shiftKey ? last : first).focus();
  } else if (!content.contains(document.activeElement)) {
    event.preventDefault();
    first.focus();
  }
}

/** Makes the dialog whose content is `content` modal until the returned function is called. */
export function makeModal(content: HTMLElement): () => void {
  const hidden: [Element, string | null][] = [];
  for (const child of document.body.children) {
    if (child.contains(content) || child.getAttribute("aria-hidden") === "true") continue;
    hidden.push([child, child.getAttribute("aria-hidden")]);
    child.setAttribute("aria-hidden", "true");
  }
  if (open.length === 0) {
    document.addEventListener("wheel", onScrollInput, { passive: false, capture: true });
    document.addEventListener("touchmove", onScrollInput, { passive: false, capture: true });
    document.addEventListener("keydown", onKeyDown, { capture: true });
  }
  open.push(content);
  return () => {
    open.splice(open.indexOf(content), 1);
    if (open.length === 0) {
      document.removeEventListener("wheel", onScrollInput, { capture: true });
      document.removeEventListener("touchmove", onScrollInput, { capture: true });
      document.removeEventListener("keydown", onKeyDown, { capture: true });
    }
    for (const [element, before] of hidden) {
      if (before === null) element.removeAttribute("aria-hidden");
      else element.setAttribute("aria-hidden", before);
    }
  };
}
