/*
 * Exercises the install half of an update without a network: recognising a payload, naming its
 * folder, building Windows installer command lines, unpacking and judging the program, and
 * replacing the executable. Archives are really built with libzip, then altered through the
 * fixtures where a test needs one that contradicts itself. programFromZip returns either the
 * program's bytes or an error text, while programProblem, programFileProblem and replaceExecutable
 * return an empty string for success. The installer command lines are only compared, not run.
 * Files are made in the temporary folder under names with the process id.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "test/support/update_fixtures.hpp"
#include "update/install.hpp"

namespace harthwick::update {
namespace {

namespace fs = std::filesystem;

// Copies the whole view. A std::string keeps its NUL bytes, which ELF images are full of, but a
// literal passed directly ends at its first NUL.
std::vector<std::uint8_t> bytes(std::string_view text) { return {text.begin(), text.end()}; }

using fixtures::Elf;
using fixtures::elfImage;

// 136 bytes, well below kBound, so the size limit plays no part unless a test adds to it.
const std::string kElf = elfImage();
const std::string kPolyglot = fixtures::polyglot();

// One file for makeZip. The name is stored as given, so a test can ask for "../x" or "/etc/x".
struct Entry {
  std::string name;
  std::string content;
  mode_t mode = S_IFREG | 0755;  // as recorded for Unix
};

// A ZIP archive holding `entries`, made with libzip in a temporary file.
std::vector<std::uint8_t> makeZip(const std::vector<Entry>& entries) {
  // Each call uses the same path again: ZIP_TRUNCATE starts it afresh, and the file is removed
  // once its bytes are read.
  const fs::path path = fs::temp_directory_path() / ("harthwick-zip-" + std::to_string(getpid()) + ".zip");
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  EXPECT_NE(archive, nullptr);
  for (const auto& [name, content, mode] : entries) {
    // libzip keeps only the pointer and reads it in zip_close, so `entries` must outlive that
    // call. The loop binds by reference for the same reason; copies would be gone by then.
    zip_source_t* source = zip_source_buffer(archive, content.data(), content.size(), 0);
    const zip_int64_t index = zip_file_add(archive, name.c_str(), source, ZIP_FL_ENC_UTF_8);
    EXPECT_GE(index, 0) << name;
    // The mode goes into the upper 16 bits, file type included. A mode of 0 records no type at
    // all, as the test of Windows-made archives needs.
    EXPECT_EQ(zip_file_set_external_attributes(archive, index, 0, ZIP_OPSYS_UNIX, zip_uint32_t{mode} << 16), 0);
  }
  EXPECT_EQ(zip_close(archive), 0);
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> data((std::istreambuf_iterator<char>(in)), {});
  fs::remove(path);
  return data;
}

TEST(InstallTest, RecognisesPayloads) {
  EXPECT_EQ(payloadKind(makeZip({{"harthwick", "x"}})), PayloadKind::Zip);
  // The literal ends at its NUL, so payloadKind sees three bytes here and must decide from those.
  EXPECT_EQ(payloadKind(bytes("MZ\x90\0 installer")), PayloadKind::Nsis);
  EXPECT_EQ(payloadKind(bytes("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1 package")), PayloadKind::Msi);
  EXPECT_EQ(payloadKind(bytes("#!/bin/sh")), PayloadKind::Unknown);
  // An empty payload must be answered as unknown without reading a first byte.
  EXPECT_EQ(payloadKind({}), PayloadKind::Unknown);
}

TEST(InstallTest, FolderNameRefusesVersionsThatLeaveTheTemporaryFolder) {
  EXPECT_EQ(installFolderName("harthwick", "0.2.0-beta.1"), "harthwick-0.2.0-beta.1-update");
  // Either kind of slash, a bare "..", a NUL and an empty version are all refused. The NUL case
  // gives its length of 6, as the view would otherwise stop after "0.2".
  for (const std::string_view bad : {std::string_view("0.2.0/../x"), std::string_view(".."), std::string_view("a\\b"),
                                     std::string_view("0.2\0.0", 6), std::string_view("")}) {
    EXPECT_FALSE(installFolderName("harthwick", bad)) << bad;
  }
}

TEST(InstallTest, WindowsInstallerCommandLines) {
  // Arguments to hand on to the program. The one with a space shows the difference: it stays a
  // separate element for NSIS, but has to be quoted inside the single MSI property.
  const std::vector<std::string> own = {"--flag", "a b"};
  struct Case {
    InstallMode mode;
    std::vector<std::string> nsis;
    std::string msiMode;
  };
  const Case cases[] = {
      {InstallMode::Passive, {"/P", "/R", "/UPDATE", "/ARGS", "--flag", "a b"}, "/passive"},
      {InstallMode::Quiet, {"/S", "/R", "/UPDATE", "/ARGS", "--flag", "a b"}, "/quiet"},
      {InstallMode::BasicUi, {"/UPDATE", "/ARGS", "--flag", "a b"}, "/qb+"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(nsisArguments(c.mode, own), c.nsis);
    EXPECT_EQ(msiCommandLine(c.mode, "C:\\Windows", "C:\\Temp\\harthwick-0.2.0-update\\harthwick.msi", own),
              (std::vector<std::string>{
                  "C:\\Windows\\System32\\msiexec.exe", "/i", "\"C:\\Temp\\harthwick-0.2.0-update\\harthwick.msi\"",
                  c.msiMode, "/promptrestart", "AUTOLAUNCHAPP=True", R"(LAUNCHAPPARGS="""--flag"" ""a b""")"}));
  }
  // With nothing to hand on, /ARGS still closes the list.
  EXPECT_EQ(nsisArguments(InstallMode::Passive, {}), (std::vector<std::string>{"/P", "/R", "/UPDATE", "/ARGS"}));
}

// msiexec reads a doubled quote inside a quoted property value as one quote; the value
// is then the program's command line, each argument quoted as Windows programs read them.
TEST(InstallTest, MsiLaunchArgumentsSurviveMsiexecQuoting) {
  // Two layers of quoting, inside out: say "hi" first becomes "say \"hi\"" as a Windows argument,
  // then each quote is doubled and the whole is wrapped in quotes for msiexec. A backslash at the
  // end, as in C:\dir\, is doubled in the first layer, or it would escape the closing quote.
  const struct {
    std::vector<std::string> args;
    std::string property;
  } cases[] = {
      {{}, R"(LAUNCHAPPARGS="")"},
      {{"--flag", "a b"}, R"(LAUNCHAPPARGS="""--flag"" ""a b""")"},
      {{R"(say "hi")"}, R"(LAUNCHAPPARGS="""say \""hi\""""")"},
      {{R"(C:\dir\)"}, R"(LAUNCHAPPARGS="""C:\dir\\""")"},
      {{R"(a\"b)"}, R"(LAUNCHAPPARGS="""a\\\""b""")"},
  };
  for (const auto& c : cases) {
    // The property is the last element of the command line, so the other parts do not matter here.
    EXPECT_EQ(msiCommandLine(InstallMode::Passive, "C:\\Windows", "p.msi", c.args).back(), c.property)
        << testing::PrintToString(c.args);
  }
}

// Small enough to exceed with a few KiB, yet far above the 136 bytes of kElf.
constexpr std::size_t kBound = 4096;

TEST(InstallTest, TakesTheProgramOutOfASoundArchiveOnly) {
  // The program comes second, so it has to be found by its name and not by its position.
  const auto good = makeZip({{"README", "notes"}, {"harthwick", kElf}});
  const auto program = programFromZip(good, "harthwick", kBound);
  ASSERT_TRUE(std::holds_alternative<std::vector<std::uint8_t>>(program)) << std::get<std::string>(program);
  EXPECT_EQ(std::get<std::vector<std::uint8_t>>(program), bytes(kElf));
  // Archives that record no Unix file type (made on Windows) hold plain files too.
  const auto noType = makeZip({{"harthwick", kElf, 0}});
  EXPECT_TRUE(std::holds_alternative<std::vector<std::uint8_t>>(programFromZip(noType, "harthwick", kBound)));

  // A real program's header, then ten KiB more that the entry does not record.
  auto lying = makeZip({{"harthwick", kElf + std::string(10 * 1024, '\0')}});
  // The entry now records 136 bytes but unpacks to 10376. The recorded size is within kBound, so
  // the error must come from comparing it with what is unpacked.
  fixtures::rewriteEntry(lying, fixtures::EntryField::Size, kElf.size());
  auto shortOfIt = makeZip({{"harthwick", kElf}});
  // Records 137 bytes for content of 136, the smallest possible shortfall.
  fixtures::rewriteEntry(shortOfIt, fixtures::EntryField::Size, kElf.size() + 1);
  auto badCrc = makeZip({{"harthwick", kElf}});
  // Sizes stay right, so only the checksum comparison can notice.
  fixtures::rewriteEntry(badCrc, fixtures::EntryField::Crc, 0x12345678);

  // A copy, since `good` is needed again below for the truncated case. The four bytes land behind
  // the archive's end record.
  auto trailing = good;
  trailing.insert(trailing.end(), {'j', 'u', 'n', 'k'});
  // An unsafe entry name refuses the whole archive, even though the harthwick beside it is sound.
  // The case past the bound holds 136 + 4096 = 4232 bytes.
  const struct {
    const char* name;
    std::vector<std::uint8_t> zip;
    std::string error;
  } cases[] = {
      {"no program", makeZip({{"README", "notes"}}), "the update archive does not hold harthwick"},
      {"entry leaving its folder", makeZip({{"harthwick", kElf}, {"../x", "y"}}),
       "the update archive names a file outside its folder"},
      {"absolute entry", makeZip({{"harthwick", kElf}, {"/etc/x", "y"}}),
       "the update archive names a file outside its folder"},
      {"program is a symbolic link", makeZip({{"harthwick", "/bin/sh", S_IFLNK | 0777}}),
       "the update archive's harthwick is not a regular file"},
      {"program is a folder", makeZip({{"harthwick", "", S_IFDIR | 0755}}),
       "the update archive's harthwick is not a regular file"},
      {"program is a script", makeZip({{"harthwick", "#!/bin/sh\necho new\n"}}),
       "the update archive's harthwick is not an ELF program"},
      {"program for another processor", makeZip({{"harthwick", elfImage({.machine = EM_AARCH64})}}),
       "the update archive's harthwick is built for another processor (ELF machine 183)"},
      {"shell commands behind the ELF magic", makeZip({{"harthwick", kPolyglot}}),
       "the update archive's harthwick is not a 64-bit little-endian ELF program"},
      {"entry inflating past its recorded size", lying,
       "the update archive's harthwick unpacks to more than the " + std::to_string(kElf.size()) +
           " bytes its entry records"},
      {"entry inflating short of its recorded size", shortOfIt,
       "the update archive's harthwick unpacks to fewer than the " + std::to_string(kElf.size() + 1) +
           " bytes its entry records"},
      {"entry with another CRC", badCrc, "the update archive's harthwick could not be read: CRC error"},
      {"program past the bound", makeZip({{"harthwick", kElf + std::string(kBound, '\0')}}),
       "the update archive's program is larger than the 4096 bytes allowed"},
      {"trailing junk", trailing, "the update is not a valid ZIP archive"},
      {"truncated", std::vector<std::uint8_t>(good.begin(), good.begin() + good.size() / 2),
       "the update is not a valid ZIP archive"},
  };
  for (const auto& c : cases) {
    const auto result = programFromZip(c.zip, "harthwick", kBound);
    ASSERT_TRUE(std::holds_alternative<std::string>(result)) << c.name;
    // Compares only the beginning, so an error may carry further detail after the expected text.
    EXPECT_TRUE(std::get<std::string>(result).starts_with(c.error)) << c.name << ": " << std::get<std::string>(result);
  }
}

TEST(InstallTest, OnlyAnExecutableForThisMachineIsAProgram) {
  // The problems are sentence endings that programFromZip puts behind "the update archive's
  // harthwick". Position-independent executables and shared libraries are both ET_DYN; a PT_INTERP
  // entry tells them apart, while ET_EXEC passes without one. The header alone is 64 bytes and
  // places its table at offset 64, just past its end.
  const struct {
    const char* name;
    std::string image;
    std::string problem;  // empty: a program
  } cases[] = {
      {"position-independent executable", elfImage(), ""},
      {"fixed-address executable", elfImage({.type = ET_EXEC, .segment = PT_LOAD}), ""},
      {"shared library", elfImage({.segment = PT_LOAD}), "is a shared library, not an executable program"},
      {"object file", elfImage({.type = ET_REL}), "is not an executable program"},
      {"core dump", elfImage({.type = ET_CORE}), "is not an executable program"},
      {"another processor", elfImage({.machine = EM_AARCH64}), "is built for another processor (ELF machine 183)"},
      {"32-bit", elfImage({.elfClass = ELFCLASS32}), "is not a 64-bit little-endian ELF program"},
      {"big-endian", elfImage({.byteOrder = ELFDATA2MSB}), "is not a 64-bit little-endian ELF program"},
      {"shell commands behind the ELF magic", kPolyglot, "is not a 64-bit little-endian ELF program"},
      {"header alone", elfImage().substr(0, sizeof(Elf64_Ehdr)), "has no readable program header table"},
      {"magic alone",
       "\x7F"
       "ELF",
       "is not an ELF program"},
      {"script", "#!/bin/sh\n", "is not an ELF program"},
  };
  for (const auto& c : cases) EXPECT_EQ(programProblem(bytes(c.image)), c.problem) << c.name;
  // Longer than the 64-byte ELF header, so the polyglot is refused for what its header fields say
  // and not for being too short.
  EXPECT_EQ(kPolyglot.size(), 70u);
  // This build's own program, as a restart reads it.
  EXPECT_EQ(programFileProblem(HARTHWICK_PROGRAM), "");
  // The system's own error text follows, so a missing file reads differently from one that is no
  // program.
  EXPECT_EQ(programFileProblem("/nonexistent/harthwick"), "cannot be read: No such file or directory");
}

// Reads the file byte for byte; one that cannot be opened gives an empty string.
std::string readText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), {});
}

TEST(InstallTest, ReplacesTheExecutableInOneStepKeepingItsPermissions) {
  const fs::path dir = fs::temp_directory_path() / ("harthwick-install-" + std::to_string(getpid()));
  fs::create_directories(dir);
  const fs::path target = dir / "harthwick";
  // Three modes, so an install that always set one fixed mode would fail. From the second round
  // on, the file being rewritten is the one the previous round installed.
  for (const mode_t mode : {0755, 0750, 0700}) {
    std::ofstream(target) << "old";
    // Set explicitly, because the mode of a newly created file depends on the umask of whoever
    // runs the tests.
    ASSERT_EQ(chmod(target.c_str(), mode), 0);
    EXPECT_EQ(replaceExecutable(target.string(), bytes("new")), "");
    EXPECT_EQ(readText(target), "new");
    struct stat info {};
    ASSERT_EQ(stat(target.c_str(), &info), 0);
    // The mask removes the file type from st_mode and keeps the permission, set-id and sticky
    // bits.
    EXPECT_EQ(info.st_mode & 07777, mode);
    EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);  // nothing left beside it
  }

  // A link planted beside the program, where a temporary file of this process would
  // once have gone, is not followed: what it points at stays as it was.
  std::ofstream(dir / "victim") << "victim";
  // Were the link followed, "newer" would end up in the victim file, which is why both files are
  // read afterwards.
  fs::create_symlink(dir / "victim", dir / ("harthwick.update-" + std::to_string(getpid())));
  EXPECT_EQ(replaceExecutable(target.string(), bytes("newer")), "");
  EXPECT_EQ(readText(target), "newer");
  EXPECT_EQ(readText(dir / "victim"), "victim");

  // The folder does not exist, and the replacement must report that instead of creating it.
  const std::string error = replaceExecutable((dir / "missing" / "harthwick").string(), bytes("new"));
  EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
  fs::remove_all(dir);
}

}  // namespace
}  // namespace harthwick::update
