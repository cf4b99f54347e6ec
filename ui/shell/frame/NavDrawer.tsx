import { X } from "lucide-react";
import { Dialog } from "radix-ui";
import type { ReactNode, RefObject } from "react";
import { Button } from "../ui/button";

/** The mobile drawer around the navigation panel. Loaded on first use. */
export default function NavDrawer({
  close,
  panel,
  returnFocusTo,
}: {
  close: () => void;
  panel: ReactNode;
  returnFocusTo: RefObject<HTMLButtonElement | null>;
}) {
  return (
    <Dialog.Root open onOpenChange={(open) => open || close()}>
      <Dialog.Portal>
        <Dialog.Overlay className="fixed inset-0 z-50 bg-black/50 data-[state=open]:animate-[fade-in_150ms_ease-out]" />
        <Dialog.Content
          aria-describedby={undefined}
          onCloseAutoFocus={(event) => {
            event.preventDefault();
            returnFocusTo.current?.focus();
          }}
          className="fixed inset-y-0 left-0 z-50 w-64 overflow-y-auto border-r bg-background shadow-lg data-[state=open]:animate-[slide-in-left_200ms_ease-out]"
        >
          <Dialog.Title className="sr-only">Navigation</Dialog.Title>
          {panel}
          <Dialog.Close asChild>
            <Button variant="ghost" size="icon" className="absolute top-3 right-3 size-8">
              <X aria-hidden />
              <span className="sr-only">Close</span>
            </Button>
          </Dialog.Close>
        </Dialog.Content>
      </Dialog.Portal>
    </Dialog.Root>
  );
}
