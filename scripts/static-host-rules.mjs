// The two plain-text rule files of static web hosts, read the way such a host reads
// them: "_redirects" (first match wins; status 200 serves another file under the
// same address, 301/302 redirect) and "_headers" (path patterns with indented
// "Name: value" lines; every matching pattern applies, and no two that set the
// same header may match one path).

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
      rules.push({ pattern: line.trim(), match: pattern(line.trim()), headers: [] });
      continue;
    }
    const colon = line.indexOf(":");
    if (colon > 0 && rules.length > 0) {
      rules.at(-1).headers.push([line.slice(0, colon).trim(), line.slice(colon + 1).trim()]);
    }
  }
  return rules;
}

/** Whether some path matches both patterns ("/a/*" and "/a/b" do; "/a/*" and "/b/*" do not). */
export function patternsOverlap(a, b) {
  const prefix = (text) => (text.includes("*") ? text.slice(0, text.indexOf("*")) : null);
  const [pa, pb] = [prefix(a), prefix(b)];
  if (pa === null && pb === null) return a === b;
  if (pa === null) return a.startsWith(pb);
  if (pb === null) return b.startsWith(pa);
  return pa.startsWith(pb) || pb.startsWith(pa);
}

/**
 * Pairs of rules that set the same header on some path. Hosts disagree on such
 * pairs (one takes the first rule, one the last, one joins both values), so a
 * rule file is only read the same way everywhere when there are none.
 */
export function headerConflicts(rules) {
  const conflicts = [];
  for (let i = 0; i < rules.length; i++) {
    for (let j = i + 1; j < rules.length; j++) {
      if (!patternsOverlap(rules[i].pattern, rules[j].pattern)) continue;
      const names = new Set(rules[i].headers.map(([name]) => name.toLowerCase()));
      for (const [name] of rules[j].headers) {
        if (names.has(name.toLowerCase())) {
          conflicts.push({ first: rules[i].pattern, second: rules[j].pattern, header: name });
        }
      }
    }
  }
  return conflicts;
}

/**
 * The headers for a path: every rule that matches applies, as on a host that
 * reads all matching rules. A header that two matching rules set has no single
 * meaning across hosts, so it is refused rather than guessed.
 */
export function headersFor(rules, path) {
  const headers = {};
  const setBy = {};
  for (const rule of rules) {
    if (rule.match(path) === null) continue;
    for (const [name, value] of rule.headers) {
      const key = name.toLowerCase();
      if (key in headers) {
        throw new Error(`_headers: "${setBy[key]}" and "${rule.pattern}" both set ${name} for ${path}`);
      }
      headers[key] = value;
      setBy[key] = rule.pattern;
    }
  }
  return headers;
}
