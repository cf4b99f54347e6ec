// A tool page's plan holder: one core operation over the settings fields it
// takes, recomputed only when one of those fields changes value. The fields
// are named once, as a list checked against the operation's arguments, so a
// setting the operation does not take never reaches it.
import { createContext, useContext, useState, type ReactNode } from "react";
import { calc, type ArgsOf, type OperationName, type ResultOf } from "../../lib/calc";

/** Settings fields an operation takes under the same name. */
export type ArgsPick<S, Op extends OperationName> = readonly (keyof S & keyof ArgsOf<Op>)[];

/** Refuses (at compile time) a pick whose fields hold values the operation does not take. */
type FitsArgs<S, Op extends OperationName, F extends keyof S> =
  Pick<S, F> extends ArgsOf<Op> ? unknown : { pick: "these settings do not fit the operation's arguments" };

/** The picked fields of a settings record, in the pick's order. */
export function pickFields<S extends object, F extends keyof S>(state: S, pick: readonly F[]): Pick<S, F> {
  const picked = {} as Pick<S, F>;
  for (const field of pick) picked[field] = state[field];
  return picked;
}

/**
 * The last answer, kept while every picked field holds the same value. The
 * settings holder keeps an unchanged field's value as the same object, so
 * comparing by identity is comparing by value.
 */
function lastByFields<S extends object, F extends keyof S, R>(pick: readonly F[], make: (picked: Pick<S, F>) => R) {
  let last: { picked: Pick<S, F>; answer: R } | null = null;
  return (state: S): R => {
    if (last && pick.every((field) => Object.is(last!.picked[field], state[field]))) return last.answer;
    const picked = pickFields(state, pick);
    last = { picked, answer: make(picked) };
    return last.answer;
  };
}

/** The picked fields as one object that stays the same while their values do. */
export function usePickedSettings<S extends object, F extends keyof S>(state: S, pick: readonly F[]): Pick<S, F> {
  const [picked] = useState(() => lastByFields<S, F, Pick<S, F>>(pick, (fields) => fields));
  return picked(state);
}

export interface PlanHolderConfig<S extends object, Op extends OperationName, F extends keyof S, P> {
  /** The provider's name, as the error of a use outside it names it: "BlastFurnacePlanProvider". */
  holder: string;
  /** The access hook's name: "useBlastFurnacePlan". */
  access: string;
  /** The skill's settings access hook. */
  useSettings: () => { state: S };
  operation: Op;
  /** The settings fields the operation takes; any other setting changes nothing. */
  pick: readonly F[];
  /** What the holder hands out for the operation's answer. */
  shape: (answer: ResultOf<Op>) => P;
}

/** The plan of most pages: the operation's answer as it is. */
export const asResult = <R,>(result: R) => ({ result });

export function createPlanHolder<S extends object, Op extends OperationName, F extends keyof S & keyof ArgsOf<Op>, P>(
  config: PlanHolderConfig<S, Op, F, P> & FitsArgs<S, Op, F>,
) {
  const Context = createContext<P | null>(null);

  function Provider({ children }: { children: ReactNode }) {
    const { state } = config.useSettings();
    const [plan] = useState(() =>
      lastByFields<S, F, P>(config.pick, (picked) =>
        config.shape(calc(config.operation, picked as unknown as ArgsOf<Op>)),
      ),
    );
    return <Context.Provider value={plan(state)}>{children}</Context.Provider>;
  }
  Provider.displayName = config.holder;

  function usePlan(): P {
    const plan = useContext(Context);
    if (plan === null) throw new Error(`${config.access} must be used within a ${config.holder}`);
    return plan;
  }

  return { Provider, usePlan };
}
