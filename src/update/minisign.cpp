/*
 * Reads a minisign public key and checks a payload against a minisign signature, each given as a
 * whole file in Base64. Both are decoded twice: the outer layer gives a text file, whose lines
 * hold Base64 of their own. A payload passes only if its signature, the signature over the trusted
 * comment and the comment's text all match. verifySignature returns empty text on success and
 * otherwise the reason for refusal.
 */
#include "update/minisign.hpp"

#include <sodium.h>

#include <algorithm>
#include <optional>
#include <vector>

namespace harthwick::update {

namespace {

std::optional<std::vector<std::uint8_t>> decodeBase64(std::string_view text) {
  // Never too small: 8 characters decode to at most 6 bytes and get room for 9.
  std::vector<std::uint8_t> bytes(text.size() / 4 * 3 + 3);
  std::size_t length = 0;
  const char* end = nullptr;
  // Given an end pointer, libsodium stops at a foreign character without failing, so the end is
  // compared as well; even a trailing newline is refused.
  if (sodium_base642bin(bytes.data(), bytes.size(), text.data(), text.size(), nullptr, &length, &end,
                        sodium_base64_VARIANT_ORIGINAL) != 0 ||
      end != text.data() + text.size()) {
    return std::nullopt;
  }
  bytes.resize(length);
  return bytes;
}

// The views point into `text`, so the decoded file must outlive them. A final newline adds no
// empty line.
std::vector<std::string_view> lines(std::string_view text) {
  std::vector<std::string_view> result;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    result.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return result;
}

constexpr std::string_view kUntrusted = "untrusted comment: ";
constexpr std::string_view kTrusted = "trusted comment: ";

}  // namespace

std::variant<PublicKey, std::string> parsePublicKey(std::string_view base64File) {
  if (sodium_init() < 0) return std::string("the signature library did not start");
  const auto file = decodeBase64(base64File);
  if (!file) return std::string("the public key is not Base64");
  const auto fileLines = lines(std::string_view(reinterpret_cast<const char*>(file->data()), file->size()));
  if (fileLines.size() < 2 || !fileLines[0].starts_with(kUntrusted))
    return std::string("the public key is not a minisign key file");
  const auto keyLine = decodeBase64(fileLines[1]);
  // The 42 bytes are 2 for the algorithm, 8 for the key ID and 32 for the key.
  if (!keyLine || keyLine->size() != 42 || (*keyLine)[0] != 'E' || (*keyLine)[1] != 'd') {
    return std::string("the public key is not an Ed25519 minisign key");
  }
  PublicKey key;
  std::copy_n(keyLine->begin() + 2, 8, key.keyId.begin());
  std::copy_n(keyLine->begin() + 10, 32, key.key.begin());
  return key;
}

std::string verifySignature(std::span<const std::uint8_t> data, std::string_view base64Signature, const PublicKey& key,
                            std::string_view trustedComment) {
  if (sodium_init() < 0) return "the signature library did not start";
  const auto file = decodeBase64(base64Signature);
  if (!file) return "the signature is not decodable: it must be the contents of the signature file, Base64 encoded";
  const auto fileLines = lines(std::string_view(reinterpret_cast<const char*>(file->data()), file->size()));
  if (fileLines.size() < 4 || !fileLines[0].starts_with(kUntrusted) || !fileLines[2].starts_with(kTrusted)) {
    return "the signature file is incomplete";
  }
  const auto signature = decodeBase64(fileLines[1]);
  const auto globalSignature = decodeBase64(fileLines[3]);
  // The 74 bytes are 2 for the algorithm, 8 for the key ID and 64 for the signature. Sizes are
  // checked before anything reads at those offsets.
  if (!signature || signature->size() != 74 || !globalSignature || globalSignature->size() != crypto_sign_BYTES) {
    return "the signature file is malformed";
  }
  const std::string algorithm(signature->begin(), signature->begin() + 2);
  if (algorithm != "ED" && algorithm != "Ed") return "unsupported signature algorithm";
  // The key ID is not covered by either signature; comparing it first gives a clearer message than
  // a failed check would.
  if (!std::equal(key.keyId.begin(), key.keyId.end(), signature->begin() + 2)) {
    return "the file was signed with another key than the release key";
  }
  const std::uint8_t* sig = signature->data() + 10;

  bool valid = false;
  // ED signs the 64-byte BLAKE2b hash of the data, Ed the data itself.
  if (algorithm == "ED") {
    std::array<std::uint8_t, crypto_generichash_BYTES_MAX> digest{};
    crypto_generichash(digest.data(), digest.size(), data.data(), data.size(), nullptr, 0);
    valid = crypto_sign_verify_detached(sig, digest.data(), digest.size(), key.key.data()) == 0;
  } else {
    valid = crypto_sign_verify_detached(sig, data.data(), data.size(), key.key.data()) == 0;
  }
  if (!valid) return "the signature does not match the file";

  // The trusted comment is signed together with the file's signature.
  const std::string_view trusted = fileLines[2].substr(kTrusted.size());
  // The second signature covers the 64 signature bytes followed by the comment without its prefix;
  // the algorithm and key ID stay out.
  std::vector<std::uint8_t> signedComment(sig, sig + crypto_sign_BYTES);
  signedComment.insert(signedComment.end(), trusted.begin(), trusted.end());
  if (crypto_sign_verify_detached(globalSignature->data(), signedComment.data(), signedComment.size(),
                                  key.key.data()) != 0) {
    return "the trusted comment's signature does not match";
  }
  // A validly signed file offered for another release (an older build, another platform).
  if (trusted != trustedComment) {
    // The cut to 80 bytes is for the message; the comparison has already used the full text.
    constexpr std::size_t kShown = 80;
    return "the signature is for another release: its trusted comment is `" + std::string(trusted.substr(0, kShown)) +
           (trusted.size() > kShown ? "…" : "") + "`, not `" + std::string(trustedComment) + "`";
  }
  return {};
}

}  // namespace harthwick::update
