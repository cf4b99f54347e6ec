import { Moon, Sun } from "lucide-react";
import { Button } from "../ui/button";
import { Hint } from "../ui/tooltip";
import { nextTheme, useTheme } from "./ThemeProvider";

export function ThemeToggle() {
  const { resolvedTheme, setTheme } = useTheme();
  return (
    <Hint label="Toggle dark mode (D)">
      <Button
        variant="ghost"
        size="icon"
        aria-label="Toggle dark mode"
        onClick={() => setTheme(nextTheme(resolvedTheme))}
      >
        <Sun className="dark-only" aria-hidden />
        <Moon className="light-only" aria-hidden />
      </Button>
    </Hint>
  );
}
