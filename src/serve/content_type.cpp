/*
 * Picks a content type in two stages. The leading bytes are compared with binary signatures and
 * then with markup openings. When nothing matches, or the path ends in ".svg", the text after the
 * path's last dot is looked up in a table that falls back to "text/html". The returned views point
 * at string literals, so they stay valid after the path and bytes are gone.
 */
#include "serve/content_type.hpp"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>

namespace harthwick::serve {
namespace {

bool startsWith(std::span<const std::uint8_t> bytes, std::string_view prefix) {
  // The size test must come first, or std::equal would read past the end of short input. The cast
  // lets prefix bytes above 0x7F match where char is signed.
  return bytes.size() >= prefix.size() &&
         std::equal(prefix.begin(), prefix.end(), bytes.begin(),
                    [](char a, std::uint8_t b) { return static_cast<std::uint8_t>(a) == b; });
}

bool isWhitespace(std::uint8_t c) { return c == 0x09 || c == 0x0a || c == 0x0c || c == 0x0d || c == 0x20; }

// Markup that opens an HTML document: the pattern, case-insensitive, then a
// space or ">".
constexpr std::array kHtmlOpenings = {
    "<!DOCTYPE HTML", "<HTML",  "<HEAD", "<SCRIPT", "<IFRAME", "<H1", "<DIV", "<FONT", "<TABLE", "<A",
    "<STYLE",         "<TITLE", "<B",    "<BODY",   "<BR",     "<P",  "<!--"};

bool opensWith(std::span<const std::uint8_t> text, std::string_view pattern) {
  // The byte after the pattern is read too, so text that ends right at the pattern is no match.
  // That byte keeps "<B" from matching "<body>", while "<b>" passes.
  if (text.size() <= pattern.size()) return false;
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    if (std::toupper(text[i]) != static_cast<unsigned char>(pattern[i])) return false;
  }
  const std::uint8_t next = text[pattern.size()];
  return next == ' ' || next == '>';
}

std::optional<std::string_view> sniffMarkup(std::span<const std::uint8_t> bytes) {
  // A UTF-8 byte order mark may come before the markup, so it is skipped once, ahead of any
  // whitespace.
  if (startsWith(bytes, "\xEF\xBB\xBF")) bytes = bytes.subspan(3);
  while (!bytes.empty() && isWhitespace(bytes.front())) bytes = bytes.subspan(1);
  if (startsWith(bytes, "<?xml")) return "text/xml";
  for (std::string_view opening : kHtmlOpenings) {
    if (opensWith(bytes, opening)) return "text/html";
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string_view> sniffContentType(std::span<const std::uint8_t> bytes) {
  using namespace std::string_view_literals;
  // The sv suffix keeps each literal's full length. Without it "\0asm" would become an empty
  // prefix, which matches any input.
  if (startsWith(bytes, "\x89PNG\r\n\x1a\n"sv)) return "image/png";
  if (startsWith(bytes, "wOF2"sv) || startsWith(bytes, "wOFF"sv)) return "application/font-woff";
  if (startsWith(bytes, "\0\0\1\0"sv) && bytes.size() >= 6) return "image/vnd.microsoft.icon";
  if (startsWith(bytes, "\0asm"sv)) return "application/wasm";
  if (startsWith(bytes, "\xFF\xD8\xFF"sv)) return "image/jpeg";
  if (startsWith(bytes, "GIF87a"sv) || startsWith(bytes, "GIF89a"sv)) return "image/gif";
  // Bytes 4 to 7 of a RIFF file hold a size that varies, so they are skipped. The length test must
  // precede subspan(8), which is undefined on shorter input.
  if (startsWith(bytes, "RIFF"sv) && bytes.size() >= 12 && startsWith(bytes.subspan(8), "WEBP"sv)) return "image/webp";
  return sniffMarkup(bytes);
}

std::string_view contentTypeForExtension(std::string_view path) {
  // The whole path is searched, not just its last segment: "v1.2/page" gives the extension
  // "2/page", which is not in the table and so ends as "text/html".
  const auto dot = path.rfind('.');
  if (dot == std::string_view::npos) return "text/html";
  std::string ext(path.substr(dot + 1));
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  static constexpr std::pair<std::string_view, std::string_view> kTypes[] = {
      {"html", "text/html"},
      {"htm", "text/html"},
      {"txt", "text/plain"},
      {"js", "text/javascript"},
      {"mjs", "text/javascript"},
      {"css", "text/css"},
      {"less", "text/css"},
      {"sass", "text/css"},
      {"styl", "text/css"},
      {"json", "application/json"},
      {"jsonld", "application/ld+json"},
      {"svg", "image/svg+xml"},
      {"png", "image/png"},
      {"woff", "application/font-woff"},
      {"woff2", "application/font-woff"},
      {"ico", "image/vnd.microsoft.icon"},
      {"xml", "text/xml"},
      {"bin", "application/octet-stream"},
      {"csv", "text/csv"},
      {"mp4", "video/mp4"},
      {"rtf", "application/rtf"},
      {"wasm", "application/wasm"},
  };
  for (auto [extension, type] : kTypes) {
    if (extension == ext) return type;
  }
  return "text/html";
}

std::string_view contentTypeFor(std::string_view requestPath, std::span<const std::uint8_t> bytes) {
  // An SVG file may begin with "<?xml", which sniffing would report as "text/xml", so here the
  // extension decides.
  const bool svg = requestPath.size() >= 4 && requestPath.ends_with(".svg");
  if (!svg) {
    if (auto sniffed = sniffContentType(bytes); sniffed && *sniffed != "text/plain") return *sniffed;
  }
  return contentTypeForExtension(requestPath);
}

}  // namespace harthwick::serve
