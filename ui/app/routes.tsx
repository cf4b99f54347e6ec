// The route table: home, download, each skill's area (its layout and tool
// pages, loaded on demand), and the not-found page for anything else.
import { Route, Routes, useLocation } from "react-router";
import { Frame } from "../shell/frame/Frame";
import { DownloadPage } from "../shell/pages/DownloadPage";
import { HomePage } from "../shell/pages/HomePage";
import { NotFoundPage } from "../shell/pages/NotFoundPage";
import { routerPathname } from "../shell/path";
import { SECTIONS, TOOLS } from "./registry";
import { SkillAreaRoutes } from "./SkillAreaRoutes";

/**
 * The router sees the address the way the desktop host reads it (decoded, empty
 * segments dropped), so an address that is served a page also draws that page.
 * Routes are case-sensitive, as the files behind them are. Below here every
 * navigation reads as a "pop", so nothing below may depend on its kind.
 */
export function AppRoutes() {
  const location = useLocation();
  return (
    <Routes location={{ ...location, pathname: routerPathname(location.pathname) }}>
      <Route element={<Frame />}>
        <Route index element={<HomePage />} />
        <Route caseSensitive path="download" element={<DownloadPage />} />
        {SECTIONS.map((area) => (
          <Route key={area.id} caseSensitive path={`${area.id}/*`} element={<SkillAreaRoutes id={area.id} />} />
        ))}
        <Route path="*" element={<NotFoundPage />} />
      </Route>
    </Routes>
  );
}

/** Every pre-rendered page: its route and the file it is written to under out/ (the two not-found files are identical). */
export const PAGES: readonly { path: string; file: string }[] = [
  { path: "/", file: "index.html" },
  { path: "/download", file: "download.html" },
  ...TOOLS.map((tool) => ({ path: tool.href, file: `${tool.href.slice(1)}.html` })),
  { path: "/404", file: "404.html" },
  { path: "/404", file: "_not-found.html" },
];
