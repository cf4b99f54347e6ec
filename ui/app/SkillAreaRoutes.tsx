import { use } from "react";
import { Route, Routes } from "react-router";
import { useCurrentPath } from "../shell/path";
import { NotFoundPage } from "../shell/pages/NotFoundPage";
import { findSection } from "./registry";
import { loadedSkillRoutes, prepareRoute } from "./skill-areas";

/**
 * One skill's pages inside its layout. Until the skill's chunk and core module
 * are in, it suspends (a navigation keeps showing the page it came from).
 */
export function SkillAreaRoutes({ id }: { id: string }) {
  const pending = prepareRoute(useCurrentPath());
  if (pending) use(pending);
  const skill = loadedSkillRoutes(id);
  const section = findSection(id);
  if (!skill || !section) throw new Error(`No pages for the skill "${id}"`);
  return (
    <Routes>
      <Route element={<skill.Layout />}>
        {section.tools.map((tool) => {
          const Page = skill.pages[tool.slug];
          if (!Page) throw new Error(`No page for the registry tool ${tool.href}`);
          return <Route key={tool.slug} caseSensitive path={tool.slug} element={<Page />} />;
        })}
        <Route index element={<NotFoundPage />} />
        <Route path="*" element={<NotFoundPage />} />
      </Route>
    </Routes>
  );
}
