// The two plain-text rule files of static web hosts, read the way such a host reads
// them: "_redirects" (first match wins; status 200 serves another file under the
// same address, 301/302 redirect) and "_headers" (path patterns with indented
// "Name: value" lines; for each header the first matching pattern wins).

/** "/assets/*" → a matcher returning the part matched by "*" (the splat), or null. */
function pattern(text) {
  const star = text.indexOf("*");
  if (star < 0) return (path) => (path === text ? "" : null);
  const prefix = text.slice(0, star);
  return (path) => (path.startsWith(prefix) ? path.slice(prefix.length) : null);
}

export function parseRedirects(text) {
  const rules = [];
  for (const line of text.split("\n")) {
    const fields = line.trim().split(/\s+/);
    if (fields.length < 2 || fields[0].startsWith("#")) continue;
    const [from, to, status = "301"] = fields;
    let host = null;
    let path = from;
    if (/^[a-z]+:\/\//i.test(from)) {
      const url = new URL(from.replace("*", "__splat__"));
      host = url.host;
      path = url.pathname.replace("__splat__", "*");
    }
    rules.push({ host, match: pattern(path), to, status: Number.parseInt(status, 10) });
  }
  return rules;
}

/** The first rule for this host and path: { status, location } with the splat filled in, or null. */
export function findRedirect(rules, host, path) {
  for (const rule of rules) {
    if (rule.host !== null && rule.host !== host) continue;
    const splat = rule.match(path);
    if (splat !== null) return { status: rule.status, location: rule.to.replace(":splat", splat) };
  }
  return null;
}

export function parseHeaders(text) {
  const rules = [];
  for (const line of text.split("\n")) {
    if (!line.trim() || line.trim().startsWith("#")) continue;
    if (!/^\s/.test(line)) {
      rules.push({ match: pattern(line.trim()), headers: [] });
      continue;
    }
    const colon = line.indexOf(":");
    if (colon > 0 && rules.length > 0) {
      rules.at(-1).headers.push([line.slice(0, colon).trim(), line.slice(colon + 1).trim()]);
    }
  }
  return rules;
}

/** The headers for a path: each name from the first rule that matches and sets it. */
export function headersFor(rules, path) {
  const headers = {};
  for (const rule of rules) {
    if (rule.match(path) === null) continue;
    for (const [name, value] of rule.headers) {
      const key = name.toLowerCase();
      if (!(key in headers)) headers[key] = value;
    }
  }
  return headers;
}
