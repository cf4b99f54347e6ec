import { Link } from "react-router";
import { cn } from "../cn";
import { SITE } from "../site";

/** The crest and the name, linking home. */
export function Brand({ size, className, onNavigate }: { size: number; className?: string; onNavigate?: () => void }) {
  return (
    <Link to="/" onClick={onNavigate} className={cn("flex items-center gap-2 font-semibold", className)}>
      <img src="/brand/crest.svg" alt="" width={size} height={size} className="shrink-0" />
      <span>{SITE.name}</span>
    </Link>
  );
}
