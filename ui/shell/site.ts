// The site's own record. The address, donation link and contact e-mail are
// build settings (VITE_SITE_URL, VITE_DONATION_URL, VITE_CONTACT_EMAIL).
function setting(value: string | undefined, fallback: string): string {
  const trimmed = value?.trim();
  return trimmed ? trimmed : fallback;
}

export const SITE = {
  name: "Harthwick",
  tagline: "A toolbox for Old School RuneScape ironman accounts.",
  url: setting(import.meta.env.VITE_SITE_URL, "https://harthwick.app").replace(/\/+$/, ""),
  donationUrl: setting(import.meta.env.VITE_DONATION_URL, "https://ko-fi.com/harthwick"),
  contactEmail: setting(import.meta.env.VITE_CONTACT_EMAIL, "hello@harthwick.app"),
} as const;
