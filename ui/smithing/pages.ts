// The Smithing chunk: the layout and every page the registry names.
export { BlastFurnacePage } from "./blast-furnace/BlastFurnacePage";
export { GiantsFoundryPage } from "./foundry/GiantsFoundryPage";
export { SmithingLayout } from "./SmithingLayout";
