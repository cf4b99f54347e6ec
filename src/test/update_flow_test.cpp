// The updater against a loopback HTTPS server of the test's own: a certificate made
// here and trusted only by these tests, signing keys made by Debian's minisign.
#include <gtest/gtest.h>
#include <signal.h>
#include <sodium.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <zip.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <thread>

#include "bridge/bridge.hpp"
#include "harthwick/version.hpp"
#include "lib/updater_extension.hpp"
#include "serve/request_service.hpp"
#include "test/support/update_fixtures.hpp"
#include "update/updater.hpp"

// POSIX leaves this declaration to the program. It goes to posix_spawnp below, so the node server
// gets the same environment as the tests.
extern char** environ;

namespace harthwick::update {
namespace {

namespace fs = std::filesystem;
using nlohmann::json;
using namespace std::chrono_literals;

// A file that does not exist reads as an empty string, without an error. A comparison with
// requests.log therefore also fails when no request was logged at all.
std::string readText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// Replaces what the file held. The temporary stream is closed at the end of the statement, so the
// bytes are in the file before the caller goes on.
void writeText(const fs::path& path, std::string_view text) { std::ofstream(path, std::ios::binary) << text; }

// Encodes with the standard alphabet and padding. The length macro counts a closing NUL: three
// input bytes give room for 4 + 1 = 5 characters.
std::string base64(std::string_view bytes) {
  std::string out(sodium_base64_ENCODED_LEN(bytes.size(), sodium_base64_VARIANT_ORIGINAL), '\0');
  sodium_bin2base64(out.data(), out.size(), reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(),
                    sodium_base64_VARIANT_ORIGINAL);
  // Drops the NUL that sodium_bin2base64 wrote, which would otherwise become part of the signature
  // or key text.
  out.resize(out.size() - 1);
  return out;
}

// Runs a shell command with its output thrown away, so the failure message repeats the command
// instead. ASSERT_EQ returns only from this function: the caller carries on after a failed
// command, with the test marked as failed.
void run(const std::string& command) { ASSERT_EQ(std::system((command + " > /dev/null 2>&1").c_str()), 0) << command; }

// What the release signing step writes into each signature: the release and its platform.
const std::string kComment = "harthwick 0.2.0 linux-x86_64";
// 136 bytes: a 64-byte ELF header, one 56-byte program header entry and 16 bytes of text. The
// refusal of the lying archive quotes this size.
const std::string kProgram = fixtures::elfImage();

// A ZIP archive holding `content` as the program, recorded with the Unix `mode`.
void zipProgram(const fs::path& path, const std::string& content, mode_t mode) {
  // zipProgram hands libzip a pointer to `content`, not a copy, and libzip reads it only in
  // zip_close. The string must stay alive and unchanged until then.
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  ASSERT_NE(archive, nullptr);
  const zip_int64_t index =
      zip_file_add(archive, "harthwick", zip_source_buffer(archive, content.data(), content.size(), 0), 0);
  ASSERT_GE(index, 0);
  // Unix modes sit in the upper 16 bits of the external attributes: S_IFREG | 0755 is 0x81ED and
  // is stored as 0x81ED0000. The file type travels with the permissions, which is how link.zip can
  // record a symbolic link.
  zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, zip_uint32_t{mode} << 16);
  // Nothing is written to disk before this call, so a failure to read the source or write the
  // archive shows up here.
  ASSERT_EQ(zip_close(archive), 0);
}

// Keys, archives, signatures and the server process are made once and shared by the tests through
// the static members. A test begins with serve(), which sets what the server answers and clears
// its request log. Since the routes and the log are shared files, these tests cannot run side by
// side within one process.
class UpdateFlowTest : public testing::Test {
 protected:
  // The order matters: keys come before the signatures made with them, archives reach their final
  // bytes before they are signed, and the certificate and routes.json exist before the server is
  // started with their paths.
  static void SetUpTestSuite() {
    // sodium_init returns 1 when the library was already initialised, so only a negative result is
    // a failure.
    ASSERT_GE(sodium_init(), 0);
    // The process id keeps test programs that run at the same time out of each other's folder.
    dir_ = fs::temp_directory_path() / ("harthwick-update-" + std::to_string(getpid()));
    fs::create_directories(dir_);
    const std::string d = dir_.string();
    // The certificate is self-signed, so cert.pem serves both as the server's certificate and as
    // the authority that config() names in caFile. The subjectAltName holds the address only,
    // which the host name test relies on.
    run("openssl req -x509 -newkey rsa:2048 -nodes -days 1 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 "
        "-keyout " +
        d + "/key.pem -out " + d + "/cert.pem");
    // Two key pairs: config() expects `release`, while `other` signs the same payload for the
    // wrong-key case. -W makes keys without a password, so no command here stops to ask for one.
    for (const char* name : {"release", "other"})
      run("minisign -G -W -f -p " + d + "/" + name + ".pub -s " + d + "/" + name + ".key");

    // The release: a ZIP holding the new program; and one whose program entry is a link.
    zipProgram(dir_ / "payload.zip", kProgram, S_IFREG | 0755);
    // In a ZIP archive a symbolic link is an entry with a link's file type whose content is the
    // target path, here /bin/sh.
    zipProgram(dir_ / "link.zip", "/bin/sh", S_IFLNK | 0777);
    // Flips one bit in the middle and keeps the length. Served with the signature of the untouched
    // payload, it can fail only in the check of the signature against the bytes.
    std::string tampered = readText(dir_ / "payload.zip");
    tampered[tampered.size() / 2] ^= 1;
    writeText(dir_ / "tampered.zip", tampered);
    // Four times the 1024-byte limit that the size bound cases set.
    writeText(dir_ / "big.bin", std::string(4096, 'x'));
    // Makes release.minisig and other.minisig over the same bytes with the same trusted comment,
    // so the key is the only difference between them.
    for (const char* key : {"release", "other"}) sign(key, "payload.zip", key, kComment);
    sign("release", "payload.zip", "old", "harthwick 0.1.4 linux-x86_64");  // an older signed release
    sign("release", "link.zip", "link", kComment);
    // Signed payloads the install must still refuse, each before writing anything.
    zipProgram(dir_ / "aarch64.zip", fixtures::elfImage({.machine = EM_AARCH64}), S_IFREG | 0755);
    zipProgram(dir_ / "polyglot.zip", fixtures::polyglot(), S_IFREG | 0755);
    // The entry really unpacks to 136 + 10240 = 10376 bytes. The lines below rewrite its recorded
    // size to 136, in both places where the archive states it.
    zipProgram(dir_ / "lying.zip", kProgram + std::string(10 * 1024, '\0'), S_IFREG | 0755);
    const std::string lying = readText(dir_ / "lying.zip");
    std::vector<std::uint8_t> patched(lying.begin(), lying.end());
    fixtures::rewriteEntry(patched, fixtures::EntryField::Size, kProgram.size());
    writeText(dir_ / "lying.zip", std::string(patched.begin(), patched.end()));
    // Signs after the patching, so these signatures match the altered bytes. The download then
    // accepts the archives, and the refusal has to come from the install.
    for (const char* name : {"aarch64", "polyglot", "lying"}) {
      sign("release", (std::string(name) + ".zip").c_str(), name, kComment);
    }
    sign("release", "big.bin", "big", kComment);

    // An empty route table for the start. serve() later rewrites this same file while the server
    // keeps running.
    writeText(dir_ / "routes.json", "{}");
    // The server reports its port through this pipe: the write end becomes its standard output,
    // and the read end stays here.
    int out[2];
    ASSERT_EQ(pipe(out), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    const std::string script = std::string(HARTHWICK_SOURCE_DIR) + "/src/test/support/update_server.mjs";
    // argv below points into these strings, so the vector must not change or go away before the
    // spawn.
    std::vector<std::string> args = {
        "node", script, d + "/key.pem", d + "/cert.pem", d + "/routes.json", d + "/requests.log"};
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    // The argument list has to end with a null pointer.
    argv.push_back(nullptr);
    // posix_spawnp returns the error number itself instead of setting errno, and looks for node
    // along PATH.
    ASSERT_EQ(posix_spawnp(&server_, "node", &actions, nullptr, argv.data(), environ), 0);
    // With this copy of the write end closed, a server that dies before printing ends the read
    // below with 0 bytes. Left open, it would keep that read waiting forever.
    close(out[1]);
    // Zeroed, and filled with one byte less than it holds, so the text always ends in a NUL for
    // std::stoi.
    char buffer[32] = {};
    // Waits until the server has printed its port, so no test can run before there is an address
    // to ask.
    ASSERT_GT(read(out[0], buffer, sizeof buffer - 1), 0);
    close(out[0]);
    // std::stoi stops at the first character that is not a digit, so a line break after the number
    // does no harm.
    port_ = std::stoi(buffer);
  }

  static void TearDownTestSuite() {
    // server_ is still 0 when the setup stopped before the spawn, and kill with process 0 would
    // signal this whole process group. waitpid then makes sure the server has ended before its
    // folder is removed.
    if (server_ > 0) {
      kill(server_, SIGTERM);
      waitpid(server_, nullptr, 0);
    }
    fs::remove_all(dir_);
  }

  // `file`.minisig made with `key`.key, carrying `comment` as its trusted comment, saved as `name`.minisig.
  static void sign(const char* key, const char* file, const char* name, const std::string& comment) {
    // The trusted comment is put in single quotes because it contains spaces. Standard input comes
    // from /dev/null, so minisign cannot wait for something to be typed.
    const std::string d = dir_.string();
    run("minisign -S -s " + d + "/" + key + ".key -t '" + comment + "' -m " + d + "/" + file + " -x " + d + "/" + name +
        ".minisig < /dev/null");
  }

  static std::string url(const std::string& path, const char* scheme = "https", const char* host = "127.0.0.1") {
    return std::string(scheme) + "://" + host + ":" + std::to_string(port_) + path;
  }
  // A manifest carries the whole .minisig file, comment lines included, as one base64 string.
  static std::string signature(const char* name) { return base64(readText(dir_ / name)); }

  // A configuration that accepts the test server, with short limits. Expected error texts depend
  // on these numbers: a manifestTime of 3 gives "within the 3 s allowed", and a downloadGrace of 3
  // plus one second of transfer gives 4 s.
  static UpdaterConfig config() {
    UpdaterConfig c;
    c.stallTime = std::chrono::seconds(1);  // a stalled server gives up within seconds
    c.manifestTime = std::chrono::seconds(3);
    c.downloadGrace = std::chrono::seconds(3);
    c.endpoint = url("/downloads/latest.json");
    // The public key is likewise the whole .pub file in base64, not just its key line.
    c.publicKey = base64(readText(dir_ / "release.pub"));
    c.caFile = (dir_ / "cert.pem").string();
    // The version the manifests are measured against: 0.1.4 and 0.1.5 offer nothing, while
    // 0.1.6-beta.1 counts as newer, since a pre-release of 0.1.6 still sorts after 0.1.5.
    c.currentVersion = "0.1.5";
    // manifest() fills in only the second key, so an offer also shows that the updater falls back
    // to it when the first is absent.
    c.platform = {"linux-x86_64-zip", "linux-x86_64"};
    return c;
  }

  // Sets the routes and removes the log, so what requests.log holds afterwards belongs to this
  // scenario alone. Removing a log that is not there is no error.
  static void serve(const json& routes) {
    writeText(dir_ / "routes.json", routes.dump());
    fs::remove(dir_ / "requests.log");
  }

  // `file` is a path on the server, while `sig` names a signature file in dir_ that is read at
  // once, so it must already have been made.
  static json manifest(const std::string& version, const std::string& file, const char* sig) {
    return {{"version", version},
            {"platforms", {{"linux-x86_64", {{"url", url("/" + file)}, {"signature", signature(sig)}}}}}};
  }

  static inline fs::path dir_;
  static inline pid_t server_ = 0;
  static inline int port_ = 0;
};

TEST_F(UpdateFlowTest, CheckAsksOnceAndFindsOnlyNewerReleasesForThisPlatform) {
  struct Case {
    const char* name;
    json route;
    std::string expect;  // "none", "offer", or the error
  };
  // Quoted values are cut after 64 bytes and followed by their full length. The date is 20
  // characters of prefix, 100000 nines and a Z, so 100021, and 44 nines of it are shown. The long
  // version has 1 + 100000 + 4 = 100005 characters. In the accented case 63 letters leave one byte
  // for a two-byte character, so the cut falls before it. The NUL case passes its length of 7,
  // since a plain literal would end at the NUL.
  const Case cases[] = {
      {"equal version", {{"body", manifest("0.1.5", "payload.zip", "release.minisig").dump()}}, "none"},
      {"older version", {{"body", manifest("0.1.4", "payload.zip", "release.minisig").dump()}}, "none"},
      {"no content", {{"status", 204}}, "none"},
      {"pre-release of the next patch",
       {{"body", manifest("0.1.6-beta.1", "payload.zip", "release.minisig").dump()}},
       "offer"},
      {"server error",
       {{"status", 500}, {"body", "oops"}},
       "update endpoint did not respond with a successful status code"},
      {"not a manifest", {{"body", "<html>"}}, "failed to deserialize update response: not JSON"},
      {"other platforms only",
       {{"body",
         json{{"version", "0.2.0"}, {"platforms", {{"windows-x86_64", {{"url", "u"}, {"signature", "s"}}}}}}.dump()}},
       "the platform `linux-x86_64-zip` or `linux-x86_64` was not found in the response `platforms` object"},
      {"redirect to plain HTTP",
       {{"status", 302}, {"location", url("/downloads/latest.json", "http")}},
       "update check failed: Unsupported protocol"},
      {"deeply nested manifest",
       {{"body", R"({"version":"0.2.0","x":)" + std::string(100000, '[') + std::string(100000, ']') + "}"}},
       "failed to deserialize update response: nested deeper than 16 levels"},
      {"very long pub_date",
       {{"body",
         json{{"version", "0.2.0"}, {"pub_date", "2026-12-01T10:00:00." + std::string(100000, '9') + "Z"}}.dump()}},
       "failed to deserialize update response: invalid value for `pub_date`: \"2026-12-01T10:00:00." +
           std::string(44, '9') + "… (100021 characters)\""},
      {"very long version",
       {{"body", json{{"version", "1" + std::string(100000, '0') + ".0.0"}}.dump()}},
       "failed to deserialize update response: invalid semantic version `1" + std::string(63, '0') +
           "… (100005 characters)`"},
      {"stalled server",
       {{"body", std::string(2000, ' ')}, {"stall", true}},
       "update check failed: Timeout was reached"},
      {"endless drip above the stall limit",
       {{"drip", {{"bytes", 10}, {"every", 100}}}},
       "update check failed: the manifest did not arrive within the 3 s allowed"},
      {"version cut inside a character",
       {{"body", json{{"version", std::string(63, 'a') + "é"}}.dump()}},
       "failed to deserialize update response: invalid semantic version `" + std::string(63, 'a') +
           "… (64 characters)`"},
      {"version with a NUL",
       {{"body", json{{"version", std::string("0.2.0\0x", 7)}}.dump()}},
       "failed to deserialize update response: invalid semantic version `0.2.0\\x00x`"},
  };
  // The cases share one server, so serve() has to come before each check to replace the previous
  // answer.
  for (const auto& c : cases) {
    serve({{"/downloads/latest.json", c.route}});
    const auto result = checkForUpdate(config());
    if (c.expect == "none") {
      EXPECT_TRUE(std::holds_alternative<NoUpdate>(result)) << c.name;
    } else if (c.expect == "offer") {
      ASSERT_TRUE(std::holds_alternative<Release>(result)) << c.name;
      // Only one case expects an offer, so its version is written out here.
      EXPECT_EQ(std::get<Release>(result).version, "0.1.6-beta.1");
    } else {
      ASSERT_TRUE(std::holds_alternative<std::string>(result)) << c.name;
      EXPECT_EQ(std::get<std::string>(result), c.expect) << c.name;
    }
    // The whole log must be this one line. A retry that reached the server would add a second one,
    // also in the cases that end in an error.
    EXPECT_EQ(readText(dir_ / "requests.log"), "/downloads/latest.json\tapplication/json\t" + userAgent("0.1.5") + "\n")
        << c.name;
  }
}

// Release builds trust only the system's authorities; test builds add one, and even then
// a certificate must name the host asked for (the server's names 127.0.0.1, not localhost).
TEST_F(UpdateFlowTest, CertificatesMustBeTrustedAndNameTheServer) {
  // The manifest itself is good and offers a newer release, so the certificate is the only reason
  // left for the check to fail.
  serve({{"/downloads/latest.json", {{"body", manifest("0.2.0", "payload.zip", "release.minisig").dump()}}}});
  // Without caFile only the system's authorities count, and the certificate made in the setup is
  // signed by none of them.
  auto untrusting = config();
  untrusting.caFile.clear();
  auto otherName = config();
  otherName.endpoint = url("/downloads/latest.json", "https", "localhost");
  for (const auto& c : {untrusting, otherName}) {
    const auto result = checkForUpdate(c);
    ASSERT_TRUE(std::holds_alternative<std::string>(result)) << c.endpoint;
    EXPECT_EQ(std::get<std::string>(result), "update check failed: SSL peer certificate or SSH remote key was not OK")
        << c.endpoint;
    // serve() removed the log, so its absence shows that the connection ended before any HTTP
    // request was sent over it.
    EXPECT_FALSE(fs::exists(dir_ / "requests.log")) << "a request went out to " << c.endpoint;
  }
}

// First a download that succeeds, with its callbacks counted, then a table of downloads that must
// each end in their own error and hand back no bytes.
TEST_F(UpdateFlowTest, DownloadKeepsOnlyVerifiedBytesAndReportsProgress) {
  const std::string payload = readText(dir_ / "payload.zip");
  serve({{"/payload.zip", {{"file", (dir_ / "payload.zip").string()}}}});
  // Filled in by hand, so the download is tested without a check before it. The version and
  // platform agree with kComment, the trusted comment the signature has to carry.
  Release release{.version = "0.2.0",
                  .notes = "",
                  .date = std::nullopt,
                  .url = url("/payload.zip"),
                  .signature = signature("release.minisig"),
                  .platformKey = "linux-x86_64",
                  .raw = nullptr};
  std::optional<std::uint64_t> announced;
  std::size_t received = 0;
  int finished = 0;
  const auto result = downloadUpdate(config(), release,
                                     {.started = [&](auto length) { announced = length; },
                                      .progress = [&](std::size_t chunk) { received += chunk; },
                                      .finished = [&] { ++finished; }});
  // The message is built only when the assertion fails. On success the result holds no string, and
  // std::get would throw.
  ASSERT_TRUE(std::holds_alternative<std::vector<std::uint8_t>>(result)) << std::get<std::string>(result);
  EXPECT_EQ(std::string(std::get<0>(result).begin(), std::get<0>(result).end()), payload);
  // The announced length, the sum of the chunks and the payload's size must agree. Started alone,
  // or progress that misses the last chunk, would not pass.
  EXPECT_EQ(announced, payload.size());
  EXPECT_EQ(received, payload.size());
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(readText(dir_ / "requests.log"), "/payload.zip\tapplication/octet-stream\t" + userAgent("0.1.5") + "\n");

  // `sig` names a signature file in dir_, and `limit` becomes maxPayloadBytes for that case alone.
  struct Case {
    const char* name;
    std::string path;
    json route;
    std::string sig;
    std::size_t limit;
    std::string error;
  };
  // Each case breaks one thing. old.minisig is a genuine signature by the release key over these
  // very bytes, so only its trusted comment gives it away. A chunked body announces no length, so
  // its bound has to be enforced while bytes arrive. Both dripping cases are allowed 4 s: 4096
  // announced bytes, or the 1024-byte bound, round up to one second at the floor rate, plus the
  // grace of three.
  const Case cases[] = {
      {"not found",
       "/gone.zip",
       {{"status", 404}},
       "release.minisig",
       kMaxPayloadBytes,
       "Download request failed with status: 404"},
      {"signed by another key",
       "/payload.zip",
       {{"file", (dir_ / "payload.zip").string()}},
       "other.minisig",
       kMaxPayloadBytes,
       "the file was signed with another key than the release key"},
      {"tampered payload",
       "/tampered.zip",
       {{"file", (dir_ / "tampered.zip").string()}},
       "release.minisig",
       kMaxPayloadBytes,
       "the signature does not match the file"},
      {"past the size bound",
       "/big.bin",
       {{"file", (dir_ / "big.bin").string()}},
       "big.minisig",
       1024,
       "download failed: the response is larger than the 1024 bytes allowed"},
      {"chunked past the size bound",
       "/big.bin",
       {{"file", (dir_ / "big.bin").string()}, {"chunked", true}},
       "big.minisig",
       1024,
       "download failed: the response is larger than the 1024 bytes allowed"},
      {"older release offered as newer",
       "/payload.zip",
       {{"file", (dir_ / "payload.zip").string()}},
       "old.minisig",
       kMaxPayloadBytes,
       "the signature is for another release: its trusted comment is `harthwick 0.1.4 linux-x86_64`, not `" + kComment +
           "`"},
      {"redirect to plain HTTP",
       "/moved.zip",
       {{"status", 301}, {"location", url("/payload.zip", "http")}},
       "release.minisig",
       kMaxPayloadBytes,
       "download failed: Unsupported protocol"},
      {"stalled server",
       "/payload.zip",
       {{"file", (dir_ / "payload.zip").string()}, {"stall", true}},
       "release.minisig",
       kMaxPayloadBytes,
       "download failed: Timeout was reached"},
      // Fast enough for the stall limit, far too slow for what it announced: 4096 bytes
      // at the floor rate take a second, and the test's grace is three.
      {"announced body dripping",
       "/drip.zip",
       {{"drip", {{"bytes", 10}, {"every", 100}, {"length", 4096}}}},
       "release.minisig",
       kMaxPayloadBytes,
       "download failed: the 4096 bytes announced did not arrive within the 4 s allowed"},
      {"unannounced body dripping",
       "/drip.zip",
       {{"drip", {{"bytes", 10}, {"every", 100}}}},
       "release.minisig",
       1024,
       "download failed: a body of no announced length did not end within the 4 s allowed for the 1024-byte bound"},
  };
  for (const auto& c : cases) {
    serve({{c.path, c.route}});
    // A fresh configuration for each case, so a small limit does not carry over into the next one.
    // `release` is reused, with only its address and signature replaced.
    auto limited = config();
    limited.maxPayloadBytes = c.limit;
    release.url = url(c.path);
    release.signature = signature(c.sig.c_str());
    // No callbacks are given here, so the download must also work without them.
    const auto refused = downloadUpdate(limited, release, {});
    ASSERT_TRUE(std::holds_alternative<std::string>(refused)) << c.name;
    EXPECT_EQ(std::get<std::string>(refused), c.error) << c.name;
  }
}

// Every transfer ends in bounded time however the server paces it: the payload's time
// follows its announced length, or the size bound when it announces none.
TEST(UpdateDeadlineTest, DownloadTimeFollowsTheLengthAtTheFloorRate) {
  const UpdaterConfig defaults;
  EXPECT_EQ(defaults.manifestTime, 60s);
  // The expected time is the length divided by 64 KiB per second, rounded up, plus 60 s of grace.
  // One byte and 64 KiB both take 1 s, 100 MiB takes 1600 s, and the 512 MiB bound takes 8192 s,
  // which also caps a length of 1 TiB.
  const struct {
    std::optional<std::uint64_t> length;
    std::chrono::seconds allowed;
  } cases[] = {
      {0, 60s},
      {1, 61s},
      {64 * 1024, 61s},
      {100 * 1024 * 1024, 1600s + 60s},
      {std::nullopt, 8192s + 60s},            // the 512 MiB bound
      {std::uint64_t{1} << 40, 8192s + 60s},  // never more than the bound's time
  };
  for (const auto& c : cases) {
    EXPECT_EQ(downloadTimeAllowed(defaults, c.length), c.allowed) << c.length.value_or(0);
  }
}

// The page's commands through the bridge: check, download with progress, install.
// `scheduled` counts every task handed to this host, and lives on after it.
class QueueHost : public bridge::HostServices {
 public:
  // A caller that wants to read the count after the host is gone passes its own counter. The
  // lambda keeps a share of it, but it also uses `this`, so it must not run once the host is
  // destroyed.
  explicit QueueHost(std::shared_ptr<std::atomic<int>> scheduled = std::make_shared<std::atomic<int>>())
      : mainThread_([this, scheduled](std::function<void()> task) {
          ++*scheduled;
          // Tasks are posted from worker threads while the test's thread takes them out, so both
          // sides hold the lock.
          std::lock_guard lock(mutex_);
          tasks_.push_back(std::move(task));
        }) {}
  // Closes the post while the queue and its lock still exist. Workers may hold copies from
  // mainThread(), and a later post through one must not reach this object.
  ~QueueHost() override { mainThread_.close(); }
  // Keeps the messages in the order they were emitted, which the download test checks from Started
  // to Finished.
  void emit(std::uint64_t channel, const json& message) override { events.emplace_back(channel, message); }
  void restart(const std::string&) override {}
  bridge::MainThreadPost mainThread() override { return mainThread_; }
  // Runs posted tasks until `done` holds, as the main loop would.
  bool pumpUntil(const std::function<bool()>& done) {
    // Sleeps only in rounds that found no task, so an idle wait gives up after about 600 x 20 ms =
    // 12 s instead of hanging the test run.
    for (int i = 0; i < 600 && !done(); ++i) {
      std::vector<std::function<void()>> ready;
      {
        std::lock_guard lock(mutex_);
        // Takes the whole queue under the lock and runs it after the lock is released. A task that
        // posts another would otherwise lock the same mutex twice; its new task waits for the next
        // round.
        ready.swap(tasks_);
      }
      for (auto& task : ready) task();
      if (ready.empty()) std::this_thread::sleep_for(20ms);
    }
    return done();
  }
  std::vector<std::pair<std::uint64_t, json>> events;

