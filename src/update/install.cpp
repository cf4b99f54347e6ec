/*
 * Turns a downloaded payload into an installed program along one of two paths. For Windows
 * installers it names a folder and builds the arguments for the NSIS program or msiexec, without
 * starting either. For a ZIP it checks the archive, unpacks one program into memory, writes it
 * beside the running executable and renames it into place. The payload must have passed its
 * signature check beforehand, as none is made here.
 */
#include "update/install.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <zip.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace harthwick::update {

namespace {

bool startsWith(std::span<const std::uint8_t> bytes, std::initializer_list<std::uint8_t> magic) {
  return bytes.size() >= magic.size() && std::equal(magic.begin(), magic.end(), bytes.begin());
}

// An entry name that stays inside the folder it is unpacked into.
bool safeEntryName(std::string_view name) {
  if (name.empty() || name.front() == '/' || name.front() == '\\' || name.find('\0') != std::string_view::npos) {
    return false;
  }
  if (name.size() > 1 && name[1] == ':') return false;  // a drive letter
  // Walks the parts between either kind of separator. Only a whole part of two dots is refused:
  // a/../b fails, while a..b/c passes.
  std::size_t start = 0;
  while (start <= name.size()) {
    const std::size_t end = name.find_first_of("/\\", start);
    const std::string_view part =
        name.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
    if (part == "..") return false;
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
  return true;
}

// BasicUi has no switch for NSIS, hence the empty text; nsisArguments does not ask for it in that
// mode, so no empty argument is passed on.
std::string installModeArgument(InstallMode mode, bool msi) {
  switch (mode) {
    case InstallMode::Passive:
      return msi ? "/passive" : "/P";
    case InstallMode::Quiet:
      return msi ? "/quiet" : "/S";
    case InstallMode::BasicUi:
      return msi ? "/qb+" : "";
  }
  return "";
}

// One argument as a Windows program reads its command line: quoted, with each quote
// escaped by a backslash and the backslashes before a quote (or the closing one) doubled.
std::string quoteArgument(std::string_view arg) {
  std::string quoted = "\"";
  std::size_t backslashes = 0;
  for (const char c : arg) {
    if (c == '\\') {
      ++backslashes;
      continue;
    }
    // Backslashes are held back until the next character shows whether they precede a quote. One
    // backslash and a quote become three backslashes and the quote, while the backslash in C:\dir
    // stays single.
    quoted.append(c == '"' ? backslashes * 2 + 1 : backslashes, '\\');
    backslashes = 0;
    quoted += c;
  }
  quoted.append(backslashes * 2, '\\');
  return quoted + "\"";
}

std::string commandLine(std::span<const std::string> args) {
  std::string line;
  for (const auto& arg : args) line += (line.empty() ? "" : " ") + quoteArgument(arg);
  return line;
}

// A property value on msiexec's command line: in quotes, each quote inside doubled.
std::string msiPropertyValue(std::string_view value) {
  std::string quoted = "\"";
  for (const char c : value) quoted += c == '"' ? std::string("\"\"") : std::string(1, c);
  return quoted + "\"";
}

// The entry is a plain file: not a folder, and not a symbolic link where the archive
// records Unix file types.
bool regularFileEntry(zip_t* archive, zip_int64_t index) {
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  if (zip_file_get_external_attributes(archive, static_cast<zip_uint64_t>(index), 0, &system, &attributes) != 0) {
    return false;
  }
  constexpr zip_uint32_t kDosFolder = 0x10;
  if (attributes & kDosFolder) return false;
  if (system == ZIP_OPSYS_UNIX) {
    // The upper 16 bits hold the Unix mode: 0x81ED0000 gives S_IFREG and passes, 0xA1FF0000 gives
    // S_IFLNK and is refused. A type of 0 means that none was recorded.
    const zip_uint32_t type = (attributes >> 16) & S_IFMT;
    return type == 0 || type == S_IFREG;
  }
  return true;
}

// The CRC-32 that ZIP entries record. The table is built once, on first use, and empty input gives
// 0.
std::uint32_t crc32(std::span<const std::uint8_t> bytes) {
  static const auto table = [] {
    std::array<std::uint32_t, 256> t{};
    for (std::uint32_t i = 0; i < 256; ++i) {
      std::uint32_t c = i;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[i] = c;
    }
    return t;
  }();
  std::uint32_t crc = 0xFFFFFFFFu;
  for (const std::uint8_t b : bytes) crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
  return crc ^ 0xFFFFFFFFu;
}

}  // namespace

// Judges by the leading bytes alone. MZ opens Windows executables in general, not just NSIS ones,
// and an empty ZIP, which begins with other bytes, comes out as Unknown.
PayloadKind payloadKind(std::span<const std::uint8_t> bytes) {
  if (startsWith(bytes, {'P', 'K', 3, 4})) return PayloadKind::Zip;
  if (startsWith(bytes, {'M', 'Z'})) return PayloadKind::Nsis;
  if (startsWith(bytes, {0xD0, 0xCF, 0x11, 0xE0, 0xA1, 0xB1, 0x1A, 0xE1})) return PayloadKind::Msi;
  return PayloadKind::Unknown;
}

std::optional<std::string> installFolderName(std::string_view product, std::string_view version) {
  // The explicit length of 3 keeps the NUL in the searched set; a plain literal would end before
  // it. The product name is not checked and goes in as given.
  if (version.empty() || version.find_first_of(std::string_view("/\\\0", 3)) != std::string_view::npos ||
      version.find("..") != std::string_view::npos) {
    return std::nullopt;
  }
  return std::string(product) + "-" + std::string(version) + "-update";
}

std::vector<std::string> nsisArguments(InstallMode mode, std::span<const std::string> programArgs) {
  std::vector<std::string> args;
  if (mode == InstallMode::Passive || mode == InstallMode::Quiet) {
    args = {installModeArgument(mode, false), "/R"};
  }
  args.push_back("/UPDATE");
  args.push_back("/ARGS");
  args.insert(args.end(), programArgs.begin(), programArgs.end());
  return args;
}

std::vector<std::string> msiCommandLine(InstallMode mode, std::string_view systemRoot, std::string_view packagePath,
                                        std::span<const std::string> programArgs) {
  // The package path and the property value bring their own quotes, so running these elements
  // through quoteArgument would escape those quotes with backslashes. A program argument --x is
  // first quoted to "--x" and then becomes LAUNCHAPPARGS="""--x""".
  return {std::string(systemRoot) + "\\System32\\msiexec.exe",
          "/i",
          "\"" + std::string(packagePath) + "\"",
          installModeArgument(mode, true),
          "/promptrestart",
          "AUTOLAUNCHAPP=True",
          "LAUNCHAPPARGS=" + msiPropertyValue(commandLine(programArgs))};
}

std::variant<std::vector<std::uint8_t>, std::string> programFromZip(std::span<const std::uint8_t> zip,
                                                                    std::string_view programName,
                                                                    std::size_t maxProgramBytes) {
  zip_error_t error;
  zip_error_init(&error);
  // The 0 leaves the buffer with the caller: libzip reads it in place and does not free it.
  zip_source_t* source = zip_source_buffer_create(zip.data(), zip.size(), 0, &error);
  if (!source) return std::string("the update archive could not be read");
  // ZIP_CHECKCONS also refuses bytes after the end of the archive.
  zip_t* archive = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
  if (!archive) {
    // On success the archive takes over the source; on failure it still has to be freed here.
    zip_source_free(source);
    std::string message = "the update is not a valid ZIP archive: ";
    message += zip_error_strerror(&error);
    zip_error_fini(&error);
    return message;
  }
  std::unique_ptr<zip_t, decltype(&zip_discard)> owned(archive, zip_discard);
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  zip_int64_t programIndex = -1;
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* name = zip_get_name(archive, i, ZIP_FL_ENC_RAW);
    // The loop goes on after the program is found, so one bad name anywhere refuses the archive.
    // If a name is repeated, the last index wins.
    if (!name || !safeEntryName(name)) return std::string("the update archive names a file outside its folder");
    if (programName == name) programIndex = i;
  }
  if (programIndex < 0) return "the update archive does not hold " + std::string(programName);
  if (!regularFileEntry(archive, programIndex)) {
    return "the update archive's " + std::string(programName) + " is not a regular file";
  }
  zip_stat_t stat;
  if (zip_stat_index(archive, programIndex, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)) {
    return std::string("the update archive's program could not be read");
  }
  // The recorded size is held to the limit before it sets the size of the allocation below.
  if (stat.size > maxProgramBytes) {
    return "the update archive's program is larger than the " + std::to_string(maxProgramBytes) + " bytes allowed";
  }
  const std::string program = "the update archive's " + std::string(programName);
  // One byte more than recorded is asked for: an entry that inflates past its recorded
  // size is refused, not cut to it.
  std::vector<std::uint8_t> bytes(stat.size + 1);
  std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(archive, programIndex, 0), zip_fclose);
  if (!file) return program + " could not be read";
  std::size_t read = 0;
  // zip_fread may return less than asked. With 100 bytes recorded the buffer holds 101: an entry
  // inflating to 150 stops at 101 and is refused as more, one ending at 80 as fewer.
  while (read < bytes.size()) {
    const zip_int64_t n = zip_fread(file.get(), bytes.data() + read, bytes.size() - read);
    if (n < 0) return program + " could not be read: " + zip_file_strerror(file.get());
    if (n == 0) break;
    read += static_cast<std::size_t>(n);
  }
  if (read != stat.size) {
    return program + " unpacks to " + (read > stat.size ? "more" : "fewer") + " than the " + std::to_string(stat.size) +
           " bytes its entry records";
  }
  bytes.resize(read);
  if (!(stat.valid & ZIP_STAT_CRC) || crc32(bytes) != stat.crc) return program + " fails its CRC check";
  if (std::string problem = programProblem(bytes); !problem.empty()) return program + " " + problem;
  return bytes;
}

