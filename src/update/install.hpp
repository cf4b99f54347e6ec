// Installing a verified payload: what kind it is, where it goes, and the command
// lines of the Windows installers; on Linux, the program taken out of a ZIP and put
// in place of the running executable.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "update/program_file.hpp"

namespace harthwick::update {

enum class PayloadKind { Zip, Nsis, Msi, Unknown };

PayloadKind payloadKind(std::span<const std::uint8_t> bytes);

// "<product>-<version>-update": a folder name under the temporary directory, or nothing
// when the version could leave that folder ("/", "\", "..", NUL, or empty).
std::optional<std::string> installFolderName(std::string_view product, std::string_view version);

enum class InstallMode { BasicUi, Quiet, Passive };

// NSIS installer arguments: the mode's, then /UPDATE, then /ARGS and the program's own.
std::vector<std::string> nsisArguments(InstallMode mode, std::span<const std::string> programArgs);

// The msiexec command line for a Windows Installer package. The program's own arguments
// travel in LAUNCHAPPARGS as one quoted value, each quote inside it doubled.
std::vector<std::string> msiCommandLine(InstallMode mode, std::string_view systemRoot, std::string_view packagePath,
                                        std::span<const std::string> programArgs);

// The file named `programName` inside a ZIP payload. The archive is refused whole when
// it is damaged, has bytes after its end, or names an entry that would leave its folder;
// the program must be a regular file (no link, no folder) of at most `maxProgramBytes`
// unpacked, inflate to exactly the size its entry records with the CRC it records, and
// pass programProblem.
std::variant<std::vector<std::uint8_t>, std::string> programFromZip(std::span<const std::uint8_t> zip,
                                                                    std::string_view programName,
                                                                    std::size_t maxProgramBytes);

// Writes `bytes` to a new file beside `target`, flushes it, gives it `target`'s
// permission bits and renames it over `target` in one step. Returns the operating
// system's error, or empty.
std::string replaceExecutable(const std::string& target, std::span<const std::uint8_t> bytes);

}  // namespace harthwick::update
