// The settings a Smithing page's figures are drawn from: a step behind the inputs
// while a plan is worked out (see createFigureSettings).
import type { ReactNode } from "react";
import { createFigureSettings } from "../shell/settings/figure-settings";
import { useSmithingSettings } from "./SmithingSettingsProvider";

const figures = createFigureSettings("SmithingFigureSettingsProvider", useSmithingSettings);

export const FigureSettingsProvider = figures.FigureSettingsProvider;
export const useFigureSettings = figures.useFigureSettings;

export function SmithingFigures({ children }: { children: ReactNode }) {
  return <figures.Figures className="flex flex-col gap-6">{children}</figures.Figures>;
}
