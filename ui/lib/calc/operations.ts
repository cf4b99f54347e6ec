// Every core operation by name, with its argument and result types.
import type { FletchingOperations } from "./ops/fletching";
import type { HerbloreOperations } from "./ops/herblore";
import type { MonsterOperations } from "./ops/monster";
import type { RangeOperations } from "./ops/ranges";
import type { RouteOperations } from "./ops/route";
import type { SettingsOperations } from "./ops/settings";
import type { SmithingOperations } from "./ops/smithing";
import type { WoodcuttingOperations } from "./ops/woodcutting";
import type { XpOperations } from "./ops/xp";

export interface Operations
  extends
    XpOperations,
    HerbloreOperations,
    MonsterOperations,
    RouteOperations,
    RangeOperations,
    SmithingOperations,
    WoodcuttingOperations,
    FletchingOperations,
    SettingsOperations {}

export type OperationName = keyof Operations;
export type ArgsOf<Op extends OperationName> = Operations[Op]["args"];
export type ResultOf<Op extends OperationName> = Operations[Op]["result"];
