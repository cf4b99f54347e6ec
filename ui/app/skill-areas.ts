// Each skill's pages are a script chunk of their own and use one WebAssembly
// core module, so a tool page loads only its own skill. The browser loads the
// current page's chunk and module before hydrating and the others on the way
// to them; the pre-render loads everything first.
import { loadCalc } from "../lib/calc/browser";
import { isCalcModuleReady, loadCoreOnDemand, type CalcModuleName } from "../lib/calc";
import { normalizePath } from "../shell/route-path";
import type { SkillRoutes } from "../shell/skill/types";

interface SkillArea {
  id: string;
  /** The core module the skill's pages use… */
  core: CalcModuleName;
  /** …unless a tool needs another one (by slug). */
  coreForTool?: Record<string, CalcModuleName>;
  load(): Promise<SkillRoutes>;
}

export const SKILL_AREAS: readonly SkillArea[] = [
  {
    id: "herblore",
    core: "herblore",
    coreForTool: { "monster-xp": "monsters" },
    load: () => import("../herblore/routes").then((m) => m.HERBLORE_ROUTES),
  },
  { id: "smithing", core: "smithing", load: () => import("../smithing/routes").then((m) => m.SMITHING_ROUTES) },
  { id: "fletching", core: "fletching", load: () => import("../fletching/routes").then((m) => m.FLETCHING_ROUTES) },
  {
    id: "woodcutting",
    core: "woodcutting",
    load: () => import("../woodcutting/routes").then((m) => m.WOODCUTTING_ROUTES),
  },
];

/** The skill area a path lies in, and the core module its page uses. */
export function areaOfPath(path: string): { area: SkillArea; core: CalcModuleName } | null {
  const [, first = "", slug = ""] = normalizePath(path).split("/");
  const area = SKILL_AREAS.find((a) => a.id === first);
  if (!area) return null;
  return { area, core: area.coreForTool?.[slug] ?? area.core };
}

const loadedRoutes = new Map<string, SkillRoutes>();
const loadingRoutes = new Map<string, Promise<SkillRoutes>>();

function loadSkillRoutes(area: SkillArea): Promise<SkillRoutes> {
  let promise = loadingRoutes.get(area.id);
  if (!promise) {
    promise = area.load().then((routes) => {
      loadedRoutes.set(area.id, routes);
      return routes;
    });
    promise.catch(() => loadingRoutes.delete(area.id));
    loadingRoutes.set(area.id, promise);
  }
  return promise;
}

/** The skill's routes if its chunk is in already. */
export function loadedSkillRoutes(id: string): SkillRoutes | undefined {
  return loadedRoutes.get(id);
}

const preparing = new Map<string, Promise<void>>();

/** The core module of the page being hydrated from its recorded answers, loaded once the page is live. */
let deferred: { core: CalcModuleName; load: () => void; ready: Promise<void> } | null = null;

/**
 * The page at `path` hydrates from the answers recorded with its HTML: its core
 * module is not waited for, and loads when `loadDeferredCore` is called (once
 * hydrated). The returned promise settles when it is in (or failed to load).
 */
export function deferCore(path: string): Promise<void> | null {
  const found = areaOfPath(path);
  if (!found) return null;
  let load!: () => void;
  const ready = new Promise<void>((resolve) => {
    let started = false;
    load = () => {
      if (started) return;
      started = true;
      loadCalc(found.core).then(resolve, (error: unknown) => {
        console.error(`The calculator core calc-${found.core} did not load:`, error);
        resolve();
      });
    };
  });
  deferred = { core: found.core, load, ready };
  // A drawing that asks for an answer the page did not record waits for the core.
  loadCoreOnDemand(() => {
    load();
    return ready;
  });
  return ready;
}

/** Starts loading the deferred core module, if any. */
export function loadDeferredCore(): void {
  deferred?.load();
}

/**
 * Loads everything the page at `path` needs before it can draw: its skill's
 * chunk and core module (unless the core is deferred, see `deferCore`). Null
 * once they are in; until then the same promise for the same needs (a
 * component can suspend on it).
 */
export function prepareRoute(path: string): Promise<void> | null {
  const found = areaOfPath(path);
  if (!found) return null;
  const { area, core } = found;
  const coreNeeded = !isCalcModuleReady(core) && deferred?.core !== core;
  if (loadedRoutes.has(area.id) && !coreNeeded) return null;
  const key = `${area.id} ${coreNeeded ? core : "-"}`;
  let promise = preparing.get(key);
  if (!promise) {
    promise = Promise.all([loadSkillRoutes(area), coreNeeded ? loadCalc(core) : null]).then(() => undefined);
    promise.catch(() => preparing.delete(key));
    preparing.set(key, promise);
  }
  return promise;
}

/** Every skill chunk (the pre-render draws them all). */
export async function loadAllSkillRoutes(): Promise<void> {
  await Promise.all(SKILL_AREAS.map(loadSkillRoutes));
}
