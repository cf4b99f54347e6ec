// A small static server for out/ on 127.0.0.1 that behaves like the static web host
// the site is published on: it honours the export's _redirects (clean-URL rewrites,
// the www redirect) and _headers (cache rules, every matching rule applies); other
// clean URLs map to .html files; unknown paths get the not-found page. Usage: node scripts/serve.mjs DIR [PORT]
import { createReadStream, existsSync, readFileSync, statSync } from "node:fs";
import { createServer } from "node:http";
import { extname, join, normalize, resolve } from "node:path";
import { findRedirect, headersFor, parseHeaders, parseRedirects } from "./static-host-rules.mjs";

const root = resolve(process.argv[2] ?? "out");
const port = Number(process.argv[3] ?? process.env.PORT ?? 4173);
const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".mjs": "text/javascript",
  ".css": "text/css",
  ".json": "application/json",
  ".wasm": "application/wasm",
  ".svg": "image/svg+xml",
  ".png": "image/png",
  ".ico": "image/x-icon",
  ".woff2": "font/woff2",
  ".txt": "text/plain; charset=utf-8",
  ".webmanifest": "application/manifest+json",
  ".xml": "application/xml",
};

function isFile(path) {
  return existsSync(path) && statSync(path).isFile();
}

// Read on every request, so a rebuilt out/ is served as it now is.
function rules(name, parse) {
  const file = join(root, name);
  return isFile(file) ? parse(readFileSync(file, "utf8")) : [];
}

function decodedPath(urlPath) {
  try {
    return decodeURIComponent(urlPath);
  } catch {
    return null;
  }
}

function resolvePath(path) {
  const clean = normalize(path)
    .replace(/^(\.\.[/\\])+/, "")
    .replace(/\/+$/, "");
  const candidates = [join(root, clean), join(root, `${clean}.html`), join(root, clean, "index.html")];
  return candidates.find((c) => c.startsWith(root) && isFile(c)) ?? null;
}

const server = createServer((req, res) => {
  // An absolute-form request line carries the whole address.
  const url = new URL(req.url ?? "/", `http://${req.headers.host ?? "127.0.0.1"}`);
  const path = decodedPath(url.pathname);
  const redirect = path === null ? null : findRedirect(rules("_redirects", parseRedirects), url.host, url.pathname);
  if (redirect && redirect.status >= 300 && redirect.status < 400) {
    res.writeHead(redirect.status, { location: redirect.location }).end();
    return;
  }
  const found = path === null ? null : resolvePath(redirect?.status === 200 ? redirect.location : path);
  const file = found ?? join(root, "404.html");
  if (!isFile(file)) {
    res.writeHead(404, { "content-type": "text/plain" }).end("not found");
    return;
  }
  let headers;
  try {
    headers = headersFor(rules("_headers", parseHeaders), url.pathname);
  } catch (error) {
    // Hosts would disagree about this path: show the fault instead of picking one reading.
    res.writeHead(500, { "content-type": "text/plain" }).end(String(error.message));
    return;
  }
  res.writeHead(found ? 200 : 404, {
    "content-type": types[extname(file)] ?? "application/octet-stream",
    ...headers,
  });
  createReadStream(file).pipe(res);
});

server.listen(port, "127.0.0.1", () => {
  console.log(`serving ${root} at http://127.0.0.1:${port}/ (Ctrl+C stops)`);
});
