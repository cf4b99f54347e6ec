import { readFileSync } from "node:fs";
import { launchBrowser } from "./e2e/support/browser";
import { serveSite } from "./e2e/support/site";
const site = await serveSite();
for (let i = 0; i < 5; i++) {
  const b = await launchBrowser();
  const page = await b.context.newPage();
  await page.goto(site.url("/woodcutting/logs-to-level"));
  await page.waitForSelector("html[data-hydrated]", { state: "attached" });
  console.log(JSON.stringify(await page.evaluate(readFileSync("/tmp/probe-fn.js", "utf8"))));
  await b.close();
}
await site.close();
