#include "platform/locale_names.h"

#include <array>
#include <cstdint>

#include "platform/cp437.h"

namespace platform {
namespace {

CodeSet gNameCodeSet = CodeSet::kUtf8;

bool InUtf8(CodeSet set) { return set != CodeSet::kLatin1 && set != CodeSet::kLatin9; }

// Control bytes are no part of a name in a single-byte code set.
bool IsPrintableAscii(unsigned char c) { return c >= 0x20 && c < 0x7F; }

// Both ways between CP437 and a single-byte code set, from the table the keys
// use; -1 where a side has no such character.
struct SingleByteNames {
  std::array<int, 256> cp437OfByte{};
  std::array<int, 256> byteOfCp437{};

  explicit SingleByteNames(CodeSet set) {
    cp437OfByte.fill(-1);
    byteOfCp437.fill(-1);
    for (int b = 0; b < 256; ++b) {
      const auto byte = static_cast<std::uint8_t>(b);
      const int code = IsPrintableAscii(byte) ? b : b >= 0x80 ? Cp437OfTypedByte(set, byte) : -1;
      if (code < 0) continue;
      cp437OfByte[byte] = code;
      byteOfCp437[static_cast<std::size_t>(code)] = b;
    }
  }
};

// The tables of a single-byte code set, made once: a directory search asks
// for every name it reads.
const SingleByteNames& NamesOf(CodeSet set) {
  static const SingleByteNames latin1(CodeSet::kLatin1);
  static const SingleByteNames latin9(CodeSet::kLatin9);
  return set == CodeSet::kLatin9 ? latin9 : latin1;
}

}  // namespace

CodeSet NameCodeSet() { return gNameCodeSet; }
void SetNameCodeSet(CodeSet set) { gNameCodeSet = set; }

std::string DiskName(std::string_view cp437, CodeSet set) {
  if (InUtf8(set)) return Cp437ToUtf8(cp437);
  const SingleByteNames& names = NamesOf(set);
  std::string out;
  for (unsigned char c : cp437) {
    const int byte = names.byteOfCp437[c];
    out += byte < 0 ? '_' : static_cast<char>(byte);
  }
  return out;
}

std::optional<std::string> NameOnDisk(std::string_view bytes, CodeSet set) {
  if (InUtf8(set)) {
    std::string name = Utf8ToCp437(bytes);
    if (Cp437ToUtf8(name) != bytes) return std::nullopt;
    return name;
  }
  const SingleByteNames& names = NamesOf(set);
  std::string name;
  for (unsigned char b : bytes) {
    const int code = names.cp437OfByte[b];
    if (code < 0) return std::nullopt;
    name += static_cast<char>(code);
  }
  return name;
}

std::string LocaleWord(std::string_view bytes, CodeSet set) {
  if (InUtf8(set)) return Utf8ToCp437(bytes);
  const SingleByteNames& names = NamesOf(set);
  std::string word;
  for (unsigned char b : bytes)
    if (const int code = names.cp437OfByte[b]; code >= 0) word += static_cast<char>(code);
  return word;
}

}  // namespace platform
