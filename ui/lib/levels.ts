// Level and XP bounds shared by every level and XP field.
export const MAX_LEVEL = 99;
export const XP_INPUT_MAX = 200_000_000;
