import { useEffect } from "react";
import { useCurrentPath } from "../path";
import { canonicalUrl, routeMeta } from "../routes-meta";

function setHeadTag(selector: string, create: () => HTMLElement, attribute: string, value: string | null) {
  let element = document.head.querySelector<HTMLElement>(selector);
  if (value === null) {
    element?.remove();
    return;
  }
  if (!element) {
    element = create();
    document.head.appendChild(element);
  }
  element.setAttribute(attribute, value);
}

/** Keeps the title, description, canonical link and robots directive in step with client-side navigation. */
export function DocumentHead() {
  const path = useCurrentPath();
  useEffect(() => {
    const meta = routeMeta(path);
    document.title = meta.title;
    const metaTag = (name: string) => () => Object.assign(document.createElement("meta"), { name });
    setHeadTag('meta[name="description"]', metaTag("description"), "content", meta.description);
    setHeadTag('meta[name="robots"]', metaTag("robots"), "content", meta.notFound ? "noindex" : null);
    setHeadTag(
      'link[rel="canonical"]',
      () => Object.assign(document.createElement("link"), { rel: "canonical" }),
      "href",
      meta.notFound ? null : canonicalUrl(path),
    );
  }, [path]);
  return null;
}
