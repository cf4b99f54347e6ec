// Any bytes as a minisign public-key file, a signature file and the payload they
// are checked against (three parts split at the first two NUL bytes). The readers
// must answer without a crash, and nothing but the one payload the seed signature
// was made for may ever verify with the release key.
#include <sodium.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "update/minisign.hpp"

namespace {

void require(bool condition) {
  if (!condition) std::abort();
}

std::string base64(std::string_view bytes) {
  std::string out(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                    sodium_base64_VARIANT_ORIGINAL);
  out.resize(out.size() - 1);
  return out;
}

// The release key of the seeds (corpus/update_signature_fuzzer) and what it signed.
constexpr std::string_view kReleaseKey =
    "untrusted comment: minisign public key 589A032824DEB871\n"
    "RWRxuN4kKAOaWCCVXBOH9uoXQBcv0tj2t4cV1hFkYWl75RlLp+DCr2e2\n";
constexpr std::string_view kSignedPayload = "PK\x03\x04 the release payload\n";
constexpr std::string_view kComment = "harthwick 0.2.0 linux-x86_64";

std::string_view part(std::string_view& input) {
  const std::size_t end = input.find('\0');
  const std::string_view head = input.substr(0, end);
  input = end == std::string_view::npos ? std::string_view() : input.substr(end + 1);
  return head;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace harthwick::update;
  std::string_view input(reinterpret_cast<const char*>(data), size);
  const std::string_view keyFile = part(input);
  const std::string_view signatureFile = part(input);
  const std::string_view payload = input;
  const std::span<const std::uint8_t> bytes(reinterpret_cast<const std::uint8_t*>(payload.data()), payload.size());

  static const PublicKey release = std::get<PublicKey>(parsePublicKey(base64(kReleaseKey)));
  const std::string signature = base64(signatureFile);
  // Any key file: read, and a signature checked with it when it is one.
  const auto fuzzedKey = parsePublicKey(base64(keyFile));
  if (const auto* key = std::get_if<PublicKey>(&fuzzedKey)) verifySignature(bytes, signature, *key, kComment);
  parsePublicKey(keyFile);  // not even Base64
  verifySignature(bytes, signatureFile, release, kComment);

  if (verifySignature(bytes, signature, release, kComment).empty()) require(payload == kSignedPayload);
  return 0;
}
