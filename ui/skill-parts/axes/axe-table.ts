// The Woodcutting game data and axe resolver from the core; both the
// Woodcutting and the Fletching core modules answer these.
import { calc } from "../../lib/calc";
import type { WoodcuttingAxe, WoodcuttingAxeId, WoodcuttingData } from "../../lib/calc/ops/woodcutting";

let data: WoodcuttingData | undefined;

/** Axes, trees and constants; read once (the core's tables never change). */
export function woodcuttingData(): WoodcuttingData {
  data ??= calc("woodcutting.data", {});
  return data;
}

/** Every axe in table order (bronze to crystal). */
export function woodcuttingAxes(): readonly WoodcuttingAxe[] {
  return woodcuttingData().axes;
}

/** The best axe, no better than the chosen one, that the level can use. */
export function resolveEffectiveAxe(level: number, axe: string): WoodcuttingAxeId {
  return calc("woodcutting.resolveEffectiveAxe", { level, axe });
}
