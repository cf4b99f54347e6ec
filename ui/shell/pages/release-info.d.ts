declare module "virtual:release-info" {
  const release: {
    version: string | null;
    releasedAt: string | null;
    windows: boolean;
    macos: boolean;
    linux: boolean;
  };
  export default release;
  /** The program's version, which names the installers. */
  export const programVersion: string;
}
