import { describe, expect, it } from "vitest";
import { isSharedFragment, shareAddress, sharedTarget } from "./shared-link";

describe("share addresses", () => {
  it.each([
    ["/smithing/giants-foundry", "s=1.abc", "https://harthwick.app/smithing/giants-foundry#s=1.abc"],
    ["/woodcutting/logs-to-level", "#s=1.x", "https://harthwick.app/woodcutting/logs-to-level#s=1.x"],
  ])("puts %s and %s on the site's address", (path, fragment, address) => {
    expect(shareAddress(path, fragment, "https://harthwick.app")).toBe(address);
  });

  it.each([
    ["#s=1.abc", true],
    ["s=1.abc", true],
    ["#section-2", false],
    ["", false],
  ])("counts %j as a shared fragment: %s", (hash, shared) => {
    expect(isSharedFragment(hash)).toBe(shared);
  });

  it.each([
    ["https://harthwick.app/smithing/giants-foundry#s=1.abc", "/smithing/giants-foundry#s=1.abc"],
    ["  http://127.0.0.1:4173/herblore/monster-xp#s=1.q  ", "/herblore/monster-xp#s=1.q"],
    ["#s=1.abc", "/woodcutting/logs-to-level#s=1.abc"],
    ["https://harthwick.app/smithing/giants-foundry", null],
    ["https://harthwick.app/smithing/giants-foundry#top", null],
    ["http://[bad", null],
  ])("opens %j in the program at %j", (text, target) => {
    expect(sharedTarget(text, "harthwick://localhost/woodcutting/logs-to-level")).toBe(target);
  });
});
