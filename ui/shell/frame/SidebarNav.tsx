import { Menu, X } from "lucide-react";
import { Dialog } from "radix-ui";
import { useState } from "react";
import { Link } from "react-router";
import { cn } from "../cn";
import { useCurrentPath } from "../path";
import { SECTIONS } from "../registry";
import { Button } from "../ui/button";
import { Brand } from "./Brand";

function NavPanel({ onNavigate }: { onNavigate?: () => void }) {
  const path = useCurrentPath();
  return (
    <nav aria-label="Tools" className="flex flex-col gap-5 p-4">
      <Brand size={36} onNavigate={onNavigate} />
      {SECTIONS.map((section) => (
        <div key={section.id} className="flex flex-col gap-1.5">
          <h2 className="flex items-center gap-1.5 px-2 text-[11px] font-semibold tracking-widest text-muted-foreground/70 uppercase">
            <section.icon className="size-3" aria-hidden />
            {section.label}
          </h2>
          <ul className="flex flex-col gap-0.5">
            {section.tools.map((tool) => {
              const current = tool.href === path;
              return (
                <li key={tool.slug}>
                  <Link
                    to={tool.href}
                    onClick={onNavigate}
                    aria-current={current ? "page" : undefined}
                    className={cn(
                      "flex items-center gap-2 rounded-md px-2 py-1.5 text-sm transition-colors",
                      current
                        ? "bg-primary/10 font-medium text-primary"
                        : "text-foreground/80 hover:bg-accent hover:text-foreground",
                    )}
                  >
                    <tool.icon className="size-4 shrink-0" aria-hidden />
                    {tool.label}
                  </Link>
                </li>
              );
            })}
          </ul>
        </div>
      ))}
    </nav>
  );
}

/** The navigation panel: inline, or (mobile) a menu button opening it in a drawer. */
export function SidebarNav({ mobile = false }: { mobile?: boolean }) {
  const [open, setOpen] = useState(false);
  if (!mobile) return <NavPanel />;
  return (
    <Dialog.Root open={open} onOpenChange={setOpen}>
      <Dialog.Trigger asChild>
        <Button variant="ghost" size="icon" aria-label="Open menu">
          <Menu aria-hidden />
        </Button>
      </Dialog.Trigger>
      <Dialog.Portal>
        <Dialog.Overlay className="fixed inset-0 z-50 bg-black/50 data-[state=open]:animate-[fade-in_150ms_ease-out]" />
        <Dialog.Content
          aria-describedby={undefined}
          className="fixed inset-y-0 left-0 z-50 w-64 overflow-y-auto border-r bg-background shadow-lg data-[state=open]:animate-[slide-in-left_200ms_ease-out]"
        >
          <Dialog.Title className="sr-only">Navigation</Dialog.Title>
          <NavPanel onNavigate={() => setOpen(false)} />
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
