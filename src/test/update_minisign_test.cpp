// Keys and signatures are made by Debian's minisign at test time.
#include <gtest/gtest.h>
#include <sodium.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "update/minisign.hpp"

namespace harthwick::update {
namespace {

namespace fs = std::filesystem;

// Must stay equal to the default comment of sign(), or signatures meant to be accepted are refused
// as belonging to another release.
const std::string kComment = "harthwick 0.2.0 linux-x86_64";

// Binary mode keeps the bytes exact, which matters for signed data. A file that can't be opened
// gives an empty string, not an error.
std::string readText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

std::string base64(std::string_view bytes) {
  // The length macro counts the terminating NUL, which libsodium also writes: 4 bytes need 8
  // characters plus 1, and the string is cut back to 8 below.
  std::string out(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                    sodium_base64_VARIANT_ORIGINAL);
  out.resize(out.size() - 1);  // the terminating NUL
  return out;
}

// The key pairs and the payload are made once and shared by the tests of this suite, so tests must
// leave them unchanged; alterations are made on copies in memory.
class MinisignTest : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // libsodium must be started before its other calls. It returns 1 when already started, so only
    // a negative value is a failure.
    ASSERT_GE(sodium_init(), 0);
    // The process ID keeps test runs going on at the same time out of each other's folder.
    dir_ = fs::temp_directory_path() / ("harthwick-minisign-" + std::to_string(getpid()));
    fs::create_directories(dir_);
    for (const char* name : {"release", "other"}) {
      const auto base = (dir_ / name).string();
      // -W makes a key without a password, so that neither this nor the later signing waits for
      // input; -f replaces key files already there.
      ASSERT_EQ(std::system(("minisign -G -W -f -p " + base + ".pub -s " + base + ".key > /dev/null").c_str()), 0);
    }
    std::ofstream(dir_ / "payload.zip", std::ios::binary) << "PK\x03\x04 the new program";
  }
  static void TearDownTestSuite() { fs::remove_all(dir_); }

  static PublicKey key(const char* name) {
    auto parsed = parsePublicKey(base64(readText(dir_ / (std::string(name) + ".pub"))));
    // The text after << is evaluated only when the check fails, so std::get<std::string> doesn't
    // throw for a key that parsed.
    EXPECT_TRUE(std::holds_alternative<PublicKey>(parsed)) << std::get<std::string>(parsed);
    return std::get<PublicKey>(parsed);
  }

  // The signature file's text for payload.zip, made with `keyName` (legacy: the "Ed" form).
  static std::string sign(const char* keyName, bool legacy = false,
                          const std::string& comment = "harthwick 0.2.0 linux-x86_64") {
    // Every call writes to this same path, so the text is read back and returned before another
    // call can replace it.
    const auto sig = dir_ / "payload.zip.minisig";
    const std::string command = "minisign -S " + std::string(legacy ? "-l " : "") + "-s " + (dir_ / keyName).string() +
                                ".key -t '" + comment + "' -m " + (dir_ / "payload.zip").string() + " -x " +
                                sig.string() + " < /dev/null > /dev/null";
    EXPECT_EQ(std::system(command.c_str()), 0);
    return readText(sig);
  }

  // Returns a fresh copy, which lets a test flip bits without touching the file that sign() reads.
  static std::vector<std::uint8_t> payload() {
    const std::string text = readText(dir_ / "payload.zip");
    return {text.begin(), text.end()};
  }

  static inline fs::path dir_;
};

TEST_F(MinisignTest, AcceptsPrehashedAndLegacySignaturesOfTheReleaseKey) {
  const auto release = key("release");
  // An empty string means the signature was accepted; a refusal returns its reason.
  EXPECT_EQ(verifySignature(payload(), base64(sign("release")), release, kComment), "");
  EXPECT_EQ(verifySignature(payload(), base64(sign("release", true)), release, kComment), "");
}

