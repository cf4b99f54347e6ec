import { describe, expect, it, vi } from "vitest";
import { runUpdateFlow, type UpdateHost, type UpdateNotices } from "./update-flow";

const HANDLE = { rid: 1, currentVersion: "0.1.5", version: "0.1.6-beta.1", date: null, body: "", rawJson: {} };

/** A host answering each command from a table; a thrown value or an Error fails the call. */
function fakeHost(answers: Record<string, unknown>) {
  const calls: string[] = [];
  const host: UpdateHost = {
    invoke: vi.fn(async (command: string) => {
      calls.push(command);
      const answer = answers[command];
      if (answer instanceof Error) throw answer;
      return answer;
    }),
    channel: () => ({ __channel: 1 }),
  };
  return { host, calls };
}

function fakeNotices() {
  const shown: string[] = [];
  let restart: (() => void) | null = null;
  const notices: UpdateNotices = {
    ready(version, onRestart) {
      shown.push(`ready ${version}`);
      restart = onRestart;
    },
    async installing() {
      shown.push("installing");
      return 7;
    },
    failed(id) {
      shown.push(`failed ${id}`);
    },
  };
  return { notices, shown, press: () => restart?.() };
}

describe("desktop update flow", () => {
  it("checks, downloads at once, offers a restart, then installs and restarts", async () => {
    const { host, calls } = fakeHost({ "plugin:updater|check": HANDLE, "plugin:updater|download": 2 });
    const { notices, shown, press } = fakeNotices();
    const log = vi.fn();
    await runUpdateFlow(host, notices, log);
    expect(calls).toEqual(["plugin:updater|check", "plugin:updater|download"]);
    expect(host.invoke).toHaveBeenCalledWith("plugin:updater|download", { onEvent: { __channel: 1 }, rid: 1 });
    expect(shown).toEqual(["ready 0.1.6-beta.1"]);

    press();
    await vi.waitFor(() => expect(calls).toContain("plugin:process|restart"));
    expect(host.invoke).toHaveBeenCalledWith("plugin:updater|install", { updateRid: 1, bytesRid: 2 });
    expect(shown).toEqual(["ready 0.1.6-beta.1", "installing"]);
    expect(log).not.toHaveBeenCalled();
  });

  it("stays silent but for the console when there is nothing or the check or download fails", async () => {
    const cases: [string, Record<string, unknown>, string | null][] = [
      ["no update", { "plugin:updater|check": null }, null],
      ["check fails", { "plugin:updater|check": new Error("offline") }, "Desktop update check failed"],
      [
        "bad signature",
        { "plugin:updater|check": HANDLE, "plugin:updater|download": new Error("bad signature") },
        "Desktop update check failed",
      ],
    ];
    for (const [name, answers, logged] of cases) {
      const { host } = fakeHost(answers);
      const { notices, shown } = fakeNotices();
      const log = vi.fn();
      await runUpdateFlow(host, notices, log);
      expect(shown, name).toEqual([]);
      if (logged) expect(log, name).toHaveBeenCalledWith(logged, expect.any(Error));
      else expect(log, name).not.toHaveBeenCalled();
    }
  });

  it("turns the installing notice into the error notice when the install fails", async () => {
    const { host, calls } = fakeHost({
      "plugin:updater|check": HANDLE,
      "plugin:updater|download": 2,
      "plugin:updater|install": new Error("read-only file system"),
    });
    const { notices, shown, press } = fakeNotices();
    const log = vi.fn();
    await runUpdateFlow(host, notices, log);
    press();
    await vi.waitFor(() => expect(shown).toContain("failed 7"));
    expect(log).toHaveBeenCalledWith("Installing the update failed", expect.any(Error));
    expect(calls).not.toContain("plugin:process|restart");
  });
});