 private:
  std::mutex mutex_;
  std::vector<std::function<void()>> tasks_;
  // Declared last, so it is built after the mutex and the queue its lambda uses, and destroyed
  // before them.
  bridge::MainThreadPost mainThread_;
};

TEST_F(UpdateFlowTest, PageCommandsCheckDownloadAndInstallTheNewProgram) {
  serve({{"/downloads/latest.json", {{"body", manifest("0.2.0", "payload.zip", "release.minisig").dump()}}},
         {"/payload.zip", {{"file", (dir_ / "payload.zip").string()}}}});
  // The program gets a folder of its own, so counting the folder's entries later shows whether an
  // install left a temporary file behind.
  const fs::path program = dir_ / "install" / "harthwick";
  fs::create_directories(program.parent_path());
  writeText(program, "old program");
  const auto c = config();
  auto [updater, resources] = lib::updaterExtensions({c.endpoint, c.publicKey, c.caFile}, program.string());
  const bridge::Bridge bridge(bridge::PermissionSet("main", bridge::grantedGroups()), std::string(serve::kAppOrigin),
                              {updater, resources});
  QueueHost host;
  // Sends one message as the page would and runs the host's tasks until the answer is there. If
  // none comes in time, the caller gets a failure reading "no answer" and the test is marked as
  // failed.
  const auto call = [&](const json& message) {
    std::optional<bridge::Result> answer;
    bridge.handle({"main", "harthwick://localhost/"}, message.dump(), host, [&](bridge::Result r) { answer = r; });
    EXPECT_TRUE(host.pumpUntil([&] { return answer.has_value(); })) << message;
    return answer.value_or(bridge::Result::failure("no answer"));
  };

  const auto checked = call({{"cmd", "plugin:updater|check"}});
  ASSERT_TRUE(checked.ok) << checked.value;
  const json handle = json::parse(checked.value);
  EXPECT_EQ(handle["version"], "0.2.0");
  // The extension is not given the 0.1.5 of config(); it compares with the version of this build.
  // The offered 0.2.0 must therefore stay newer than kVersion, or the check has nothing to offer.
  EXPECT_EQ(handle["currentVersion"], std::string(kVersion));
  EXPECT_EQ(handle["rawJson"]["version"], "0.2.0");

  // `rid` names the release found by the check, and events go to channel 3. The answer is another
  // rid, which stands for the downloaded bytes and is passed to the install as bytesRid.
  const auto downloaded =
      call({{"cmd", "plugin:updater|download"}, {"args", {{"rid", handle["rid"]}, {"onEvent", {{"__channel", 3}}}}}});
  ASSERT_TRUE(downloaded.ok) << downloaded.value;
  // One Started, at least one Progress and one Finished; how many Progress events come depends on
  // how the body is split on the way.
  ASSERT_GE(host.events.size(), 3u);
  EXPECT_EQ(host.events.front().second["event"], "Started");
  EXPECT_EQ(host.events.front().second["data"]["contentLength"], fs::file_size(dir_ / "payload.zip"));
  EXPECT_EQ(host.events[1].second["event"], "Progress");
  EXPECT_EQ(host.events.back().second, (json{{"event", "Finished"}}));
  EXPECT_EQ(readText(program), "old program");  // nothing installed yet

  // The install runs on a thread of its own: the main thread is free (here: the handler
  // returns unanswered) until it hands back its answer.
  std::optional<bridge::Result> installed;
  bridge.handle({"main", "harthwick://localhost/"},
                json{{"cmd", "plugin:updater|install"},
                     {"args", {{"updateRid", handle["rid"]}, {"bytesRid", json::parse(downloaded.value)}}}}
                    .dump(),
                host, [&](bridge::Result r) { installed = r; });
  EXPECT_FALSE(installed.has_value()) << "installed on the main thread";
  ASSERT_TRUE(host.pumpUntil([&] { return installed.has_value(); }));
  ASSERT_TRUE(installed->ok) << installed->value;
  // The file holds the unpacked program, not the archive that was downloaded.
  EXPECT_EQ(readText(program), kProgram);
  // The first close releases the release handle, so the same rid must be unknown to the second.
  EXPECT_EQ(call({{"cmd", "plugin:resources|close"}, {"args", {{"rid", handle["rid"]}}}}).ok, true);
  EXPECT_EQ(call({{"cmd", "plugin:resources|close"}, {"args", {{"rid", handle["rid"]}}}}).value,
            "no resource with that rid");

  // Verified payloads whose program would not run, or not as what it claims, are refused
  // before a byte is written.
  const struct {
    const char* name;
    std::string error;
  } refusals[] = {
      {"link", "the update archive's harthwick is not a regular file"},
      {"aarch64", "the update archive's harthwick is built for another processor (ELF machine 183)"},
      {"polyglot", "the update archive's harthwick is not a 64-bit little-endian ELF program"},
      {"lying", "the update archive's harthwick unpacks to more than the " + std::to_string(kProgram.size()) +
                    " bytes its entry records"},
  };
  // Each name selects an archive and the signature made for it. Check and download have to
  // succeed, so the refusal can only come from the install.
  for (const auto& r : refusals) {
    const std::string file = std::string(r.name) + ".zip";
    serve({{"/downloads/latest.json",
            {{"body", manifest("0.2.0", file, (std::string(r.name) + ".minisig").c_str()).dump()}}},
           {"/" + file, {{"file", (dir_ / file).string()}}}});
    // Puts the old content back, since the successful install above replaced it.
    writeText(program, "old program");
    const json offered = json::parse(call({{"cmd", "plugin:updater|check"}}).value);
    const auto bytes = call({{"cmd", "plugin:updater|download"}, {"args", {{"rid", offered["rid"]}}}});
    ASSERT_TRUE(bytes.ok) << r.name << ": " << bytes.value;
    const auto refused = call({{"cmd", "plugin:updater|install"},
                               {"args", {{"updateRid", offered["rid"]}, {"bytesRid", json::parse(bytes.value)}}}});
    EXPECT_FALSE(refused.ok) << r.name;
    EXPECT_EQ(refused.value, r.error) << r.name;
    EXPECT_EQ(readText(program), "old program") << r.name;
    // The program is the only entry in its folder: a refused install leaves no partly written file
    // beside it.
    EXPECT_EQ(std::distance(fs::directory_iterator(program.parent_path()), fs::directory_iterator()), 1) << r.name;
  }
  // The polyglot's shell commands would have created this file, so its absence shows they were not
  // run on the way to the refusal.
  EXPECT_FALSE(fs::exists(fixtures::kPolyglotMark));

  // A page outside the program's origin is refused before anything happens.
  std::optional<bridge::Result> foreign;
  bridge.handle({"main", "https://example.com/"}, R"({"cmd":"plugin:updater|check"})", host,
                [&](bridge::Result r) { foreign = r; });
  // Checked without running the host's tasks: the refusal has to be given within handle() itself.
  ASSERT_TRUE(foreign);
  EXPECT_FALSE(foreign->ok);
}

// The window closes while a check is still waiting on the server: the thread finishes
// later and hands nothing to the host that is gone.
TEST_F(UpdateFlowTest, ACheckOutlivingTheWindowLeavesTheHostAlone) {
  serve({{"/downloads/latest.json",
          {{"body", manifest("0.2.0", "payload.zip", "release.minisig").dump()}, {"delay", 1000}}}});
  const auto c = config();
  auto [updater, resources] = lib::updaterExtensions({c.endpoint, c.publicKey, c.caFile}, "/nonexistent");
  const bridge::Bridge bridge(bridge::PermissionSet("main", bridge::grantedGroups()), std::string(serve::kAppOrigin),
                              {updater, resources});
  // Held here as well as by the host's lambda, so the count can be read after the host is gone.
  auto scheduled = std::make_shared<std::atomic<int>>(0);
  {
    // The host lives only in this block. Leaving it, while the server still holds back its answer,
    // plays the closing window.
    QueueHost host(scheduled);
    bridge.handle({"main", "harthwick://localhost/"}, R"({"cmd":"plugin:updater|check"})", host,
                  [](bridge::Result) { ADD_FAILURE() << "answered a page that is gone"; });
    // Waits up to 2 s for the request to show in the log. Without this the host could go before
    // the check had started, and the test would prove nothing.
    for (int i = 0; i < 200 && !fs::exists(dir_ / "requests.log"); ++i) std::this_thread::sleep_for(10ms);
    ASSERT_TRUE(fs::exists(dir_ / "requests.log")) << "the check never reached the server";
  }
  std::this_thread::sleep_for(2500ms);  // the answer arrives after a second; the thread ends after it
  // The counter goes up whenever a task reaches the host's queue, so zero means the late answer
  // was dropped at the closed post.
  EXPECT_EQ(scheduled->load(), 0);
}

}  // namespace
}  // namespace harthwick::update
