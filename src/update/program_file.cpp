/*
 * Judges from the first bytes of a file whether it is an ELF program that can start on this
 * machine; an empty string means yes, anything else is the reason why not. programFileProblem only
 * gathers those bytes, and programProblem does the judging. Its tests run from the magic number
 * inward to the program header table, and each relies on what the earlier ones established, so
 * their order matters.
 */
#include "update/program_file.hpp"

#include <elf.h>
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <vector>

namespace harthwick::update {

namespace {

#if defined(__x86_64__)
constexpr Elf64_Half kThisMachine = EM_X86_64;
#elif defined(__aarch64__)
constexpr Elf64_Half kThisMachine = EM_AARCH64;
#else
#error "the machine this build runs on has no ELF machine number here"
#endif

}  // namespace

std::string programProblem(std::span<const std::uint8_t> bytes) {
  // The size test comes first: the identification bytes and the header copy below read inside
  // these bytes without checking again.
  if (bytes.size() < sizeof(Elf64_Ehdr) || !std::equal(ELFMAG, ELFMAG + SELFMAG, bytes.begin())) {
    return "is not an ELF program";
  }
  if (bytes[EI_CLASS] != ELFCLASS64 || bytes[EI_DATA] != ELFDATA2LSB || bytes[EI_VERSION] != EV_CURRENT) {
    return "is not a 64-bit little-endian ELF program";
  }
  Elf64_Ehdr header;
  // The span promises no alignment, so the header is copied out instead of being read through a
  // cast pointer.
  std::memcpy(&header, bytes.data(), sizeof header);  // this build is little-endian too
  if (header.e_machine != kThisMachine) {
    return "is built for another processor (ELF machine " + std::to_string(header.e_machine) + ")";
  }
  if (header.e_type != ET_EXEC && header.e_type != ET_DYN) return "is not an executable program";
  // Two entries of 56 bytes make tableEnd 112, so a table at offset 64 needs at least 176 bytes.
  // The offset is compared with the size before it is subtracted, as the unsigned difference would
  // otherwise wrap to a huge number and let the table through.
  const std::uint64_t tableEnd = std::uint64_t{header.e_phnum} * sizeof(Elf64_Phdr);
  if (header.e_phentsize != sizeof(Elf64_Phdr) || header.e_phnum == 0 || header.e_phoff > bytes.size() ||
      tableEnd > bytes.size() - header.e_phoff) {
    return "has no readable program header table";
  }
  if (header.e_type == ET_EXEC) return {};
  for (std::size_t i = 0; i < header.e_phnum; ++i) {
    Elf64_Phdr entry;
    std::memcpy(&entry, bytes.data() + header.e_phoff + i * sizeof entry, sizeof entry);
    if (entry.p_type == PT_INTERP) return {};
  }
  return "is a shared library, not an executable program";
}

std::string programFileProblem(const std::string& path) {
  const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::string("cannot be read: ") + std::strerror(errno);
  std::vector<std::uint8_t> head(64 * 1024);
  std::size_t filled = 0;
  // One read may return less than was asked for, so reading goes on until the buffer is full or
  // the file ends; a call interrupted by a signal is repeated.
  while (filled < head.size()) {
    const ssize_t n = read(fd, head.data() + filled, head.size() - filled);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    filled += static_cast<std::size_t>(n);
  }
  close(fd);
  // Cuts off the unused zero bytes, so that the size tests in programProblem count only what was
  // read from the file.
  head.resize(filled);
  return programProblem(head);
}

}  // namespace harthwick::update
