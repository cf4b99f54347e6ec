import { useEffect } from "react";
import { toastLibrary } from "../toast";
import { runUpdateFlow, type UpdateHost, type UpdateNotices } from "./update-flow";

const notices: UpdateNotices = {
  async ready(version, restart) {
    const { toast } = await toastLibrary();
    toast(`Update ${version} is ready`, {
      duration: Infinity,
      action: { label: "Restart to update", onClick: restart },
    });
  },
  async installing() {
    const { toast } = await toastLibrary();
    return toast.loading("Installing update");
  },
  failed(id) {
    void toastLibrary().then(({ toast }) => toast.error("Installing the update failed", { id }));
  },
};

let started = false;

/** Checks for a newer release once per launch, inside the desktop program only. */
export function DesktopUpdateChecker() {
  useEffect(() => {
    const host = (globalThis as { __HARTHWICK__?: UpdateHost }).__HARTHWICK__;
    if (started || !host) return;
    started = true;
    void runUpdateFlow(host, notices);
  }, []);
  return null;
}
