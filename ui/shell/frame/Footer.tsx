import { Mail } from "lucide-react";
import { SITE } from "../site";

export function Footer() {
  return (
    <footer className="border-t">
      <div className="mx-auto flex max-w-[72rem] flex-col items-center gap-2 px-4 py-8 text-center text-sm text-muted-foreground">
        <p>
          {`${SITE.name} is a free, ad-free toolbox built by a fellow ironman. Found a bug or have an idea for a new tool? I would love to hear from you.`}
        </p>
        <a href={`mailto:${SITE.contactEmail}`} className="inline-flex items-center gap-1.5 hover:text-foreground">
          <Mail className="size-4" aria-hidden />
          {SITE.contactEmail}
        </a>
      </div>
    </footer>
  );
}
