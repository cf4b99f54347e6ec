import { ThemeProvider } from "../shell/theme/ThemeProvider";
import { AppRoutes } from "./routes";

/** Everything inside the router: theme scope and the routes. */
export function App() {
  return (
    <ThemeProvider>
      <AppRoutes />
    </ThemeProvider>
  );
}
