import { Menu } from "lucide-react";
import { lazy, Suspense, useRef, useState } from "react";
import { Link } from "react-router";
import { clsx } from "clsx";
import { useCurrentPath } from "../path";
import { usePrefetchWhenIdle } from "../prefetch";
import { SECTIONS } from "../../app/registry";
import { Button } from "../ui/button";
import { Brand } from "./Brand";

function NavPanel({ onNavigate }: { onNavigate?: () => void }) {
  const path = useCurrentPath();
  return (
    <nav aria-label="Tools" className="flex flex-col gap-5 p-4">
      <Brand size={36} onNavigate={onNavigate} />
      {SECTIONS.map((section) => (
        <div key={section.id} className="flex flex-col gap-1.5">
          <h2 className="flex items-center gap-1.5 px-2 text-[11px] font-semibold tracking-widest text-muted-foreground uppercase">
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
                    className={clsx(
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

const loadDrawer = () => import("./NavDrawer");
const NavDrawer = lazy(loadDrawer);

/** The navigation panel: inline, or (mobile) a menu button opening it in a drawer. */
export function SidebarNav({ mobile = false }: { mobile?: boolean }) {
  const [open, setOpen] = useState(false);
  const button = useRef<HTMLButtonElement>(null);
  usePrefetchWhenIdle(loadDrawer, mobile);
  if (!mobile) return <NavPanel />;
  return (
    <>
      <Button
        ref={button}
        variant="ghost"
        size="icon"
        aria-label="Open menu"
        aria-haspopup="dialog"
        aria-expanded={open}
        onClick={() => setOpen(true)}
      >
        <Menu aria-hidden />
      </Button>
      {open && (
        <Suspense fallback={null}>
          <NavDrawer
            close={() => setOpen(false)}
            returnFocusTo={button}
            panel={<NavPanel onNavigate={() => setOpen(false)} />}
          />
        </Suspense>
      )}
    </>
  );
}
