// The dialogs of the settings actions: a box to open a shared link in the
// program, and the summary of a backup before it replaces stored settings.
import { useEffect, useId, useState, type FormEvent, type ReactNode } from "react";
import { useNavigate } from "react-router";
import { findSection } from "../../app/registry";
import { showToast } from "../toast";
import { Button } from "../ui/button";
import { Dialog, DialogContent, DialogDescription, DialogTitle } from "../ui/dialog";
import { Input } from "../ui/input";
import { closeSettingsPanel, type Shown } from "./actions";
import { announceReplaced, applyStore, readBackup, type ReadBackupResult } from "./backup";
import { LINK_UNREADABLE, sharedTarget } from "./shared-link";
import type { BackupSummary } from "./settings-core";

function PanelDialog({
  title,
  description,
  returnFocus,
  children,
}: {
  title: string;
  description: string;
  returnFocus: HTMLElement | null;
  children: ReactNode;
}) {
  return (
    <Dialog open onOpenChange={(open) => open || closeSettingsPanel()}>
      <DialogContent
        className="sm:max-w-md"
        onCloseAutoFocus={(event) => {
          if (!returnFocus?.isConnected) return;
          event.preventDefault();
          returnFocus.focus();
        }}
      >
        <div className="flex flex-col gap-2 pr-6">
          <DialogTitle>{title}</DialogTitle>
          <DialogDescription>{description}</DialogDescription>
        </div>
        {children}
      </DialogContent>
    </Dialog>
  );
}

function OpenLinkDialog({ returnFocus }: { returnFocus: HTMLElement | null }) {
  const navigate = useNavigate();
  const [text, setText] = useState("");
  const [problem, setProblem] = useState<string | null>(null);
  const boxId = useId();
  const problemId = useId();
  const submit = (event: FormEvent) => {
    event.preventDefault();
    const target = sharedTarget(text);
    if (!target) {
      setProblem(LINK_UNREADABLE);
      return;
    }
    closeSettingsPanel();
    void navigate(target);
  };
  return (
    <PanelDialog
      title="Open a shared link"
      description="Paste a link someone shared to see their setup here. Your own settings stay as they are."
      returnFocus={returnFocus}
    >
      <form onSubmit={submit} className="flex flex-col gap-3">
        <label htmlFor={boxId} className="text-sm font-medium">
          Shared link
        </label>
        <Input
          id={boxId}
          value={text}
          autoComplete="off"
          spellCheck={false}
          placeholder="https://…#s=1.…"
          aria-invalid={problem !== null}
          aria-describedby={problem ? problemId : undefined}
          onChange={(event) => {
            setText(event.target.value);
            setProblem(null);
          }}
        />
        {problem && (
          <p id={problemId} role="alert" className="text-sm text-destructive">
            {problem}
          </p>
        )}
        <div className="flex justify-end gap-2">
          <Button type="button" variant="outline" onClick={closeSettingsPanel}>
            Cancel
          </Button>
          <Button type="submit">Open</Button>
        </div>
      </form>
    </PanelDialog>
  );
}

const sectionName = (id: string) => findSection(id)?.label ?? id.charAt(0).toUpperCase() + id.slice(1);
const plural = (count: number, one: string, many = `${one}s`) => `${count} ${count === 1 ? one : many}`;

function ImportSummary({ backup, returnFocus }: { backup: BackupSummary; returnFocus: HTMLElement | null }) {
  const confirm = () => {
    try {
      applyStore(backup.store, window.localStorage);
    } catch (error) {
      console.error("Importing the settings failed", error);
      closeSettingsPanel();
      void showToast("Settings not imported: storage refused them; nothing was changed");
      return;
    }
    announceReplaced(backup.store);
    closeSettingsPanel();
    void showToast(`Settings imported: ${plural(backup.valueCount, "value")}`);
  };
  return (
    <PanelDialog
      title="Import settings"
      description={`This backup from ${backup.date} replaces the settings it holds; others stay as they are.`}
      returnFocus={returnFocus}
    >
      <ul className="flex flex-col gap-1 text-sm" aria-label="What the backup holds">
        {backup.sections.map(({ section, count }) => (
          <li key={section} className="flex justify-between gap-3">
            <span>{sectionName(section)}</span>
            <span className="text-muted-foreground">{plural(count, "value")}</span>
          </li>
        ))}
        <li className="flex justify-between gap-3 border-t pt-1 font-medium">
          <span>In all</span>
          <span>{plural(backup.valueCount, "value")}</span>
        </li>
      </ul>
      <p className="text-sm">{backup.hasBankPaste ? "A bank paste is included." : "No bank paste is included."}</p>
      {backup.skipped.length > 0 && (
        <p className="text-sm text-muted-foreground">Skipped, not known here: {backup.skipped.join(", ")}</p>
      )}
      <div className="flex justify-end gap-2">
        <Button type="button" variant="outline" onClick={closeSettingsPanel}>
          Cancel
        </Button>
        <Button type="button" onClick={confirm}>
          Import
        </Button>
      </div>
    </PanelDialog>
  );
}

function ImportDialog({ text, returnFocus }: { text: string; returnFocus: HTMLElement | null }) {
  const [read, setRead] = useState<ReadBackupResult | null>(null);
  useEffect(() => {
    let current = true;
    readBackup(text).then(
      (answer) => current && setRead(answer),
      (error: unknown) =>
        current && setRead({ ok: false, reason: error instanceof Error ? error.message : String(error) }),
    );
    return () => {
      current = false;
    };
  }, [text]);
  useEffect(() => {
    if (read && !read.ok) {
      closeSettingsPanel();
      void showToast(`Settings not imported: ${read.reason}`);
    }
  }, [read]);
  if (!read?.ok) return null;
  return <ImportSummary backup={read} returnFocus={returnFocus} />;
}

export default function SettingsDialogs({ shown }: { shown: Shown }) {
  const { panel, returnFocus } = shown;
  return panel.kind === "open-link" ? (
    <OpenLinkDialog returnFocus={returnFocus} />
  ) : (
    <ImportDialog text={panel.text} returnFocus={returnFocus} />
  );
}
