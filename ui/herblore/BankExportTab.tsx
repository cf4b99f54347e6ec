import { AlertTriangle, Trash2 } from "lucide-react";
import { useMemo } from "react";
import { calc } from "../lib/calc";
import { formatInteger } from "../shell/format";
import { showToast } from "../shell/toast";
import { Button } from "../shell/ui/button";
import { EXAMPLE_BANK } from "./example-bank";
import { useHerbloreSettings } from "./HerbloreSettingsProvider";
import { Badge } from "../shell/ui/badge";

const PLACEHOLDER = ["2434\tPrayer potion(4)\t96", "207\tGrimy ranarr weed\t12", "5295\tRanarr seed\t40", "…"].join(
  "\n",
);
const PASTE_KINDS: readonly string[] = ["mox", "aga", "lye"];
const UNRECOGNIZED_SHOWN = 6;

const plural = (count: number) => (count === 1 ? "" : "s");

/** The pasted bank export, with what was read from it. */
export function BankExportTab() {
  const { state, actions } = useHerbloreSettings();
  const { bankText } = state;
  const parsed = useMemo(() => calc("herblore.parseBank", { text: bankText }), [bankText]);
  const hasText = bankText.trim() !== "";
  const pasteStacks = parsed.items.filter((item) => PASTE_KINDS.includes(item.cls.kind)).length;
  const herbItems = parsed.items.length - pasteStacks;
  const unrecognized = parsed.unrecognizedHerbish;

  const clear = () => {
    const previous = bankText;
    actions.setBankText("");
    void showToast("Bank input cleared", { action: { label: "Undo", onClick: () => actions.setBankText(previous) } });
  };

  return (
    <div className="flex flex-col gap-3">
      <div className="flex min-h-8 items-center justify-between gap-3">
        <p id="bank-export-help" className="text-sm text-muted-foreground">
          Paste your bank as <code className="rounded bg-muted px-1 py-0.5 font-mono text-xs">id name quantity</code>{" "}
          rows.
        </p>
        {hasText && (
          <Button variant="ghost" size="sm" onClick={clear}>
            <Trash2 aria-hidden />
            Clear
          </Button>
        )}
      </div>
      <textarea
        aria-label="Bank export"
        aria-describedby="bank-export-help"
        spellCheck={false}
        value={bankText}
        onChange={(event) => actions.setBankText(event.currentTarget.value)}
        placeholder={PLACEHOLDER}
        className="h-56 min-h-24 w-full resize-y rounded-md border border-input bg-transparent px-3 py-2 font-mono text-xs shadow-xs outline-none placeholder:text-muted-foreground focus-visible:border-ring focus-visible:ring-[3px] focus-visible:ring-ring dark:bg-input/10"
      />
      {hasText ? (
        <div className="flex flex-wrap items-center gap-2" data-testid="bank-counts">
          <Badge>{`${herbItems} herb item${plural(herbItems)}`}</Badge>
          {pasteStacks > 0 && <Badge>{`${pasteStacks} paste stack${plural(pasteStacks)}`}</Badge>}
          <span className="text-xs text-muted-foreground">
            {`${formatInteger(parsed.ignoredCount)} non-herb item${plural(parsed.ignoredCount)} ignored`}
          </span>
        </div>
      ) : (
        <div className="flex flex-wrap items-center justify-between gap-3">
          <p className="text-sm text-muted-foreground">
            Nothing pasted yet. Your banked XP appears once you add your bank.
          </p>
          <Button variant="outline" size="sm" onClick={() => actions.setBankText(EXAMPLE_BANK)}>
            Load an example
          </Button>
        </div>
      )}
      {unrecognized.length > 0 && (
        <div
          className="flex items-start gap-2 rounded-lg border border-destructive/40 bg-destructive/10 px-3 py-2 text-sm text-destructive"
          role="note"
        >
          <AlertTriangle className="mt-0.5 size-4 shrink-0" aria-hidden />
          <div className="flex flex-col gap-0.5">
            <p className="font-medium">{`${unrecognized.length} herb-like item${plural(unrecognized.length)} not recognized:`}</p>
            <p data-testid="unrecognized">
              {unrecognized
                .slice(0, UNRECOGNIZED_SHOWN)
                .map((item) => `${item.name} (#${item.id})`)
                .join(", ") + (unrecognized.length > UNRECOGNIZED_SHOWN ? "…" : "")}
            </p>
          </div>
        </div>
      )}
    </div>
  );
}
