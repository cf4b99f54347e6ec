// Test support: the Herblore settings holder with the Bank XP bank result under
// it, as the page mounts them, and the latest of each for a test to read.
import { useSharedSetup, type SharedSetupControl } from "../../shell/settings/shared-setup";
import { act, mount } from "../../shell/testing/mount";
import { BankProvider, useBank, type Bank } from "../BankProvider";
import { HerbloreFigureSettingsProvider } from "../figure-settings";
import { HerbloreSettingsProvider, useHerbloreSettings, type HerbloreSettings } from "../HerbloreSettingsProvider";

export function mountBankHarness() {
  const seen: { settings?: HerbloreSettings; shared?: SharedSetupControl | null; bank?: Bank } = {};
  function Probe() {
    seen.settings = useHerbloreSettings();
    seen.shared = useSharedSetup();
    seen.bank = useBank();
    return null;
  }
  const mounted = mount(
    <HerbloreSettingsProvider>
      <HerbloreFigureSettingsProvider>
        <BankProvider>
          <Probe />
        </BankProvider>
      </HerbloreFigureSettingsProvider>
    </HerbloreSettingsProvider>,
  );
  return {
    get state() {
      return seen.settings!.state;
    },
    /** The shared setup on show, or null. */
    get control() {
      return seen.shared!;
    },
    get bank() {
      return seen.bank!.result;
    },
    act: (change: (actions: HerbloreSettings["actions"]) => void) => act(() => change(seen.settings!.actions)),
    control_: (change: (control: SharedSetupControl) => void) => act(() => change(seen.shared!)),
    unmount: mounted.unmount,
  };
}
