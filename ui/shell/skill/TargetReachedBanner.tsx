import { PartyPopper } from "lucide-react";
import { Banner } from "../ui/banner";

/** Shown while the current level already meets the target; the per-hour figures stay. */
export function TargetReachedBanner({ currentLevel, targetLevel }: { currentLevel: number; targetLevel: number }) {
  return (
    <Banner icon={PartyPopper}>
      You&apos;re already there: level {currentLevel} meets a target of {targetLevel}. The per-hour columns still apply;
      raise the target in Settings → Levels &amp; target to plan a push.
    </Banner>
  );
}
