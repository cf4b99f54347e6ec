import { herbloreTables } from "./herblore-data";

/** How gear, diaries and the patches of a run enter the seed yield, and the rule that combines them. */
export function YieldBonusesParagraph() {
  const { saveBonusPercent: bonus } = herbloreTables();
  const { medium, hard, elite } = bonus.kandarinDiary;
  return (
    <p>
      Gear and diaries raise the chance to save a harvest life as the OSRS Wiki's item and diary pages list them: the
      Farming cape adds {bonus.farmingCape}% and an Attas plant growing in the anima patch {bonus.attasPlant}% on every
      herb patch, the Kandarin Diary {medium}%, {hard}% or {elite}% at Catherby (medium, hard or elite; the tiers do not
      stack) and the hard Kourend &amp; Kebos Diary {bonus.kourendHardDiary}% at Hosidius and the Farming Guild. No
      public source states how the game combines them, so the calculator uses one rule: the bonuses that apply at a
      patch add up with the secateurs' {bonus.magicSecateurs}% into one whole-percent factor, applied to both ends of
      the herb's chance scale before rounding down. Your seed yield is the average over the patches in your run
      (Settings → Levels &amp; farming). Disease is not modelled: the figures assume no herb dies.
    </p>
  );
}
