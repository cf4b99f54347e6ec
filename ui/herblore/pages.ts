// The Herblore chunk: the layout and every page the registry names.
export { BankXpPage } from "./BankXpPage";
export { HerbloreLayout } from "./HerbloreLayout";
export { MonsterXpPage } from "./monster/MonsterXpPage";
