// Share links: an address of a page on the web site whose fragment carries one
// section's settings, as the core's settings module writes and reads them.
import { SITE } from "../site";
import type { SharedSetupControl } from "../settings/shared-setup";
import { decodeLink, encodeLink } from "./settings-core";

export const LINK_UNREADABLE = "This link could not be read";

/** Whether a location's fragment ("#s=…") is a shared setup. */
export function isSharedFragment(hash: string): boolean {
  return /^#?s=/.test(hash);
}

/** The web site's address of `path` with a shared fragment. */
export function shareAddress(path: string, fragment: string, site: string = SITE.url): string {
  return `${site}${path === "/" ? "/" : path}#${fragment.replace(/^#/, "")}`;
}

/** The path and fragment of a shared address (any site's, or just a fragment); null when it carries no setup. */
export function sharedTarget(text: string, here: string = window.location.href): string | null {
  let address: URL;
  try {
    address = new URL(text.trim(), here);
  } catch {
    return null;
  }
  return isSharedFragment(address.hash) ? `${address.pathname}${address.hash}` : null;
}

export type OpenedLink = { ok: true; settings: object; local: ReadonlySet<string> } | { ok: false; reason: string };

/** Reads a shared link for the holder's section; a link of another section is not one it can show. */
export async function readSharedLink(link: string, control: SharedSetupControl): Promise<OpenedLink> {
  const decoded = await decodeLink(link);
  if (!decoded.ok) return decoded;
  if (decoded.section !== control.section) return { ok: false, reason: `a ${decoded.section} link` };
  // A decoded link leaves out the fields no link carries (the bank paste): those stay the visitor's own.
  const local = new Set(control.rows.map((row) => row.field).filter((field) => !(field in decoded.settings)));
  return { ok: true, settings: decoded.settings, local };
}

/** The address to copy for the page at `path` with the holder's shown settings. */
export async function linkOf(path: string, control: SharedSetupControl): Promise<string> {
  return shareAddress(path, await encodeLink(control.section, control.shown));
}

/** Puts text on the clipboard, through a selected text box where the clipboard interface is missing or refused. */
export async function copyText(text: string): Promise<void> {
  try {
    await navigator.clipboard.writeText(text);
    return;
  } catch {
    // An origin the browser does not count as secure (the desktop program's own) has no clipboard interface.
  }
  const box = document.createElement("textarea");
  box.value = text;
  box.setAttribute("readonly", "");
  box.style.position = "fixed";
  box.style.opacity = "0";
  document.body.appendChild(box);
  const focused = document.activeElement;
  box.select();
  try {
    if (!document.execCommand("copy")) throw new Error("The clipboard refused the link");
  } finally {
    box.remove();
    if (focused instanceof HTMLElement) focused.focus();
  }
}
