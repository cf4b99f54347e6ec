// CPU time a Chromium instance's renderers spent on their main threads, read
// from /proc. That is where scripts run and pages are hydrated; unlike
// wall-clock timings it grows only a little when the machine is busy.
import { readdirSync, readFileSync } from "node:fs";

const TICKS_PER_SECOND = 100;

function read(path: string): string | null {
  try {
    return readFileSync(path, "utf8");
  } catch {
    return null;
  }
}

/** utime + stime of one thread, in clock ticks, and its parent process id. */
function threadStat(path: string): { ppid: number; ticks: number } | null {
  const stat = read(path);
  if (!stat) return null;
  // Fields after the command name, which is in parentheses and may hold spaces.
  const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
  return { ppid: Number(fields[1]), ticks: Number(fields[11]) + Number(fields[12]) };
}

/** Milliseconds of main-thread CPU used so far by the renderers of the browser started with this profile. */
export function rendererMainThreadCpuMs(profile: string): number {
  const pids = readdirSync("/proc")
    .filter((name) => /^\d+$/.test(name))
    .map(Number);
  const parent = new Map<number, number>();
  for (const pid of pids) {
    const stat = threadStat(`/proc/${pid}/stat`);
    if (stat) parent.set(pid, stat.ppid);
  }
  const cmdline = (pid: number) => read(`/proc/${pid}/cmdline`) ?? "";
  const root = pids.find(
    (pid) => cmdline(pid).includes(`--user-data-dir=${profile}`) && !cmdline(pid).includes("--type="),
  );
  if (root === undefined) return Number.NaN;
  const inTree = (pid: number): boolean => {
    for (let p: number | undefined = pid; p !== undefined && p > 1; p = parent.get(p)) if (p === root) return true;
    return false;
  };
  const ticks = pids
    .filter((pid) => inTree(pid) && cmdline(pid).includes("--type=renderer"))
    .reduce((sum, pid) => sum + (threadStat(`/proc/${pid}/task/${pid}/stat`)?.ticks ?? 0), 0);
  return (ticks * 1000) / TICKS_PER_SECOND;
}
