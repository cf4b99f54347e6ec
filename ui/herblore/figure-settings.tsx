// The Herblore settings the Bank XP figures are drawn from: a step behind the
// inputs while the bank is worked out again (see createFigureSettings).
import { createFigureSettings } from "../shell/settings/figure-settings";
import { useHerbloreSettings } from "./HerbloreSettingsProvider";

const figures = createFigureSettings("HerbloreFigureSettingsProvider", useHerbloreSettings);

export const HerbloreFigureSettingsProvider = figures.FigureSettingsProvider;
export const useHerbloreFigureSettings = figures.useFigureSettings;
export const HerbloreFigures = figures.Figures;
