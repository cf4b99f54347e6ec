import type { ReactNode } from "react";
import { findTool, type Tool } from "../../app/registry";
import { JsonLd } from "../JsonLd";
import { useCurrentPath } from "../path";
import { canonicalUrl } from "../routes-meta";
import { SITE } from "../site";

/** The explanatory section at the end of a tool page: a heading over muted text. */
export function AboutSection({ title, children }: { title: string; children: ReactNode }) {
  return (
    <section className="flex flex-col gap-3 border-t pt-6 text-sm text-muted-foreground">
      <h2 className="text-base font-semibold text-foreground">{title}</h2>
      {children}
    </section>
  );
}

/** A sub-heading inside an About section. */
export function AboutHeading({ children }: { children: ReactNode }) {
  return <h3 className="mt-2 font-semibold text-foreground">{children}</h3>;
}

/** Questions and answers inside an About section. */
export function FaqList({ items }: { items: readonly { question: string; answer: ReactNode }[] }) {
  return (
    <dl className="flex flex-col gap-3">
      {items.map(({ question, answer }) => (
        <div key={question}>
          <dt className="font-medium text-foreground">{question}</dt>
          <dd className="mt-1">{answer}</dd>
        </div>
      ))}
    </dl>
  );
}

/** The search-engine record of a tool page, from its registry entry. */
export function toolStructuredData({ schema: { name, description }, href }: Tool) {
  return {
    "@context": "https://schema.org",
    "@type": "WebApplication",
    name,
    url: canonicalUrl(href),
    description,
    applicationCategory: "GameApplication",
    operatingSystem: "Web browser",
    isAccessibleForFree: true,
    offers: { "@type": "Offer", price: "0", priceCurrency: "USD" },
    isPartOf: { "@type": "WebSite", name: SITE.name, url: SITE.url },
  };
}

export interface PageTailProps {
  /** The page's About section (usually an `AboutSection`). */
  about: ReactNode;
  /** The centred note on where the game data comes from (and when it was checked). */
  dataNote: ReactNode;
}

/** How every tool page ends: its About section, the data note and the tool's structured data. */
export function PageTail({ about, dataNote }: PageTailProps) {
  const tool = findTool(useCurrentPath());
  return (
    <>
      {about}
      <footer className="border-t pt-4 text-center text-xs text-muted-foreground">{dataNote}</footer>
      {tool && <JsonLd data={toolStructuredData(tool)} />}
    </>
  );
}
