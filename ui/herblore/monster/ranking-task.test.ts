import { describe, expect, it } from "vitest";
import { RankingCache, startRankingTask, type RankBatch, type RankingTask } from "./ranking-task";

interface Entry {
  name: string;
  xpPerKill: number;
}

/** A ranking source over a fixed table, recording each batch it was asked for. */
function source(table: Entry[]) {
  const calls: [number, number][] = [];
  const rank: RankBatch<Entry> = (offset, count) => {
    calls.push([offset, count]);
    return { total: table.length, entries: table.slice(offset, offset + count) };
  };
  return { rank, calls };
}

/** A pause the test releases by hand, so it can look at the task between batches. */
function manualPause() {
  const waiting: (() => void)[] = [];
  return {
    pause: () => new Promise<void>((resolve) => waiting.push(resolve)),
    get pending() {
      return waiting.length;
    },
    async release() {
      waiting.shift()!();
      // Let the batch after the pause run.
      await new Promise((resolve) => setTimeout(resolve, 0));
    },
  };
}

const tableOf = (n: number): Entry[] => Array.from({ length: n }, (_, i) => ({ name: `m${i}`, xpPerKill: i % 7 }));

describe("ranking task", () => {
  it("ranks in batches of 25, giving the event loop back before each one", async () => {
    const table = tableOf(60);
    const { rank, calls } = source(table);
    const gate = manualPause();
    const task = startRankingTask(rank, gate.pause);
    const running = task.state();
    expect(calls).toEqual([]);
    expect(running.status).toBe("running");

    for (const expected of [
      [[0, 25]],
      [
        [0, 25],
        [25, 25],
      ],
      [
        [0, 25],
        [25, 25],
        [50, 25],
      ],
    ]) {
      expect(gate.pending).toBe(1);
      await gate.release();
      expect(calls).toEqual(expected);
    }
    const entries = await task.promise;
    expect(gate.pending).toBe(0);
    expect(task.state()).toEqual({ status: "finished", entries });
    // Highest first; equal XP per kill in table order.
    const expected = [...table].sort((a, b) => b.xpPerKill - a.xpPerKill || table.indexOf(a) - table.indexOf(b));
    expect(entries).toEqual(expected);
    expect(entries.slice(0, 3).map((e) => e.name)).toEqual(["m6", "m13", "m20"]);
  });

  it("keeps one state snapshot while running and tells subscribers when it ends", async () => {
    const task = startRankingTask(source(tableOf(30)).rank);
    const first = task.state();
    let told = 0;
    const stop = task.subscribe(() => told++);
    expect(task.state()).toBe(first);
    await task.promise;
    await Promise.resolve();
    expect(told).toBe(1);
    expect(task.state().status).toBe("finished");
    stop();
  });

  it("records a failed batch as the task's reason", async () => {
    let batches = 0;
    const task = startRankingTask<Entry>(() => {
      if (++batches === 2) throw new Error("core refused the settings");
      return { total: 100, entries: tableOf(25) };
    });
    await expect(task.promise).rejects.toThrow("core refused the settings");
    await Promise.resolve();
    expect(task.state()).toEqual({ status: "failed", reason: "core refused the settings" });
    expect(batches).toBe(2);
  });
});

describe("ranking cache", () => {
  const fakeTask = (): RankingTask<Entry> => startRankingTask(source([]).rank, () => new Promise(() => undefined));

  it("holds 24 keys together and empties wholesale on the 25th", () => {
    const cache = new RankingCache<Entry>();
    let started = 0;
    const start = () => (started++, fakeTask());
    const tasks = Array.from({ length: 24 }, (_, i) => cache.get(`key${i}`, start));
    expect(cache.size).toBe(24);
    // Every one of the 24 is still there: asking again starts nothing.
    tasks.forEach((task, i) => expect(cache.get(`key${i}`, start)).toBe(task));
    expect(started).toBe(24);

    const newcomer = cache.get("key24", start);
    expect(cache.size).toBe(1);
    expect(cache.peek("key24")).toBe(newcomer);
    for (let i = 0; i < 24; i++) expect(cache.peek(`key${i}`)).toBeUndefined();
    // An earlier key is ranked again from scratch.
    expect(cache.get("key0", start)).not.toBe(tasks[0]);
    expect(started).toBe(26);
  });
});
