// Content types: well-known file signatures first, then the file extension.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace harthwick::serve {

// The type recognised from the leading bytes, or nothing.
std::optional<std::string_view> sniffContentType(std::span<const std::uint8_t> bytes);

// The type for a path's extension (the text after its last "."); "text/html"
// for a path without one or an extension not in the table.
std::string_view contentTypeForExtension(std::string_view path);

// Sniffing (never for ".svg" paths) unless it finds nothing or "text/plain",
// then the extension.
std::string_view contentTypeFor(std::string_view requestPath, std::span<const std::uint8_t> bytes);

}  // namespace harthwick::serve
