// A skill header's "Share" button and the bar over a shared setup, with the
// watcher that shows the setup a page's address carries.
import { Share2, Users } from "lucide-react";
import { useEffect, useRef, type RefObject } from "react";
import { useLocation, useNavigate } from "react-router";
import { findSection } from "../../app/registry";
import { useCurrentPath } from "../path";
import { useSharedSetup, type SharedSetupControl } from "../settings/shared-setup";
import { whenLive } from "../startup-gate";
import { showToast } from "../toast";
import { Button } from "../ui/button";
import { isSharedFragment, LINK_UNREADABLE, linkOf, copyText, readSharedLink } from "./shared-link";

/** Shows the setup of a shared address (and drops it when the fragment goes), never touching storage. */
function useSharedLinkWatcher(control: SharedSetupControl | null) {
  const { hash } = useLocation();
  const latest = useRef(control);
  useEffect(() => {
    latest.current = control;
  });
  useEffect(() => {
    const holder = latest.current;
    if (!holder) return;
    if (!isSharedFragment(hash)) {
      holder.drop();
      return;
    }
    let cancelled = false;
    const unreadable = () => {
      if (cancelled) return;
      holder.drop();
      void showToast(LINK_UNREADABLE);
    };
    const cancelLive = whenLive(() => {
      readSharedLink(hash, holder).then((opened) => {
        if (cancelled) return;
        if (opened.ok) holder.show(opened.settings, opened.local);
        else unreadable();
      }, unreadable);
    });
    return () => {
      cancelled = true;
      cancelLive();
    };
  }, [hash]);
}

function ShareButton({
  control,
  buttonRef,
}: {
  control: SharedSetupControl;
  buttonRef: RefObject<HTMLButtonElement | null>;
}) {
  const path = useCurrentPath();
  const share = async () => {
    try {
      await copyText(await linkOf(path, control));
      void showToast("Link copied");
    } catch (error) {
      console.error("Copying the link failed", error);
      void showToast("The link could not be copied");
    }
  };
  return (
    <Button ref={buttonRef} variant="outline" size="sm" onClick={() => void share()}>
      <Share2 aria-hidden />
      {/* On a narrow screen the title keeps the room: the icon alone, still named "Share". */}
      <span className="sr-only sm:not-sr-only">Share</span>
    </Button>
  );
}

function SharedSetupBar({ control, afterward }: { control: SharedSetupControl; afterward: () => void }) {
  const navigate = useNavigate();
  const { pathname, search } = useLocation();
  const sectionLabel = findSection(control.section)?.label ?? control.section;
  const leave = () => {
    void navigate({ pathname, search }, { replace: true });
    afterward();
  };
  return (
    <div
      role="region"
      aria-label="Shared setup"
      className="flex flex-wrap items-center gap-x-3 gap-y-2 rounded-lg border border-primary/30 bg-primary/5 px-3 py-2 text-sm"
    >
      <Users className="size-4 shrink-0 text-primary" aria-hidden />
      <p className="min-w-56 flex-1">
        Showing a shared setup
        <span className="text-muted-foreground"> · Keep it replaces your {sectionLabel} settings</span>
      </p>
      <div className="flex gap-2">
        <Button
          size="sm"
          aria-label={`Keep it (replaces your ${sectionLabel} settings)`}
          onClick={() => {
            control.keep();
            void showToast(`Shared setup kept as your ${sectionLabel} settings`);
            leave();
          }}
        >
          Keep it
        </Button>
        <Button
          size="sm"
          variant="outline"
          onClick={() => {
            control.drop();
            leave();
          }}
        >
          Back to mine
        </Button>
      </div>
    </div>
  );
}

/** The header's Share button and, while a shared setup shows, the bar to keep or leave it. */
export function useShareControls() {
  const control = useSharedSetup();
  useSharedLinkWatcher(control);
  const shareButton = useRef<HTMLButtonElement>(null);
  if (!control) return { button: null, bar: null };
  return {
    button: <ShareButton control={control} buttonRef={shareButton} />,
    bar: control.showing ? <SharedSetupBar control={control} afterward={() => shareButton.current?.focus()} /> : null,
  };
}
