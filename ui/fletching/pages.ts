// The Fletching chunk: the layout and every page the registry names.
export { FletchingLayout } from "./FletchingLayout";
export { ValeTotemsPage } from "./ValeTotemsPage";
