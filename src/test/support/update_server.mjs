// A loopback HTTPS server for the updater's tests. Answers each path from a JSON
// table {"/path": {"status": 200, "file": "…"} | {"status": 204} | {"body": "…"}},
// re-read on every request so a test can change it. Prints its port, then serves.
// Each request is logged as a line "path<TAB>accept<TAB>user-agent".
// Usage: node update_server.mjs KEY CERT ROUTES_JSON LOG
import { appendFileSync, readFileSync } from "node:fs";
import { createServer } from "node:https";

const [key, cert, routes, log] = process.argv.slice(2);
const server = createServer({ key: readFileSync(key), cert: readFileSync(cert) }, (req, res) => {
  appendFileSync(log, `${req.url}\t${req.headers.accept ?? ""}\t${req.headers["user-agent"] ?? ""}\n`);
  const route = JSON.parse(readFileSync(routes, "utf8"))[req.url];
  if (!route) return res.writeHead(404).end();
  const body = route.file ? readFileSync(route.file) : Buffer.from(route.body ?? "");
  res.writeHead(route.status ?? 200, route.status === 204 ? {} : { "content-length": body.length });
  res.end(route.status === 204 ? undefined : body);
});
server.listen(0, "127.0.0.1", () => console.log(server.address().port));