TEST_F(MinisignTest, RefusesEveryoneElse) {
  const auto release = key("release");
  const std::string good = sign("release");
  // Lines count from 0: 1 is the signature and 2 the trusted comment. The other lines stay as
  // signed, so just one part is wrong.
  auto replaceLine = [&](int index, const std::string& line) {
    std::stringstream in(good);
    std::string out, current;
    for (int i = 0; std::getline(in, current); ++i) out += (i == index ? line : current) + "\n";
    return out;
  };
  std::string secondLine;
  {
    std::stringstream in(good);
    std::getline(in, secondLine);
    std::getline(in, secondLine);
  }
  // A decoded signature line is 74 bytes: 2 for the algorithm, 8 for the key ID and 64 for the
  // signature.
  std::vector<unsigned char> raw(74);
  std::size_t length = 0;
  ASSERT_EQ(sodium_base642bin(raw.data(), raw.size(), secondLine.data(), secondLine.size(), nullptr, &length, nullptr,
                              sodium_base64_VARIANT_ORIGINAL),
            0);
  // Only the algorithm bytes change, so the key ID still matches the release key and can't be the
  // reason for the refusal.
  raw[0] = 'X';
  raw[1] = 'X';
  const std::string otherAlgorithm = base64(std::string_view(reinterpret_cast<char*>(raw.data()), length));

  auto tampered = payload();
  // Flips one bit of the last byte and leaves the length as it was.
  tampered.back() ^= 1;

  struct Case {
    const char* name;
    std::vector<std::uint8_t> data;
    std::string signature;
    std::string error;
  };
  // The altered comment, with one space added, also differs from kComment, yet the expected error
  // is about its signature: that is checked before the text is compared. The older release and the
  // other platform carry genuine signatures by the release key, so only the comparison with the
  // expected comment refuses them.
  const Case cases[] = {
      {"another key", payload(), base64(sign("other")), "the file was signed with another key than the release key"},
      {"tampered payload", tampered, base64(good), "the signature does not match the file"},
      {"tampered trusted comment", payload(), base64(replaceLine(2, "trusted comment: " + kComment + " ")),
       "the trusted comment's signature does not match"},
      {"signed for an older release", payload(), base64(sign("release", false, "harthwick 0.1.4 linux-x86_64")),
       "the signature is for another release: its trusted comment is `harthwick 0.1.4 linux-x86_64`, not `" + kComment +
           "`"},
      {"signed for another platform", payload(), base64(sign("release", false, "harthwick 0.2.0 windows-x86_64")),
       "the signature is for another release: its trusted comment is `harthwick 0.2.0 windows-x86_64`, not `" +
           kComment + "`"},
      {"truncated", payload(), base64(good.substr(0, good.size() / 2)), "the signature file is incomplete"},
      {"not Base64", payload(), "not base64 at all!",
       "the signature is not decodable: it must be the contents of the signature file, Base64 encoded"},
      {"unsupported algorithm", payload(), base64(replaceLine(1, otherAlgorithm)), "unsupported signature algorithm"},
  };
  for (const auto& c : cases) EXPECT_EQ(verifySignature(c.data, c.signature, release, kComment), c.error) << c.name;
}

// The three inputs get one step further each: not Base64, decodable but without the comment line,
// and a proper comment line followed by a key of just three bytes.
TEST_F(MinisignTest, PublicKeyMustBeAMinisignEd25519Key) {
  EXPECT_EQ(std::get<std::string>(parsePublicKey("%%%")), "the public key is not Base64");
  EXPECT_EQ(std::get<std::string>(parsePublicKey(base64("no comment line\nRWQ=\n"))),
            "the public key is not a minisign key file");
  EXPECT_EQ(std::get<std::string>(parsePublicKey(base64("untrusted comment: x\nAAAA\n"))),
            "the public key is not an Ed25519 minisign key");
}

}  // namespace
}  // namespace harthwick::update
