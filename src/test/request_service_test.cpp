/*
 * Follows a request from its URL to the bytes and content type that come back. The path is taken
 * from the URL and decoded, turned into a bundle key, and looked up; a path that matches nothing
 * is answered with the home page and status 200. The path and key steps are also tested alone, so
 * a failure in the long URL table can be traced to one of them. The last test removes the home
 * page too, the one case here that ends in a 500.
 */
#include "serve/request_service.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bundle/bundles.hpp"

namespace harthwick::serve {
namespace {

using bundle::fixtureBundle;

std::string text(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

// Reads the expected bytes straight from the bundle, so the tables name keys and not contents. A
// missing key records a failure and yields an empty string, and the test goes on with its other
// rows.
std::string fixtureFile(const std::string& key) {
  auto bytes = bundle::lookup(fixtureBundle(), key);
  EXPECT_TRUE(bytes) << key;
  return bytes ? text(*bytes) : "";
}

struct Case {
  std::string url;
  std::string servedKey;  // the file whose bytes come back
  std::string contentType;
};

TEST(RequestService, ResolvesUrlsToBundleFiles) {
  const std::string o(kAppOrigin);
  // The rows show the order of the search: the key itself, then with ".html", then "/index.html"
  // below it, then the home page. So "/docs" ends at "/docs/index.html", while "/missing.png" ends
  // at the home page and takes that page's type, not image/png.
  const std::vector<Case> cases = {
      {o + "/", "/index.html", "text/html"},
      {o, "/index.html", "text/html"},
      {o + "/herblore/bank-xp", "/herblore/bank-xp.html", "text/html"},
      {o + "/herblore/bank-xp/", "/herblore/bank-xp.html", "text/html"},
      {o + "/herblore/bank-xp.html", "/herblore/bank-xp.html", "text/html"},
      // the page payload, with the cache-busting query client-side navigation adds
      {o + "/herblore/bank-xp.txt?_rsc=1x2y3", "/herblore/bank-xp.txt", "text/plain"},
      {o + "/herblore/bank-xp/__next._full.txt?_rsc=abc#top", "/herblore/bank-xp/__next._full.txt", "text/plain"},
      {o + "/herblore/no-such-tool", "/index.html", "text/html"},
      {o + "/missing.png", "/index.html", "text/html"},
      {o + "/%68erblore/bank-xp", "/herblore/bank-xp.html", "text/html"},  // encoded "h"
      {o + "/caf%C3%A9", "/café.html", "text/html"},
      {o + "/docs", "/docs/index.html", "text/html"},
      {o + "/manifest.webmanifest", "/manifest.webmanifest", "text/html"},
      {o + "/herblore/../index.html", "/index.html", "text/html"},  // ".." never matches: home page
      {o + "/woodcutting/..%2Fherblore/bank-xp", "/index.html", "text/html"},
      {o + "/herblore\\bank-xp", "/herblore/bank-xp.html", "text/html"},  // "\" separates segments
      {o + "/herblore%5Cbank-xp.txt", "/herblore/bank-xp.txt", "text/plain"},
      {o + "//herblore/./bank-xp", "/herblore/bank-xp.html", "text/html"},
      {o + "//", "/index.html", "text/html"},
      {o + "/herblore/bank-xp%zz", "/index.html", "text/html"},              // invalid escape kept as text
      {o + "/%FF%FE", "/index.html", "text/html"},                           // invalid UTF-8
      {"https://example.com/herblore/bank-xp", "/index.html", "text/html"},  // another origin
      {o + ".example.com/herblore/bank-xp", "/index.html", "text/html"},
      {o + "/brand/crest.svg", "/brand/crest.svg", "image/svg+xml"},  // never sniffed, though XML
      {o + "/sitemap.xml", "/sitemap.xml", "text/xml"},
      {o + "/icons/icon-4.png", "/icons/icon-4.png", "image/png"},
      {o + "/favicon.ico", "/favicon.ico", "image/vnd.microsoft.icon"},
      {o + "/fonts/face.woff2", "/fonts/face.woff2", "application/font-woff"},
      {o + "/app/main.js", "/app/main.js", "text/javascript"},
      {o + "/app/style.css", "/app/style.css", "text/css"},
      {o + "/app/data.json", "/app/data.json", "application/json"},
      {o + "/app/calc.wasm", "/app/calc.wasm", "application/wasm"},
      {o + "/notes.txt", "/notes.txt", "text/plain"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    const Response response = serveRequest(fixtureBundle(), kAppOrigin, c.url);
    // Unknown pages also answer 200, because the home page stands in for them.
    EXPECT_EQ(response.status, 200);
    EXPECT_EQ(response.contentType, c.contentType);
    EXPECT_EQ(text(response.body), fixtureFile(c.servedKey));
  }
}

TEST(RequestService, BuildsKeysFromRequestPaths) {
  // Both slashes separate, and empty and "." segments are dropped: "a//b/./c/" splits into a, "",
  // b, ., c, "" and becomes "/a/b/c". A ".." is kept as an ordinary segment and never resolved, so
  // "/a/../b" can only match a key spelled that way.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"index.html", "/index.html"},
      {"herblore/bank-xp", "/herblore/bank-xp"},
      {"a//b/./c/", "/a/b/c"},
      {"a\\b\\\\c", "/a/b/c"},
      {"a/../b", "/a/../b"},
      {"", "/"},
      {".", "/"},
  };
  for (const auto& [path, key] : cases) EXPECT_EQ(bundleKey(path), key) << path;
}

TEST(RequestService, TakesTheRequestPathFromTheUrl) {
  const std::string o(kAppOrigin);
  // The leading slash goes, then one trailing slash: "//" leaves an empty path, while a bare "/"
  // or another origin gives "index.html". Escapes are decoded once, and an incomplete one such as
  // "%4" stays as text. Bytes that are not valid UTF-8 become U+FFFD: the cut-off E2 82 gives one,
  // but C0 AF gives two, since C0 can never begin a sequence. The zero byte in "%00x" needs the
  // explicit length 2.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {o + "/", "index.html"},
      {o + "/?x=1", "index.html"},
      {o + "#frag", "index.html"},
      {o + "/herblore/bank-xp/", "herblore/bank-xp"},
      {o + "/herblore/bank-xp//", "herblore/bank-xp/"},  // only one trailing "/" goes
      {o + "//", ""},
      {o + "/a%20b", "a b"},
      {o + "/%", "%"},
      {o + "/%4", "%4"},
      {o + "/%C3%A9", "\xC3\xA9"},
      {o + "/%C3", "\xEF\xBF\xBD"},
      {o + "/%E2%82", "\xEF\xBF\xBD"},                             // a truncated sequence is one replacement
      {o + "/%C0%AF", "\xEF\xBF\xBD\xEF\xBF\xBD"},                 // overlong form
      {o + "/%ED%A0%80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},  // surrogate
      {o + "/%F0%9F%98%80", "\xF0\x9F\x98\x80"},
      {o + "/%00x", std::string("\0x", 2)},
      {"other://host/herblore", "index.html"},
  };
  for (const auto& [url, path] : cases) EXPECT_EQ(requestPath(kAppOrigin, url), path) << url;
}

// serveRequest takes no method, so a caller cannot get different answers for GET and POST. Two
// equal calls must also agree.
TEST(RequestService, AnswersEveryMethodAlikeWithoutStateBetweenCalls) {
  const std::string url = std::string(kAppOrigin) + "/herblore/bank-xp";
  const Response first = serveRequest(fixtureBundle(), kAppOrigin, url);
  const Response second = serveRequest(fixtureBundle(), kAppOrigin, url);
  EXPECT_EQ(first.body, second.body);
  EXPECT_EQ(first.contentType, second.contentType);
}

// A value that does not decompress counts as absent; with no home page left the
// answer is a 500 naming the request path.
TEST(RequestService, DamagedBundleGivesServerError) {
  // Static storage keeps the arrays alive for as long as the entries and the bundle refer to them.
  static const std::uint8_t garbage[] = {0xff, 0xff, 0xff, 0xff, 0x00, 0x12};
  static const bundle::Entry slots[] = {{"/index.html", garbage, sizeof garbage}};
  static const bundle::Displacement displacements[] = {{0, 0}};
  const bundle::Bundle damaged{slots, displacements, 0, {}};
  // The key must be found, so that the 500 below comes from the value failing to decompress and
  // not from a failed search.
  ASSERT_NE(bundle::find(damaged, "/index.html"), nullptr);

  // The first path has no entry and falls back to the damaged home page; the second asks for that
  // page directly. Both messages name the path asked for, without its query, and not the fallback.
  for (const auto& [url, path] : std::vector<std::pair<std::string, std::string>>{
           {"/herblore/bank-xp?x", "herblore/bank-xp"}, {"/", "index.html"}}) {
    const Response response = serveRequest(damaged, kAppOrigin, std::string(kAppOrigin) + url);
    EXPECT_EQ(response.status, 500);
    EXPECT_EQ(response.contentType, "text/plain");
    EXPECT_EQ(text(response.body), "asset not found: " + path);
  }
  // With no slots at all the lookup has to report absence and not index into an empty table. "x"
  // does not begin with the origin.
  const bundle::Bundle empty{{}, {}, 0, {}};
  EXPECT_EQ(serveRequest(empty, kAppOrigin, "x").status, 500);
}

}  // namespace
}  // namespace harthwick::serve
