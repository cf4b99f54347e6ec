// The <head> tags the pre-render writes into each page.
import { canonicalUrl, type RouteMeta } from "./routes-meta";
import { SITE } from "./site";

const escapeHtml = (text: string) =>
  text.replace(/&/g, "&amp;").replace(/</g, "&lt;").replace(/>/g, "&gt;").replace(/"/g, "&quot;");

export function headHtml(meta: RouteMeta): string {
  const tag = (name: string, attributes: Record<string, string>) =>
    `<${name} ${Object.entries(attributes)
      .map(([key, value]) => `${key}="${escapeHtml(value)}"`)
      .join(" ")}>`;
  const image = `${SITE.url}/opengraph-image.png`;
  const tags = [
    `<title>${escapeHtml(meta.title)}</title>`,
    tag("meta", { name: "description", content: meta.description }),
    tag("meta", { name: "application-name", content: SITE.name }),
    meta.notFound ? tag("meta", { name: "robots", content: "noindex" }) : "",
    meta.notFound ? "" : tag("link", { rel: "canonical", href: canonicalUrl(meta.path) }),
    tag("link", { rel: "manifest", href: "/manifest.webmanifest" }),
    tag("meta", { property: "og:title", content: SITE.name }),
    tag("meta", { property: "og:description", content: SITE.tagline }),
    tag("meta", { property: "og:url", content: SITE.url }),
    tag("meta", { property: "og:site_name", content: SITE.name }),
    tag("meta", { property: "og:image", content: image }),
    tag("meta", { property: "og:image:type", content: "image/png" }),
    tag("meta", { property: "og:image:width", content: "1200" }),
    tag("meta", { property: "og:image:height", content: "630" }),
    tag("meta", { property: "og:type", content: "website" }),
    tag("meta", { name: "twitter:card", content: "summary_large_image" }),
    tag("meta", { name: "twitter:title", content: SITE.name }),
    tag("meta", { name: "twitter:description", content: SITE.tagline }),
    tag("meta", { name: "twitter:image", content: image }),
    tag("link", { rel: "icon", href: "/favicon.ico", type: "image/x-icon", sizes: "48x48" }),
    tag("link", { rel: "apple-touch-icon", href: "/apple-icon.png", type: "image/png", sizes: "180x180" }),
  ];
  return tags.filter(Boolean).join("\n    ");
}
