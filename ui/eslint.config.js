// The pages' lint: TypeScript's recommended rules, the rules of hooks, and the
// folder boundaries (layers) below, checked by `make test`.
import js from "@eslint/js";
import reactHooks from "eslint-plugin-react-hooks";
import globals from "globals";
import { dirname, relative, resolve, sep } from "node:path";
import { fileURLToPath } from "node:url";
import tseslint from "typescript-eslint";

const uiRoot = dirname(fileURLToPath(import.meta.url));

/** The folders that hold one skill each: none may import another's. */
const SKILLS = ["herblore", "smithing", "woodcutting", "fletching"];
/** Parts several skills use (the axes of Woodcutting and Fletching): below the skills. */
const SKILL_PARTS = "skill-parts";

/** The first folder under ui/ a file lies in, or null outside ui/. */
function areaOf(file) {
  const path = relative(uiRoot, file);
  if (path.startsWith("..")) return null;
  return path.split(sep)[0];
}

/** Why `from` may not import `target` (a path under ui/), or null when it may. */
function refusal(from, target) {
  const to = areaOf(target);
  if (to === null || to === from) return null;
  const isSkill = (area) => SKILLS.includes(area);
  if (from === "lib") {
    if (to === "generated") return null;
    return "lib/ is the bridge to the core: it imports nothing else of the pages";
  }
  if (from === "shell") {
    if (isSkill(to) || to === SKILL_PARTS) return "the shell imports nothing from a skill's folder";
    if (to === "app" && relative(uiRoot, target).split(sep).join("/") !== "app/registry") {
      return "the shell reads only the tool registry from app/";
    }
    return null;
  }
  if (from === SKILL_PARTS) {
    if (isSkill(to) || to === "app") return "the skills' shared parts import no skill's folder";
    return null;
  }
  if (isSkill(from)) {
    if (isSkill(to)) return "a skill's folder imports no other skill's folder (shared parts go in skill-parts/)";
    if (to === "app") return "a skill's folder does not import the app's wiring";
  }
  return null;
}

const layers = {
  rules: {
    imports: {
      meta: { type: "problem", schema: [], messages: { refused: "{{source}}: {{why}}" } },
      create(context) {
        const from = areaOf(context.filename);
        const check = (node) => {
          const source = node?.source?.value;
          if (typeof source !== "string" || !source.startsWith(".")) return;
          const target = resolve(dirname(context.filename), source).replace(/\.(tsx?|jsx?)$/, "");
          const why = refusal(from, target);
          if (why) context.report({ node: node.source, messageId: "refused", data: { source, why } });
        };
        return {
          ImportDeclaration: check,
          ExportNamedDeclaration: check,
          ExportAllDeclaration: check,
          ImportExpression: check,
        };
      },
    },
  },
};

export default tseslint.config(
  { ignores: ["generated/**", "node_modules/**", "public/**"] },
  js.configs.recommended,
  tseslint.configs.recommended,
  reactHooks.configs.flat["recommended-latest"] ?? reactHooks.configs["recommended-latest"],
  {
    languageOptions: { globals: { ...globals.browser, ...globals.node } },
    plugins: { layers },
    rules: {
      "layers/imports": "error",
      "@typescript-eslint/no-unused-vars": ["error", { argsIgnorePattern: "^_", varsIgnorePattern: "^_" }],
      "react-hooks/exhaustive-deps": "error",
    },
  },
  {
    // Browser tests, benchmarks and build steps hold no React components: a "use…" there is no hook.
    files: ["e2e/**", "bench/**", "scripts/**"],
    rules: { "react-hooks/rules-of-hooks": "off" },
  },
);
