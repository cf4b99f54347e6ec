import { ScrollToTop } from "../shell/frame/ScrollToTop";
import { ThemeProvider } from "../shell/theme/ThemeProvider";
import { DesktopUpdateChecker } from "../shell/update/DesktopUpdateChecker";
import { ServiceWorkerRegister } from "../shell/web/ServiceWorkerRegister";
import { AppRoutes } from "./routes";

/** Everything inside the router: theme scope and the routes. */
export function App() {
  return (
    <ThemeProvider>
      {/* Outside the routes: they see every navigation as a "pop" (see AppRoutes). */}
      <ScrollToTop />
      <AppRoutes />
      <ServiceWorkerRegister />
      <DesktopUpdateChecker />
    </ThemeProvider>
  );
}
