/*
 * Turns a URL into a response by reducing it to a decoded path, trying that path and its fallbacks
 * as bundle keys, and returning the first hit. serveRequest calls requestPath, which decodes
 * through percentDecode, and then bundleKey for each candidate. Since index.html is the last
 * candidate, an unknown path gets the home page with status 200; the 500 answer is left for when
 * that lookup fails too.
 */
#include "serve/request_service.hpp"

#include "serve/content_type.hpp"

namespace harthwick::serve {
namespace {

int hexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Each maximal invalid subpart (the longest start of a sequence that could
// still have become valid, or else one byte) becomes one U+FFFD.
std::string replaceInvalidUtf8(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    const unsigned char lead = static_cast<unsigned char>(s[i]);
    // Stays 0 for bytes that cannot start a sequence (0x80 to 0xC1 and 0xF5 to 0xFF); each of
    // these is replaced on its own.
    std::size_t length = 0;
    unsigned char low = 0x80, high = 0xBF;  // allowed range of the second byte
    if (lead < 0x80) {
      length = 1;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;   // no overlong forms
      if (lead == 0xED) high = 0x9F;  // no surrogates
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;  // nothing above U+10FFFF
    }
    // Counts the bytes that fit so far. The byte that breaks a sequence is not counted, so it is
    // read again as a lead: E2 82 41 gives one U+FFFD for the first two bytes and then "A".
    std::size_t taken = 1;
    while (length != 0 && taken < length && i + taken < s.size()) {
      const unsigned char c = static_cast<unsigned char>(s[i + taken]);
      if (taken == 1 ? (c < low || c > high) : (c < 0x80 || c > 0xBF)) break;
      ++taken;
    }
    if (length != 0 && taken == length) {
      out.append(s.substr(i, length));
    } else {
      out += "\xEF\xBF\xBD";
    }
    i += taken;
  }
  return out;
}

}  // namespace

std::string percentDecode(std::string_view text) {
  std::string bytes;
  bytes.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Decoding is a single pass: "%2541" becomes "%41" and is not decoded again. A "%4" at the
    // very end fails the length test and stays.
    if (text[i] == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
      bytes += static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2]));
      i += 2;
    } else {
      bytes += text[i];  // a "%" without two hex digits stays as it is
    }
  }
  return replaceInvalidUtf8(bytes);
}

std::string requestPath(std::string_view origin, std::string_view url) {
  // The query and fragment are cut before decoding, so an encoded "%3F" remains part of the path.
  url = url.substr(0, url.find_first_of("?#"));
  std::string_view path;
  if (url.starts_with(origin)) {
    const std::string_view rest = url.substr(origin.size());
    // "harthwick://localhost.example/" is another origin, not a path on this one.
    if (rest.empty() || rest.front() == '/') path = rest;
  }
  if (path.ends_with('/')) path.remove_suffix(1);
  std::string decoded = percentDecode(path);
  if (decoded.empty()) return "index.html";
  if (decoded.front() == '/') decoded.erase(0, 1);
  return decoded;
}

std::string bundleKey(std::string_view requestPath) {
  std::string key;
  std::size_t start = 0;
  // Empty and "." segments are dropped and both slashes separate, so "a//./b\c" becomes "/a/b/c".
  // At the last segment end equals the size, and start then moves one past it, which ends the
  // loop.
  while (start <= requestPath.size()) {
    std::size_t end = requestPath.find_first_of("/\\", start);
    if (end == std::string_view::npos) end = requestPath.size();
    const std::string_view segment = requestPath.substr(start, end - start);
    if (!segment.empty() && segment != ".") {
      key += '/';
      key += segment;  // ".." stays, so it can never match a file
    }
    start = end + 1;
  }
  return key.empty() ? "/" : key;
}

Response serveRequest(const bundle::Bundle& bundle, std::string_view origin, std::string_view url) {
  const std::string path = requestPath(origin, url);
  // For "guide" the order is "guide", "guide.html", "guide/index.html", "index.html".
  const std::string candidates[] = {path, path + ".html", path + "/index.html", "index.html"};
  for (const std::string& candidate : candidates) {
    if (auto bytes = bundle::lookup(bundle, bundleKey(candidate))) {
      Response response;
      // Typed by the path asked for, not the candidate found: "guide" has no extension, so unless
      // its bytes are recognised it gets "text/html".
      response.contentType = contentTypeFor(path, *bytes);
      response.body = std::move(*bytes);
      return response;
    }
  }
  const std::string message = "asset not found: " + path;
  return {500, "text/plain", {message.begin(), message.end()}};
}

}  // namespace harthwick::serve
