// Draws the raster icons and brand images in public/ from public/brand/crest.svg
// with the system Chromium. Run by hand after changing the crest:
//   npx tsx scripts/render-brand.ts   (then commit the images)
import { execFileSync } from "node:child_process";
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { fileURLToPath } from "node:url";
import { chromium } from "playwright-core";
import { CHROMIUM_ARGS, CHROMIUM_PATH } from "../e2e/support/browser";

const uiRoot = fileURLToPath(new URL("..", import.meta.url));
const publicDir = join(uiRoot, "public");
const crest = readFileSync(join(publicDir, "brand/crest.svg"), "utf8");
const font = (file: string) => `file://${join(uiRoot, "node_modules/@fontsource-variable/geist/files", file)}`;

const page = (body: string, width: number, height: number, background = "transparent") => `<!doctype html>
<style>
  @font-face { font-family: Geist; src: url(${font("geist-latin-wght-normal.woff2")}) format("woff2"); font-weight: 100 900; }
  html, body { margin: 0; width: ${width}px; height: ${height}px; background: ${background}; font-family: Geist, sans-serif; overflow: hidden; }
  .center { display: flex; align-items: center; justify-content: center; width: 100%; height: 100%; }
  svg { display: block; }
</style>${body}`;

const crestAt = (size: number) => crest.replace(/width="64" height="64"/, `width="${size}" height="${size}"`);

const lockup = (text: string) =>
  page(
    `<div class="center" style="gap:28px">${crestAt(168)}<span style="font-size:120px;font-weight:650;letter-spacing:-3px;color:${text}">Harthwick</span></div>`,
    900,
    240,
  );

/** `palette`: quantised to 256 colours after drawing (the gradient's shades look the same at half the size). */
const IMAGES: { file: string; width: number; height: number; html: string; palette?: boolean }[] = [
  {
    file: "icons/favicon-48.png",
    width: 48,
    height: 48,
    html: page(`<div class="center">${crestAt(48)}</div>`, 48, 48),
  },
  {
    file: "apple-icon.png",
    width: 180,
    height: 180,
    html: page(`<div class="center">${crestAt(140)}</div>`, 180, 180, "#0b110d"),
  },
  {
    file: "icons/icon-192.png",
    width: 192,
    height: 192,
    html: page(`<div class="center">${crestAt(176)}</div>`, 192, 192),
  },
  {
    file: "icons/icon-512.png",
    width: 512,
    height: 512,
    html: page(`<div class="center">${crestAt(472)}</div>`, 512, 512),
  },
  {
    file: "icons/icon-512-maskable.png",
    width: 512,
    height: 512,
    html: page(`<div class="center">${crestAt(300)}</div>`, 512, 512, "#0b110d"),
  },
  { file: "brand/lockup-dark.png", width: 900, height: 240, html: lockup("#eaf0eb") },
  { file: "brand/lockup-light.png", width: 900, height: 240, html: lockup("#121b13") },
  {
    file: "opengraph-image.png",
    width: 1200,
    height: 630,
    html: page(
      `<div class="center" style="flex-direction:column;gap:28px;background:radial-gradient(circle at 50% 35%,#1e3424 0,#0b110d 70%)">
        ${crestAt(220)}
        <div style="font-size:96px;font-weight:700;letter-spacing:-3px;color:#eaf0eb">Harthwick</div>
        <div style="font-size:36px;color:#96a298">A toolbox for Old School RuneScape ironman accounts.</div>
      </div>`,
      1200,
      630,
    ),
    palette: true,
  },
];

const profile = mkdtempSync(join(tmpdir(), "harthwick-brand-"));
const context = await chromium.launchPersistentContext(profile, { executablePath: CHROMIUM_PATH, args: CHROMIUM_ARGS });
try {
  for (const image of IMAGES) {
    const tab = await context.newPage();
    await tab.setViewportSize({ width: image.width, height: image.height });
    // Loaded from a file so that the page may read the font files from disk.
    const file = join(profile, "brand.html");
    writeFileSync(file, image.html);
    await tab.goto(`file://${file}`);
    await tab.evaluate(() => document.fonts.ready);
    await tab.screenshot({ path: join(publicDir, image.file), omitBackground: true });
    await tab.close();
    const path = join(publicDir, image.file);
    if (image.palette) execFileSync("convert", [path, "-colors", "256", `PNG8:${path}`]);
    console.log(`drew ${image.file}`);
  }
} finally {
  await context.close();
  rmSync(profile, { recursive: true, force: true });
}

// The favicon is a 48 x 48 ICO made from the PNG above.
execFileSync("convert", [join(publicDir, "icons/favicon-48.png"), join(publicDir, "favicon.ico")]);
rmSync(join(publicDir, "icons/favicon-48.png"));
console.log("drew favicon.ico");
