// Small payloads for the install tests: ELF images that are only a header and a
// program header table, and a ZIP archive's entry made to lie about itself.
#pragma once

#include <elf.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace harthwick::update::fixtures {

struct Elf {
  unsigned char elfClass = ELFCLASS64;
  unsigned char byteOrder = ELFDATA2LSB;
  std::uint16_t machine = EM_X86_64;
  std::uint16_t type = ET_DYN;
  std::uint32_t segment = PT_INTERP;  // the one program header entry
  std::string rest = " the new program";
};

// What this build's own program looks like by default: a position-independent executable.
inline std::string elfImage(const Elf& elf = {}) {
  Elf64_Ehdr header{};
  std::memcpy(header.e_ident, ELFMAG, SELFMAG);
  header.e_ident[EI_CLASS] = elf.elfClass;
  header.e_ident[EI_DATA] = elf.byteOrder;
  header.e_ident[EI_VERSION] = EV_CURRENT;
  header.e_type = elf.type;
  header.e_machine = elf.machine;
  header.e_version = EV_CURRENT;
  header.e_phoff = sizeof(Elf64_Ehdr);
  header.e_ehsize = sizeof(Elf64_Ehdr);
  header.e_phentsize = sizeof(Elf64_Phdr);
  header.e_phnum = 1;
  Elf64_Phdr entry{};
  entry.p_type = elf.segment;
  std::string image(sizeof header + sizeof entry, '\0');
  std::memcpy(image.data(), &header, sizeof header);
  std::memcpy(image.data() + sizeof header, &entry, sizeof entry);
  return image + elf.rest;
}

// 70 bytes that begin with the ELF magic and are a shell script: /bin/sh, handed the
// file, would leave a mark at kPolyglotMark.
inline const std::string kPolyglotMark = "/tmp/harthwick-polyglot-ran";
inline std::string polyglot() {
  std::string text =
      "\x7F"
      "ELF\ntouch " +
      kPolyglotMark + "\n";
  return text + std::string(69 - text.size(), '#') + "\n";
}

// Rewrites the one entry's recorded uncompressed size or CRC, in its local header and in
// the central directory alike, so the archive stays consistent with itself.
enum class EntryField { Size, Crc };
inline void rewriteEntry(std::vector<std::uint8_t>& zip, EntryField field, std::uint32_t value) {
  const auto find = [&](const char* signature) {
    for (std::size_t at = 0; at + 4 <= zip.size(); ++at) {
      if (std::memcmp(zip.data() + at, signature, 4) == 0) return at;
    }
    return zip.size();
  };
  const std::size_t local = find("PK\x03\x04");
  const std::size_t central = find("PK\x01\x02");
  const std::size_t localOffset = field == EntryField::Size ? 22 : 14;
  const std::size_t centralOffset = field == EntryField::Size ? 24 : 16;
  for (const std::size_t at : {local + localOffset, central + centralOffset}) {
    if (at + 4 > zip.size()) return;
    for (int i = 0; i < 4; ++i) zip[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
  }
}

}  // namespace harthwick::update::fixtures