std::string replaceExecutable(const std::string& target, std::span<const std::uint8_t> bytes) {
  struct stat old {};
  if (stat(target.c_str(), &old) != 0) return "cannot read " + target + ": " + std::strerror(errno);
  // A fresh name, created here and nowhere else: nothing planted beside the program is followed.
  std::string temporary = target + ".update-XXXXXX";
  // Being in the same folder keeps the later rename within one file system, where it can replace
  // the target in one step.
  const int fd = mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return "cannot write beside " + target + ": " + std::strerror(errno);
  const auto fail = [&](const char* what) {
    // The message is built before close and unlink, as either may change errno.
    const std::string message = std::string(what) + " " + temporary + ": " + std::strerror(errno);
    close(fd);
    unlink(temporary.c_str());
    return message;
  };
  for (std::size_t written = 0; written < bytes.size();) {
    const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return fail("cannot write");
    written += static_cast<std::size_t>(n);
  }
  // Flushed before the rename, so that a crash does not leave the target's name on a file whose
  // bytes never reached the disk.
  if (fsync(fd) != 0) return fail("cannot flush");
  // mkostemp gives the file read and write permission for its owner only, so without this the new
  // program could not be run. An old mode of 0100755 gives 0755; a set-user-ID bit is not carried
  // over.
  if (fchmod(fd, old.st_mode & 0777) != 0) return fail("cannot set the permissions of");
  close(fd);
  if (rename(temporary.c_str(), target.c_str()) != 0) {
    const std::string message = "cannot replace " + target + ": " + std::strerror(errno);
    unlink(temporary.c_str());
    return message;
  }
  return {};
}

}  // namespace harthwick::update
