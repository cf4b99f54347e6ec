// A small static server for out/ on 127.0.0.1: clean URLs map to .html files,
// unknown paths get the not-found page. Usage: node scripts/serve.mjs DIR [PORT]
import { createReadStream, existsSync, statSync } from "node:fs";
import { createServer } from "node:http";
import { extname, join, normalize, resolve } from "node:path";

const root = resolve(process.argv[2] ?? "out");
const port = Number(process.argv[3] ?? process.env.PORT ?? 4173);
const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".mjs": "text/javascript",
  ".css": "text/css", ".json": "application/json", ".wasm": "application/wasm", ".svg": "image/svg+xml",
  ".png": "image/png", ".ico": "image/x-icon", ".woff2": "font/woff2", ".txt": "text/plain; charset=utf-8",
  ".webmanifest": "application/manifest+json", ".xml": "application/xml",
};

function isFile(path) {
  return existsSync(path) && statSync(path).isFile();
}

function resolvePath(urlPath) {
  let path;
  try {
    path = decodeURIComponent(urlPath.split(/[?#]/)[0]);
  } catch {
    return null;
  }
  const clean = normalize(path).replace(/^(\.\.[/\\])+/, "").replace(/\/+$/, "");
  const candidates = [join(root, clean), join(root, `${clean}.html`), join(root, clean, "index.html")];
  return candidates.find((c) => c.startsWith(root) && isFile(c)) ?? null;
}

const server = createServer((req, res) => {
  const found = resolvePath(req.url ?? "/");
  const file = found ?? join(root, "404.html");
  const status = found ? 200 : 404;
  if (!isFile(file)) {
    res.writeHead(404, { "content-type": "text/plain" }).end("not found");
    return;
  }
  res.writeHead(status, { "content-type": types[extname(file)] ?? "application/octet-stream" });
  createReadStream(file).pipe(res);
});

server.listen(port, "127.0.0.1", () => {
  console.log(`serving ${root} at http://127.0.0.1:${port}/ (Ctrl+C stops)`);
});
