import { readFileSync } from "node:fs";
import { describe, expect, it } from "vitest";
import { detectPlatform, DOWNLOAD_PLATFORMS, installerHref } from "./platforms";

describe("visitor platform", () => {
  it.each([
    [["Windows", "Win32", "Mozilla/5.0 (Windows NT 10.0; Win64; x64)"], "windows"],
    [["", "MacIntel", "Mozilla/5.0 (Macintosh; Intel Mac OS X 10_15_7)"], "macos"],
    [["Linux", "Linux x86_64", "Mozilla/5.0 (X11; Linux x86_64)"], "linux"],
    [["", "", "Mozilla/5.0 (X11; FreeBSD amd64)"], "linux"],
    [[undefined, "", "Mozilla/5.0 (Unknown)"], null],
    [["", "", ""], null],
  ] as const)("%j is %s", (hints, platform) => {
    expect(detectPlatform(hints)).toBe(platform);
  });

  it("links installers under /downloads/, the Linux one the Debian package of this version", () => {
    const version = /project\(harthwick VERSION ([0-9.]+)/.exec(
      readFileSync(new URL("../../../CMakeLists.txt", import.meta.url), "utf8"),
    )![1];
    expect(DOWNLOAD_PLATFORMS.map(installerHref)).toEqual([
      "/downloads/Harthwick-windows-setup.exe",
      "/downloads/Harthwick-macos.dmg",
      `/downloads/harthwick_${version}_amd64.deb`,
    ]);
    expect(DOWNLOAD_PLATFORMS[2].note).toBe("Debian / Ubuntu package");
  });
});
