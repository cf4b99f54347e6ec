import { Download } from "lucide-react";
import { useEffect, useState } from "react";
import release from "virtual:release-info";
import { cn } from "../cn";
import { Button } from "../ui/button";
import {
  browserPlatformHints,
  detectPlatform,
  DOWNLOAD_PLATFORMS,
  installerHref,
  type DownloadPlatform,
  type Platform,
} from "./platforms";

const isAvailable = (platform: DownloadPlatform) => release[platform.os];

function DetectedCard({ platform }: { platform: DownloadPlatform }) {
  return (
    <div className="flex flex-col items-center gap-3 rounded-xl border border-primary/30 bg-primary/5 p-6 text-center">
      <p className="text-muted-foreground">
        We detected <span className="font-medium text-foreground">{platform.label}</span>
      </p>
      {isAvailable(platform) ? (
        <Button asChild size="lg">
          <a href={installerHref(platform)}>
            <Download aria-hidden />
            Download for {platform.label}
          </a>
        </Button>
      ) : (
        <Button size="lg" disabled>
          Build coming soon
        </Button>
      )}
      <p className="text-xs text-muted-foreground">{platform.note}</p>
    </div>
  );
}

function PlatformTile({ platform, detected }: { platform: DownloadPlatform; detected: boolean }) {
  if (!isAvailable(platform)) {
    return (
      <div
        aria-disabled="true"
        className="flex cursor-not-allowed flex-col gap-1 rounded-lg border border-dashed p-4 opacity-60"
        data-testid="platform-tile"
      >
        <span className="font-medium">{platform.label}</span>
        <span className="text-xs text-muted-foreground">Coming soon</span>
      </div>
    );
  }
  return (
    <a
      href={installerHref(platform)}
      className={cn(
        "flex flex-col gap-1 rounded-lg border p-4 transition-colors hover:border-primary/40 hover:bg-accent/40",
        detected && "border-primary/40",
      )}
      data-testid="platform-tile"
    >
      <span className="flex items-center gap-2 font-medium">
        <Download className="size-4" aria-hidden />
        {platform.label}
      </span>
      <span className="text-xs text-muted-foreground">{platform.note}</span>
    </a>
  );
}

/** The download page's installer choice; the visitor's platform is detected once the page is live. */
export function DownloadOptions() {
  const [detected, setDetected] = useState<Platform | null>(null);
  // Detected once live, so the pre-rendered page and its hydration agree.
  // eslint-disable-next-line react-hooks/set-state-in-effect -- the browser's hints are outside React and read once
  useEffect(() => setDetected(detectPlatform(browserPlatformHints())), []);
  const detectedPlatform = DOWNLOAD_PLATFORMS.find((p) => p.os === detected);
  return (
    <div className="flex flex-col gap-6">
      {detectedPlatform && <DetectedCard platform={detectedPlatform} />}
      <div className="flex flex-col gap-3">
        <h2 className="text-sm font-medium text-muted-foreground">
          {detectedPlatform ? "Other platforms" : "Choose your platform"}
        </h2>
        <div className="grid gap-3 sm:grid-cols-3">
          {DOWNLOAD_PLATFORMS.map((platform) => (
            <PlatformTile key={platform.os} platform={platform} detected={platform.os === detected} />
          ))}
        </div>
      </div>
    </div>
  );
}
