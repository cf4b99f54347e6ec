// The route table: home, download, each skill's area (its layout and tool
// pages, loaded on demand), and the not-found page for anything else.
import { Route, Routes } from "react-router";
import { Frame } from "../shell/frame/Frame";
import { DownloadPage } from "../shell/pages/DownloadPage";
import { HomePage } from "../shell/pages/HomePage";
import { NotFoundPage } from "../shell/pages/NotFoundPage";
import { SECTIONS } from "../shell/registry";
import { SKILL_AREAS } from "./skill-areas";
import { SkillAreaRoutes } from "./SkillAreaRoutes";

export function AppRoutes() {
  return (
    <Routes>
      <Route element={<Frame />}>
        <Route index element={<HomePage />} />
        <Route path="download" element={<DownloadPage />} />
        {SKILL_AREAS.map((area) => (
          <Route key={area.id} path={`${area.id}/*`} element={<SkillAreaRoutes id={area.id} />} />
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
  ...SECTIONS.flatMap((section) => section.tools.map((tool) => ({ path: tool.href, file: `${tool.href.slice(1)}.html` }))),
  { path: "/404", file: "404.html" },
  { path: "/404", file: "_not-found.html" },
];
