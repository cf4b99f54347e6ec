import { Outlet } from "react-router";
import { useCurrentPath } from "../path";
import { ThemeHotkey } from "../theme/ThemeHotkey";
import { DocumentHead } from "./DocumentHead";
import { Footer } from "./Footer";
import { Header } from "./Header";
import { PageErrorBoundary } from "./PageErrorBoundary";
import { SidebarNav } from "./SidebarNav";
import { Toasts } from "./Toasts";

/** Every page's frame: sidebar, header, page area, footer; then the hot key and toasts. */
export function Frame() {
  const path = useCurrentPath();
  return (
    <>
      <DocumentHead />
      <div className="flex min-h-svh">
        <aside className="hidden w-60 shrink-0 border-r md:block" data-testid="sidebar">
          <div className="sticky top-0 h-svh overflow-y-auto">
            <SidebarNav />
          </div>
        </aside>
        <div className="flex min-w-0 flex-1 flex-col">
          <Header />
          <main className="flex-1">
            <PageErrorBoundary resetKey={path}>
              <Outlet />
            </PageErrorBoundary>
          </main>
          <Footer />
        </div>
      </div>
      <ThemeHotkey />
      <Toasts />
    </>
  );
}
