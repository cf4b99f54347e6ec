import { Download, Heart } from "lucide-react";
import { Link } from "react-router";
import { CommandMenu } from "../command/CommandMenu";
import { SITE } from "../site";
import { ThemeToggle } from "../theme/ThemeToggle";
import { Button } from "../ui/button";
import { Brand } from "./Brand";
import { SidebarNav } from "./SidebarNav";

export function Header() {
  return (
    <header className="sticky top-0 z-40 flex h-14 items-center gap-1 border-b bg-background/80 px-2 backdrop-blur sm:gap-2 sm:px-4">
      <div className="flex items-center gap-1 md:hidden" data-testid="mobile-header">
        <SidebarNav mobile />
        <Brand size={24} />
      </div>
      <div className="ml-auto flex items-center gap-0.5 sm:gap-1">
        <Button asChild variant="ghost" size="sm">
          <a href={SITE.donationUrl} target="_blank" rel="noopener noreferrer" aria-label="Donate">
            <Heart aria-hidden />
            <span className="hidden sm:inline">Donate</span>
          </a>
        </Button>
        <Button asChild size="sm">
          <Link to="/download" aria-label="Download">
            <Download aria-hidden />
            <span className="hidden sm:inline">Download</span>
          </Link>
        </Button>
        <CommandMenu />
        <ThemeToggle />
      </div>
    </header>
  );
}
