import type { ReactNode } from "react";

/** The centred column every tool page sits in, with the skill header as its first block. */
export function SkillColumn({ children }: { children: ReactNode }) {
  return <div className="mx-auto flex w-full max-w-[72rem] flex-col gap-6 px-4 py-6">{children}</div>;
}
