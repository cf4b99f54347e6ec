import type { LucideIcon } from "lucide-react";
import type { ReactNode } from "react";

/** The narrow centred message layout shared by the not-found and error panels. */
export function CenteredPanel({
  icon: Icon,
  title,
  text,
  children,
}: {
  icon: LucideIcon;
  title: string;
  text: string;
  children: ReactNode;
}) {
  return (
    <div className="mx-auto flex max-w-[28rem] flex-col items-center gap-4 px-4 py-24 text-center">
      <Icon className="size-10 text-muted-foreground" aria-hidden />
      <h1 className="text-2xl font-semibold">{title}</h1>
      <p className="text-muted-foreground">{text}</p>
      <div className="flex flex-wrap justify-center gap-2">{children}</div>
    </div>
  );
}
