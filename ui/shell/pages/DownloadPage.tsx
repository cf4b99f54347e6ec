import { JsonLd } from "../JsonLd";
import { SITE } from "../site";
import { DownloadOptions } from "./DownloadOptions";

export function DownloadPage() {
  return (
    <div className="mx-auto flex max-w-[48rem] flex-col gap-8 px-4 py-10 sm:py-14">
      <div className="flex flex-col gap-3 text-center">
        <h1 className="text-3xl font-bold tracking-tight">{`Download ${SITE.name}`}</h1>
        <p className="text-muted-foreground">
          The desktop app runs fully offline: the same tools, in a native window. Free, no account needed.
        </p>
      </div>
      <DownloadOptions />
      <p className="text-center text-xs text-muted-foreground">
        The apps aren't code-signed yet, so Windows SmartScreen / macOS Gatekeeper may warn on first launch. Choose
        “More info → Run anyway” (Windows) or right-click → Open (macOS).
      </p>
      <JsonLd
        data={{
          "@context": "https://schema.org",
          "@type": "SoftwareApplication",
          name: SITE.name,
          url: `${SITE.url}/download`,
          description: "The Harthwick toolbox as a native desktop app for Windows, macOS, and Linux. Free and offline.",
          applicationCategory: "GameApplication",
          operatingSystem: "Windows, macOS, Linux",
          isAccessibleForFree: true,
          offers: { "@type": "Offer", price: "0", priceCurrency: "USD" },
        }}
      />
    </div>
  );
}
