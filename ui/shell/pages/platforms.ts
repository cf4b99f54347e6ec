import { programVersion } from "virtual:release-info";

export type Platform = "windows" | "macos" | "linux";

export interface DownloadPlatform {
  os: Platform;
  label: string;
  note: string;
  file: string;
}

export const DOWNLOAD_PLATFORMS: readonly DownloadPlatform[] = [
  { os: "windows", label: "Windows", note: "Installer (.exe) · 64-bit", file: "Harthwick-windows-setup.exe" },
  { os: "macos", label: "macOS", note: "Disk image (.dmg) · Apple Silicon & Intel", file: "Harthwick-macos.dmg" },
  { os: "linux", label: "Linux", note: "Debian / Ubuntu package", file: `harthwick_${programVersion}_amd64.deb` },
];

export const installerHref = (platform: DownloadPlatform) => `/downloads/${platform.file}`;

/** The visitor's platform from the browser's platform hints and user agent, or null. */
export function detectPlatform(hints: readonly (string | undefined)[]): Platform | null {
  const text = hints.filter(Boolean).join(" ").toLowerCase();
  if (text.includes("win")) return "windows";
  if (text.includes("mac")) return "macos";
  if (text.includes("linux") || text.includes("x11")) return "linux";
  return null;
}

export function browserPlatformHints(): string[] {
  const nav = navigator as Navigator & { userAgentData?: { platform?: string } };
  return [nav.userAgentData?.platform ?? "", nav.platform ?? "", nav.userAgent ?? ""];
}
