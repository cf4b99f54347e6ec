/*
 * Checks how a content type is chosen for served bytes in three layers: by leading signature
 * alone, by the extension of the request path alone, and by the two combined. The first two tests
 * run tables of literal inputs against the separate functions. The last one pins the order between
 * them: a recognised signature decides, an .svg path keeps its own type, and unrecognised content
 * falls back to the extension.
 */
#include "serve/content_type.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace harthwick::serve {
namespace {

// The span points into the string's own buffer, so the string has to outlive its use. A temporary
// made from a literal lasts only to the end of the full expression that holds the call.
std::span<const std::uint8_t> bytes(const std::string& s) {
  return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

TEST(ContentType, SniffsWellKnownSignatures) {
  using namespace std::string_literals;
  // The s suffix keeps embedded zero bytes: "wOF2\0\1\0\0"s is 8 bytes long, while building the
  // string from a plain pointer would stop after 4, and "\0asm" would become empty.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"\x89PNG\r\n\x1a\n rest"s, "image/png"},
      {"wOF2\0\1\0\0"s, "application/font-woff"},
      {"wOFF\0\1\0\0"s, "application/font-woff"},
      {"\0\0\1\0\1\0"s, "image/vnd.microsoft.icon"},
      {"\0asm\1\0\0\0"s, "application/wasm"},
      {"<!DOCTYPE html>"s, "text/html"},
      {"\xEF\xBB\xBF \n\t<html lang=\"en\">"s, "text/html"},
      {"<!-- comment -->"s, "text/html"},
      {"<p>text"s, "text/html"},
      {"<?xml version=\"1.0\"?>"s, "text/xml"},
      {"  <?xml version=\"1.0\"?><svg/>"s, "text/xml"},
  };
  for (const auto& [data, type] : cases) {
    auto sniffed = sniffContentType(bytes(data));
    // Must be an ASSERT, because the next line dereferences the optional.
    ASSERT_TRUE(sniffed) << type;
    EXPECT_EQ(*sniffed, type);
  }
  // Not signatures: plain text, JSON, script, a tag name that merely starts alike.
  for (const std::string data :
       {"0:{\"a\":1}", "{\"name\":\"x\"}", "export const a = 1;", "<paragraph>", "<html", "", "\x89PN"}) {
    // "<p>" and "<html lang" match above, but "<paragraph>" and "<html" do not: a tag name counts
    // only when a character that ends it follows. "\x89PN" is a signature cut short, which must
    // give no answer and not read past the end.
    EXPECT_FALSE(sniffContentType(bytes(data))) << data;
  }
}

TEST(ContentType, MapsExtensionsOfTheRequestPath) {
  // Only a dot in the last path segment starts an extension, so "a.b/c" has none. A missing or
  // unlisted extension gives text/html, as for "herblore/bank-xp" and "manifest.webmanifest", and
  // case is ignored, as for "A.PNG".
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"a.html", "text/html"},
      {"herblore/bank-xp", "text/html"},
      {"a.txt", "text/plain"},
      {"a.js", "text/javascript"},
      {"a.mjs", "text/javascript"},
      {"a.css", "text/css"},
      {"a.less", "text/css"},
      {"a.sass", "text/css"},
      {"a.styl", "text/css"},
      {"a.json", "application/json"},
      {"a.svg", "image/svg+xml"},
      {"a.png", "image/png"},
      {"a.woff2", "application/font-woff"},
      {"a.ico", "image/vnd.microsoft.icon"},
      {"a.xml", "text/xml"},
      {"a.bin", "application/octet-stream"},
      {"a.csv", "text/csv"},
      {"a.jsonld", "application/ld+json"},
      {"a.mp4", "video/mp4"},
      {"a.rtf", "application/rtf"},
      {"manifest.webmanifest", "text/html"},
      {"_headers", "text/html"},
      {"_redirects", "text/html"},
      {"a.b/c", "text/html"},
      {"A.PNG", "image/png"},
  };
  for (const auto& [path, type] : cases) EXPECT_EQ(contentTypeForExtension(path), type) << path;
}

TEST(ContentType, SniffingWinsOverTheExtensionExceptForSvg) {
  const std::string html = "<!DOCTYPE html><html></html>";
  const std::string xml = "<?xml version=\"1.0\"?><svg/>";
  EXPECT_EQ(contentTypeFor("page.txt", bytes(html)), "text/html");
  // These bytes alone would sniff as text/xml, so this result can only come from the path.
  EXPECT_EQ(contentTypeFor("brand/crest.svg", bytes(xml)), "image/svg+xml");
  // "0:[" matches no signature, so the .txt extension decides.
  EXPECT_EQ(contentTypeFor("herblore/bank-xp.txt", bytes("0:[\"$\"]")), "text/plain");
  EXPECT_EQ(contentTypeFor("font.woff2", bytes("not a font")), "application/font-woff");
}

}  // namespace
}  // namespace harthwick::serve
