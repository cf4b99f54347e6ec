// Each skill's pages are a script chunk of their own and use one WebAssembly
// core module, so a tool page loads only its own skill. The browser loads the
// current page's chunk and module before hydrating and the others on the way
// to them; the pre-render loads everything first.
import { loadCalc } from "../lib/calc/browser";
import { isCalcModuleReady, loadCoreOnDemand, type CalcModuleName } from "../lib/calc";
import { normalizePath } from "../shell/route-path";
import type { ComponentType } from "react";
import { SECTIONS, findTool, sectionOfPath, type Section } from "./registry";

/** A skill's loaded chunk: the layout wrapping its pages, and each page by tool slug. */
export interface SkillRoutes {
  id: string;
  Layout: ComponentType;
  pages: Record<string, ComponentType>;
}

/** The skill area a path lies in, and the core module its page uses (off the registry: the skill's first tool's). */
export function areaOfPath(path: string): { area: Section; core: CalcModuleName } | null {
  const normal = normalizePath(path);
  const area = sectionOfPath(normal);
  if (!area) return null;
  return { area, core: (findTool(normal) ?? area.tools[0]).core };
}

const loadedRoutes = new Map<string, SkillRoutes>();
const loadingRoutes = new Map<string, Promise<SkillRoutes>>();

async function loadRoutes(area: Section): Promise<SkillRoutes> {
  const [Layout, ...pages] = await Promise.all([area.layout(), ...area.tools.map((tool) => tool.page())]);
  return { id: area.id, Layout, pages: Object.fromEntries(area.tools.map((tool, i) => [tool.slug, pages[i]])) };
}

function loadSkillRoutes(area: Section): Promise<SkillRoutes> {
  let promise = loadingRoutes.get(area.id);
  if (!promise) {
    promise = loadRoutes(area).then((routes) => {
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
  await Promise.all(SECTIONS.map(loadSkillRoutes));
}
