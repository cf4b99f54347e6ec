// The route table: home, download, every registry tool (through its skill's
// layout and page map), and the not-found page for anything else.
import { Route, Routes } from "react-router";
import { FLETCHING_ROUTES } from "../fletching/routes";
import { HERBLORE_ROUTES } from "../herblore/routes";
import { Frame } from "../shell/frame/Frame";
import { DownloadPage } from "../shell/pages/DownloadPage";
import { HomePage } from "../shell/pages/HomePage";
import { NotFoundPage } from "../shell/pages/NotFoundPage";
import { SECTIONS } from "../shell/registry";
import type { SkillRoutes } from "../shell/skill/types";
import { SMITHING_ROUTES } from "../smithing/routes";
import { WOODCUTTING_ROUTES } from "../woodcutting/routes";

export const SKILL_ROUTES: readonly SkillRoutes[] = [HERBLORE_ROUTES, SMITHING_ROUTES, FLETCHING_ROUTES, WOODCUTTING_ROUTES];

function skillRoute(skill: SkillRoutes) {
  const section = SECTIONS.find((s) => s.id === skill.id);
  if (!section) throw new Error(`No registry section "${skill.id}"`);
  return (
    <Route key={skill.id} path={skill.id} element={<skill.Layout />}>
      {section.tools.map((tool) => {
        const Page = skill.pages[tool.slug];
        if (!Page) throw new Error(`No page for the registry tool ${tool.href}`);
        return <Route key={tool.slug} path={tool.slug} element={<Page />} />;
      })}
      <Route index element={<NotFoundPage />} />
      <Route path="*" element={<NotFoundPage />} />
    </Route>
  );
}

export function AppRoutes() {
  return (
    <Routes>
      <Route element={<Frame />}>
        <Route index element={<HomePage />} />
        <Route path="download" element={<DownloadPage />} />
        {SKILL_ROUTES.map(skillRoute)}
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
