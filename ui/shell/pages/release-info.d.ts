declare module "virtual:release-info" {
  const release: {
    version: string | null;
    releasedAt: string | null;
    windows: boolean;
    macos: boolean;
    linux: boolean;
  };
  export default release;
}
