// Minisign signatures over Ed25519: the public key of the release signing key and
// the check that a downloaded file carries a valid signature made with it.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <variant>

namespace harthwick::update {

struct PublicKey {
  std::array<std::uint8_t, 8> keyId{};
  std::array<std::uint8_t, 32> key{};
};

// The key as configured: Base64 of the whole public-key file (comment line, key line).
std::variant<PublicKey, std::string> parsePublicKey(std::string_view base64File);

// Verifies `data` against `base64Signature` (Base64 of the whole .minisig file): the key
// id must be the key's, the signature over the file (prehashed "ED" or legacy "Ed") and
// the global signature over it and the trusted comment must both hold, and the trusted
// comment must be exactly `trustedComment`.
// Returns an empty string when valid, else why not.
std::string verifySignature(std::span<const std::uint8_t> data, std::string_view base64Signature, const PublicKey& key,
                            std::string_view trustedComment);

}  // namespace harthwick::update
