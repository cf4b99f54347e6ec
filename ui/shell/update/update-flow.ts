// The desktop program's self-update, once per launch: ask the host for a newer
// release, download and verify it silently, then offer a restart. Failures before
// the offer go to the developer console only.

/** The host bridge as the program injects it into its pages. */
export interface UpdateHost {
  invoke(command: string, args?: Record<string, unknown>): Promise<unknown>;
  channel(onMessage: (message: unknown) => void): unknown;
}

/** The notices the flow shows. */
export interface UpdateNotices {
  /** "Update {version} is ready", until the person acts on it. */
  ready(version: string, restart: () => void): void;
  /** "Installing update"; returns what `failed` needs to turn it into the error notice. */
  installing(): Promise<string | number>;
  failed(installingId: string | number): void;
}

interface UpdateHandle {
  rid: number;
  version: string;
}

function isUpdateHandle(value: unknown): value is UpdateHandle {
  const handle = value as UpdateHandle | null;
  return typeof handle?.rid === "number" && typeof handle.version === "string";
}

export async function runUpdateFlow(host: UpdateHost, notices: UpdateNotices, log = console.error): Promise<void> {
  let handle: UpdateHandle;
  let bytesRid: unknown;
  try {
    const found = await host.invoke("plugin:updater|check");
    if (found === null) return;
    if (!isUpdateHandle(found)) throw new Error(`unexpected update handle: ${JSON.stringify(found)}`);
    handle = found;
    // Progress events are not shown.
    bytesRid = await host.invoke("plugin:updater|download", { onEvent: host.channel(() => {}), rid: handle.rid });
  } catch (error) {
    log("Desktop update check failed", error);
    return;
  }
  notices.ready(handle.version, () => void install(host, notices, handle.rid, bytesRid, log));
}

async function install(
  host: UpdateHost,
  notices: UpdateNotices,
  updateRid: number,
  bytesRid: unknown,
  log: typeof console.error,
) {
  const installing = await notices.installing();
  try {
    await host.invoke("plugin:updater|install", { updateRid, bytesRid });
    await host.invoke("plugin:process|restart");
  } catch (error) {
    log("Installing the update failed", error);
    notices.failed(installing);
  }
}
