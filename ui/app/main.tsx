import { createRoot } from "react-dom/client";
import { calc } from "../lib/calc";
import { loadCalc } from "../lib/calc/browser";

await loadCalc();
createRoot(document.getElementById("root")!).render(
  <main>
    <h1>Harthwick</h1>
    <p>Level 99 needs {calc("xpForLevel", { level: 99 }).toLocaleString("en-US")} XP.</p>
  </main>,
);
