import { ArrowRight, FileDown, FileUp } from "lucide-react";
import { Link } from "react-router";
import { JsonLd } from "../JsonLd";
import { SECTIONS } from "../../app/registry";
import { exportSettingsFile, importSettingsFile } from "../share/actions";
import { SITE } from "../site";
import { Button } from "../ui/button";

export function HomePage() {
  return (
    <div className="mx-auto flex max-w-[64rem] flex-col gap-10 px-4 py-10 sm:py-14">
      <div className="flex flex-col items-center gap-3 text-center">
        <h1 className="text-3xl font-bold tracking-tight sm:text-4xl">{SITE.name}</h1>
        <p className="max-w-prose text-muted-foreground">{SITE.tagline}</p>
      </div>
      {SECTIONS.map((section) => (
        <section key={section.id} className="flex flex-col gap-4">
          <h2 className="flex items-center gap-2 text-lg font-semibold">
            <section.icon className="size-5 text-primary" aria-hidden />
            {section.label}
          </h2>
          <div className="grid gap-4 sm:grid-cols-2">
            {section.tools.map((tool) => (
              <Link
                key={tool.slug}
                to={tool.href}
                className="group flex flex-col gap-2 rounded-xl border bg-card p-4 text-card-foreground transition-colors hover:border-primary/40 hover:bg-accent/30"
              >
                <span className="flex items-center gap-3">
                  <span className="flex size-7 shrink-0 items-center justify-center rounded-md bg-primary/10 text-primary">
                    <tool.icon className="size-4" aria-hidden />
                  </span>
                  <span className="font-medium">{tool.label}</span>
                  <ArrowRight
                    className="ml-auto size-4 text-muted-foreground transition-transform group-hover:translate-x-0.5"
                    aria-hidden
                  />
                </span>
                <span className="text-sm text-muted-foreground">{tool.description}</span>
              </Link>
            ))}
          </div>
        </section>
      ))}
      <section className="flex flex-col gap-3" aria-labelledby="home-settings">
        <h2 id="home-settings" className="text-lg font-semibold">
          Your settings
        </h2>
        <p className="text-sm text-muted-foreground">
          Back up every setting of every tool as one file, to move between the desktop program and the web site or to
          keep a copy.
        </p>
        <div className="flex flex-wrap gap-2">
          <Button variant="outline" onClick={() => void exportSettingsFile()}>
            <FileDown aria-hidden />
            Export settings
          </Button>
          <Button variant="outline" onClick={(event) => importSettingsFile(event.currentTarget)}>
            <FileUp aria-hidden />
            Import settings
          </Button>
        </div>
      </section>
      <JsonLd
        data={{
          "@context": "https://schema.org",
          "@type": "WebSite",
          name: SITE.name,
          url: SITE.url,
          description: SITE.tagline,
        }}
      />
    </div>
  );
}
