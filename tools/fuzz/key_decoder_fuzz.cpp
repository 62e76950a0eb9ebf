// The key decoder under libFuzzer. The first byte picks the code set and the
// ESC delay; the rest comes as reads of the terminal: a byte with the read's
// length (1 to 16) and the pause before it (0 to 15 times 5 ms), then its
// bytes. Besides the sanitizers' faults, the decoder must keep its word:
//  - every key it gives is whole: an extended key's 0 comes with its scan code;
//  - once its deadline has passed, Expire completes everything that waited.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "platform/key_decoder.h"

namespace {

using platform::KeyDecoder;

void Require(bool holds, const char* what, const std::string& keys = {}) {
  if (holds) return;
  std::fprintf(stderr, "key_decoder_fuzz: %s:", what);
  for (unsigned char c : keys) std::fprintf(stderr, " %02x", c);
  std::fprintf(stderr, "\n");
  std::abort();
}

// DOS keys: ordinary bytes, or 0 and a scan code, never cut between the two.
void RequireWholeKeys(const std::string& keys) {
  for (std::size_t i = 0; i < keys.size(); ++i)
    if (keys[i] == '\0') Require(++i < keys.size(), "an extended key without its scan code", keys);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const platform::CodeSet kSets[] = {platform::CodeSet::kUtf8, platform::CodeSet::kLatin1,
                                     platform::CodeSet::kLatin9, platform::CodeSet::kAscii};
  const auto delay = std::chrono::milliseconds(data[0] >> 4 == 0 ? 0 : 25);
  KeyDecoder decoder(delay, kSets[data[0] % 4]);
  decoder.AddKeyString("\x1b[M", std::string("\0\x3b", 2));  // a console's F1
  decoder.AddKeyString("\x1bOP", std::string("\0\x3b", 2));
  std::string_view input(reinterpret_cast<const char*>(data + 1), size - 1);
  KeyDecoder::Clock::time_point now{};
  while (!input.empty()) {
    auto head = static_cast<unsigned char>(input[0]);
    input.remove_prefix(1);
    now += std::chrono::milliseconds(5 * (head >> 4));
    RequireWholeKeys(decoder.Expire(now));
    std::string_view read = input.substr(0, (head & 15u) + 1u);
    input.remove_prefix(read.size());
    RequireWholeKeys(decoder.Feed(read, now));
    decoder.TakeReplies();
    decoder.TakeRejected();
  }
  if (auto deadline = decoder.Deadline()) {
    RequireWholeKeys(decoder.Expire(*deadline));
    Require(!decoder.Deadline(), "bytes still wait after their deadline");
  }
  return 0;
}
