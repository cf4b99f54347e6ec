// Where the settings actions' dialogs are drawn: always mounted in the frame,
// drawing nothing (and loading nothing) until an action opens one.
import { lazy, Suspense } from "react";
import { useSettingsPanel } from "./actions";

const SettingsDialogs = lazy(() => import("./SettingsDialogs"));

export function SettingsPanels() {
  const shown = useSettingsPanel();
  if (!shown) return null;
  return (
    <Suspense fallback={null}>
      <SettingsDialogs shown={shown} />
    </Suspense>
  );
}
