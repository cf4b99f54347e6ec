// Whether a file is a program this build can start: what the restart checks before the
// process ends, and what an update must be before it replaces the program. Plain ELF
// reading, with no library beyond the system's.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace harthwick::update {

// Why `bytes` (a program file, or at least its first 64 KiB) is not a program this build
// can start itself, or empty when it is: a 64-bit little-endian ELF file for this
// machine, of an executable type (ET_EXEC, or ET_DYN with an interpreter: a
// position-independent executable, not a library). Anything else would be handed to
// /bin/sh by some ways of starting a program, or fail only once the old one has gone.
std::string programProblem(std::span<const std::uint8_t> bytes);
// The same for the file at `path`, read up to its first 64 KiB.
std::string programFileProblem(const std::string& path);

}  // namespace harthwick::update
