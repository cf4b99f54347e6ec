// A loopback HTTPS update server for the updater's tests and the window tests.
// Answers each path from a JSON table, re-read on every request so a test can change it:
//   {"/path": {"status": 200, "file": "…" | "body": "…",
//              "chunked": true,      (no Content-Length: the body goes out in chunks)
//              "location": "…",      (a Location header, for redirects)
//              "stall": true,        (headers and a few bytes, then nothing more)
//              "drip": {"bytes": 10, "every": 100, "length": 4096},
//                                    (`bytes` bytes every `every` ms until the client hangs up,
//                                     announcing `length` when given, else chunked)
//              "delay": 500}}        (milliseconds before answering)
// Unknown paths get 404. Each request is logged as a line "path<TAB>accept<TAB>user-agent".
// Prints its port, then serves until it is ended.
// Usage: node update_server.mjs KEY CERT ROUTES_JSON LOG [PORT]
import { appendFileSync, readFileSync } from "node:fs";
import { createServer } from "node:https";

const [key, cert, routes, log, port = "0"] = process.argv.slice(2);

function answer(route, res) {
  const status = route.status ?? 200;
  const body = route.file ? readFileSync(route.file) : Buffer.from(route.body ?? "");
  const headers = route.location ? { location: route.location } : {};
  if (status === 204) return res.writeHead(204, headers).end();
  if (route.stall) {
    res.writeHead(status, { ...headers, "content-length": body.length + 1000 });
    res.write(body.subarray(0, 10));
    return; // the rest never comes; the socket closes when the client gives up
  }
  if (route.drip) {
    const { bytes, every, length } = route.drip;
    res.writeHead(status, length === undefined ? headers : { ...headers, "content-length": length });
    const timer = setInterval(() => res.write(Buffer.alloc(bytes, "x")), every);
    res.on("close", () => clearInterval(timer));
    return;
  }
  if (route.chunked) {
    res.writeHead(status, headers);
    const chunk = 1024;
    for (let at = 0; at < body.length; at += chunk) res.write(body.subarray(at, at + chunk));
    return res.end();
  }
  res.writeHead(status, { ...headers, "content-length": body.length });
  res.end(body);
}

const server = createServer({ key: readFileSync(key), cert: readFileSync(cert) }, (req, res) => {
  appendFileSync(log, `${req.url}\t${req.headers.accept ?? ""}\t${req.headers["user-agent"] ?? ""}\n`);
  const route = JSON.parse(readFileSync(routes, "utf8"))[req.url];
  if (!route) return res.writeHead(404).end();
  if (route.delay) setTimeout(() => answer(route, res), route.delay);
  else answer(route, res);
});
server.listen(Number(port), "127.0.0.1", () => console.log(server.address().port));
