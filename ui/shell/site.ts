// The site's own record. The address, donation link and contact e-mail are
// build settings (VITE_SITE_URL, VITE_DONATION_URL, VITE_CONTACT_EMAIL).
import { buildSetting as setting, siteAddress } from "./site-address";

export const SITE = {
  name: "Harthwick",
  tagline: "A toolbox for Old School RuneScape ironman accounts.",
  url: siteAddress(import.meta.env.VITE_SITE_URL),
  donationUrl: setting(import.meta.env.VITE_DONATION_URL, "https://ko-fi.com/harthwick"),
  contactEmail: setting(import.meta.env.VITE_CONTACT_EMAIL, "hello@harthwick.app"),
} as const;
