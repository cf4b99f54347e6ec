import { ThemeProvider } from "../shell/theme/ThemeProvider";
import { TooltipProvider } from "../shell/ui/tooltip";
import { AppRoutes } from "./routes";

/** Everything inside the router: theme scope, tooltips and the routes. */
export function App() {
  return (
    <ThemeProvider>
      <TooltipProvider delayDuration={300}>
        <AppRoutes />
      </TooltipProvider>
    </ThemeProvider>
  );
}
