// A Herblore core answer that only the live page shows: worked out once the core
// module is in (it loads after hydration), following its arguments at a lower
// priority than the input that changed them. While newer figures are on their
// way, `pending` says the ones in hand are for earlier inputs.
import { useDeferredValue, useMemo, useState } from "react";
import { calc, type ArgsOf, type OperationName, type ResultOf } from "../../lib/calc";
import { useCalcModule } from "../../lib/calc/use-calc-module";

export interface LiveAnswer<R> {
  /** Null until the first answer is worked out. */
  answer: { value: R } | null;
  pending: boolean;
  /** The core module did not load. */
  failed: boolean;
}

export function useLiveAnswer<Op extends OperationName>(operation: Op, args: ArgsOf<Op>): LiveAnswer<ResultOf<Op>> {
  const core = useCalcModule("herblore");
  const worked = useDeferredValue(args);
  const answer = useMemo(
    () => (core === "ready" ? { value: calc(operation, worked) } : null),
    [core, operation, worked],
  );
  const [shown, setShown] = useState(answer);
  if (answer && answer !== shown) setShown(answer);
  const failed = core === "failed";
  return { answer: answer ?? shown, pending: !failed && (answer === null || worked !== args), failed };
}
