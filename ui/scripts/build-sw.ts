// Writes the offline cache worker /sw.js into the static export, with a fresh build
// fingerprint and the list of every file to precache. Runs last in the site build,
// once every other file of the export is in place.
// Usage: tsx scripts/build-sw.ts OUT_DIR
import { randomBytes } from "node:crypto";
import { readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { precacheList, serviceWorkerSource } from "../shell/web/site-files";
import { exportFiles } from "./export-files";

const outDir = process.argv[2] ?? "../out";
const workerCode = readFileSync(new URL("../shell/web/service-worker.js", import.meta.url), "utf8");
const precache = precacheList(exportFiles(outDir));
writeFileSync(join(outDir, "sw.js"), serviceWorkerSource(randomBytes(6).toString("hex"), precache, workerCode));
console.log(`offline cache worker: ${precache.length} entries`);
