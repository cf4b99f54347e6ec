import { XIcon } from "lucide-react";
import { Dialog as DialogPrimitive } from "radix-ui";
import { useEffect, useRef, useState, type ComponentProps } from "react";
import { cn } from "../cn";
import { makeModal } from "./modal-page";

/** Clicks on a notice (an "Undo", say) do not count as clicks outside the dialog. */
function keepOpenForNotices(event: { target: EventTarget | null; preventDefault(): void }) {
  if (event.target instanceof Element && event.target.closest("[data-sonner-toaster]")) event.preventDefault();
}

/**
 * A dialog root. Radix's own modal mode locks scrolling with a style sheet and a custom property on <body> and
 * turns off pointer events there, which restyles every element of the page on each open; the content below
 * (ModalContent) makes it modal instead with an overlay, aria-modal and makeModal, which touch only the dialog.
 */
export function Dialog(props: Omit<ComponentProps<typeof DialogPrimitive.Root>, "modal">) {
  return <DialogPrimitive.Root {...props} modal={false} />;
}

/** A dialog's overlay and content, modal: clicks outside close it, Tab stays in it, the page behind is hidden from assistive technology and does not scroll. */
export function ModalContent({
  onInteractOutside,
  onCloseAutoFocus,
  ...props
}: ComponentProps<typeof DialogPrimitive.Content>) {
  const content = useRef<HTMLDivElement>(null);
  // Read while the dialog is first drawn, before anything in it takes focus.
  const [opener] = useState(() => (typeof document === "undefined" ? null : document.activeElement));
  useEffect(() => (content.current ? makeModal(content.current) : undefined), []);
  return (
    <DialogPrimitive.Portal>
      <div className="fixed inset-0 z-50 bg-black/50" aria-hidden />
      <DialogPrimitive.Content
        ref={content}
        aria-modal
        onInteractOutside={(event) => {
          keepOpenForNotices(event);
          onInteractOutside?.(event);
        }}
        onCloseAutoFocus={(event) => {
          onCloseAutoFocus?.(event);
          if (event.defaultPrevented) return;
          event.preventDefault();
          if (opener instanceof HTMLElement && opener.isConnected) opener.focus();
        }}
        {...props}
      />
    </DialogPrimitive.Portal>
  );
}

export function DialogContent({ className, children, ...props }: ComponentProps<typeof DialogPrimitive.Content>) {
  return (
    <ModalContent
      className={cn(
        "fixed top-1/2 left-1/2 z-50 grid max-h-[calc(100dvh-2rem)] w-full max-w-[calc(100%-2rem)] -translate-x-1/2 -translate-y-1/2 gap-4 overflow-y-auto rounded-lg border bg-background p-4 shadow-lg sm:p-6",
        className,
      )}
      {...props}
    >
      {/* First in the tab order, so Shift+Tab from the dialog's first control (a tab strip) reaches it. */}
      <DialogPrimitive.Close className="absolute top-4 right-4 rounded-xs opacity-70 transition-opacity hover:opacity-100 focus-visible:ring-[3px] focus-visible:ring-ring focus-visible:outline-none">
        <XIcon className="size-4" aria-hidden />
        <span className="sr-only">Close</span>
      </DialogPrimitive.Close>
      {children}
    </ModalContent>
  );
}

export function DialogTitle({ className, ...props }: ComponentProps<typeof DialogPrimitive.Title>) {
  return <DialogPrimitive.Title className={cn("text-lg leading-none font-semibold", className)} {...props} />;
}

export function DialogDescription({ className, ...props }: ComponentProps<typeof DialogPrimitive.Description>) {
  return <DialogPrimitive.Description className={cn("text-sm text-muted-foreground", className)} {...props} />;
}
