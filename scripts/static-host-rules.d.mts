export interface RedirectRule {
  host: string | null;
  match: (path: string) => string | null;
  to: string;
  status: number;
}
export interface HeaderRule {
  pattern: string;
  match: (path: string) => string | null;
  headers: [string, string][];
}
export function parseRedirects(text: string): RedirectRule[];
export function findRedirect(
  rules: readonly RedirectRule[],
  host: string,
  path: string,
): { status: number; location: string } | null;
export function parseHeaders(text: string): HeaderRule[];
export function patternsOverlap(a: string, b: string): boolean;
export function headerConflicts(rules: readonly HeaderRule[]): { first: string; second: string; header: string }[];
export function headersFor(rules: readonly HeaderRule[], path: string): Record<string, string>;
