// The published site's address, a build setting (VITE_SITE_URL) read both by the
// pages and by the build scripts that write the robots file, sitemap and rules.
export const DEFAULT_SITE_URL = "https://harthwick.app";

/** A build setting's value, or the fallback when it is unset or blank. */
export function buildSetting(value: string | undefined, fallback: string): string {
  const trimmed = value?.trim();
  return trimmed ? trimmed : fallback;
}

/** The site address without a trailing "/". */
export function siteAddress(value: string | undefined): string {
  return buildSetting(value, DEFAULT_SITE_URL).replace(/\/+$/, "");
}
