// The Woodcutting chunk: the layout and every page the registry names.
export { GatherTimePage } from "./GatherTimePage";
export { LogsToLevelPage } from "./LogsToLevelPage";
export { WoodcuttingLayout } from "./WoodcuttingLayout";
