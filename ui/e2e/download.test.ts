import { describe, expect, it } from "vitest";
import type { Page } from "playwright-core";
import { useSession, waitForHydration } from "./support/session";

const session = useSession();

/** Opens the download page as a visitor whose browser reports these platform hints. */
async function openAs(platform: string, userAgent: string): Promise<Page> {
  const page = await session.browser.context.newPage();
  await page.addInitScript(
    ([reportedPlatform, reportedAgent]) => {
      Object.defineProperty(Navigator.prototype, "platform", { get: () => reportedPlatform });
      Object.defineProperty(Navigator.prototype, "userAgent", { get: () => reportedAgent });
      Object.defineProperty(Navigator.prototype, "userAgentData", { get: () => undefined });
    },
    [platform, userAgent],
  );
  await page.goto(session.site.url("/download"));
  await waitForHydration(page);
  return page;
}

const tiles = (page: Page) =>
  page.locator('[data-testid="platform-tile"]').evaluateAll((nodes) =>
    nodes.map((node) => ({
      text: node.textContent,
      disabled: node.getAttribute("aria-disabled"),
      dashed: getComputedStyle(node).borderStyle,
      link: node.tagName === "A",
    })),
  );

describe("download page", () => {
  it("shows a Windows visitor the detected card, a disabled button and three coming-soon tiles", async () => {
    const page = await openAs(
      "Win32",
      "Mozilla/5.0 (Windows NT 10.0; Win64; x64) AppleWebKit/537.36 Chrome/140.0 Safari/537.36",
    );
    const main = page.locator("main");
    await page.getByText("We detected").waitFor();
    expect(await main.getByText("We detected").textContent()).toBe("We detected Windows");
    const button = main.getByRole("button", { name: "Build coming soon" });
    expect(await button.isDisabled()).toBe(true);
    expect(await main.getByText("Installer (.exe) · 64-bit").count()).toBe(1);
    expect(await main.locator("h2").textContent()).toBe("Other platforms");
    expect(await tiles(page)).toEqual(
      ["Windows", "macOS", "Linux"].map((label) => ({
        text: `${label}Coming soon`,
        disabled: "true",
        dashed: "dashed",
        link: false,
      })),
    );
    expect(await main.locator('a[href^="/downloads/"]').count()).toBe(0);
    await page.close();
  });

  it("offers a Linux visitor the Debian package", async () => {
    const page = await openAs("Linux x86_64", "Mozilla/5.0 (X11; Linux x86_64) AppleWebKit/537.36 Chrome/140.0");
    const main = page.locator("main");
    await page.getByText("We detected").waitFor();
    expect(await main.getByText("We detected").textContent()).toBe("We detected Linux");
    expect(await main.getByText("Debian / Ubuntu package").count()).toBe(1);
    await page.close();
  });

  it("shows an undetected visitor no card and asks to choose", async () => {
    const page = await openAs("", "Mozilla/5.0 (Unknown) AppleWebKit/537.36 Chrome/140.0 Safari/537.36");
    const main = page.locator("main");
    expect(await main.locator("h2").textContent()).toBe("Choose your platform");
    expect(await main.getByText("We detected").count()).toBe(0);
    expect(await tiles(page)).toHaveLength(3);
    await page.close();
  });

  it("describes the app for search engines", async () => {
    const page = await session.open("/download");
    const data = JSON.parse((await page.locator('script[type="application/ld+json"]').textContent())!);
    expect(data).toMatchObject({
      "@type": "SoftwareApplication",
      url: "https://harthwick.app/download",
      isAccessibleForFree: true,
      offers: { "@type": "Offer", price: "0", priceCurrency: "USD" },
    });
    await page.close();
  });
});
