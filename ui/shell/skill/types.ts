import type { ComponentType } from "react";

/**
 * What a skill folder hands to the route table: the layout that wraps all of
 * its tool pages (settings holder, column, header; it renders an <Outlet />)
 * and one page component per registry tool slug.
 */
export interface SkillRoutes {
  id: string;
  Layout: ComponentType;
  pages: Record<string, ComponentType>;
}
