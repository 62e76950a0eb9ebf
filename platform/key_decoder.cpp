#include "platform/key_decoder.h"

#include <cstdlib>
#include <cstring>

#include "platform/cp437.h"

namespace platform {
namespace {

constexpr char kEsc = '\x1b';

// The scan codes of a key of the cursor and function block with Shift, Ctrl
// and Alt, as the PC's enhanced keyboard BIOS reports them. Shift leaves these
// keys as they are, except on the function keys.
struct ExtendedKey {
  int plain, shift, ctrl, alt;
};

constexpr ExtendedKey kUp{72, 72, 141, 152};
constexpr ExtendedKey kDown{80, 80, 145, 160};
constexpr ExtendedKey kLeft{75, 75, 115, 155};
constexpr ExtendedKey kRight{77, 77, 116, 157};
constexpr ExtendedKey kHome{71, 71, 119, 151};
constexpr ExtendedKey kEnd{79, 79, 117, 159};
constexpr ExtendedKey kPageUp{73, 73, 132, 153};
constexpr ExtendedKey kPageDown{81, 81, 118, 161};
constexpr ExtendedKey kInsert{82, 82, 146, 162};
constexpr ExtendedKey kDelete{83, 83, 147, 163};

constexpr ExtendedKey FunctionKey(int n) {  // n = 1..12
  if (n == 11) return {133, 135, 137, 139};
  if (n == 12) return {134, 136, 138, 140};
  return {58 + n, 83 + n, 93 + n, 103 + n};
}

// Modifier bits as xterm and the kitty protocol send them, less one.
constexpr int kShift = 1, kAlt = 2, kCtrl = 4, kMeta = 32;

void PutScan(std::string& out, int scan) {
  out += '\0';
  out += static_cast<char>(scan);
}

// The BIOS gives Alt precedence over Ctrl, and Ctrl over Shift.
void PutKey(std::string& out, const ExtendedKey& key, int mods) {
  if (mods & (kAlt | kMeta)) PutScan(out, key.alt);
  else if (mods & kCtrl) PutScan(out, key.ctrl);
  else if (mods & kShift) PutScan(out, key.shift);
  else PutScan(out, key.plain);
}

// xterm's modifier parameter (1 + bits); 1 or missing means none.
int ModsOf(int parameter) { return parameter > 1 ? parameter - 1 : 0; }

// Scan code of Alt with the key that types this ASCII character (US layout,
// which is how the scan codes are named), 0 when there is none.
int AltScanCode(unsigned char c) {
  static constexpr struct {
    const char* keys;
    int first;
  } kRows[] = {{"1234567890-=", 120}, {"qwertyuiop[]", 16}, {"asdfghjkl;'`", 30}, {"\\zxcvbnm,./", 43}};
  if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c - 'A' + 'a');
  for (const auto& row : kRows) {
    const char* at = std::strchr(row.keys, c);
    if (c != 0 && at != nullptr) return row.first + static_cast<int>(at - row.keys);
  }
  return 0;
}

// A key given as a Unicode code point with modifiers: the kitty protocol's
// CSI code;mods u and xterm's modifyOtherKeys CSI 27;mods;code ~. A plain
// character beyond ASCII is returned for the decoder to type; 0 otherwise.
char32_t PutCodePointKey(std::string& out, long code, int mods) {
  // Keypad and other functional keys of the kitty protocol (private use area).
  switch (code) {
    case 57414: out += '\r'; return 0;  // keypad Enter
    case 57417: PutKey(out, kLeft, mods); return 0;
    case 57418: PutKey(out, kRight, mods); return 0;
    case 57419: PutKey(out, kUp, mods); return 0;
    case 57420: PutKey(out, kDown, mods); return 0;
    case 57421: PutKey(out, kPageUp, mods); return 0;
    case 57422: PutKey(out, kPageDown, mods); return 0;
    case 57423: PutKey(out, kHome, mods); return 0;
    case 57424: PutKey(out, kEnd, mods); return 0;
    case 57425: PutKey(out, kInsert, mods); return 0;
    case 57426: PutKey(out, kDelete, mods); return 0;
    default: break;
  }
  if (code >= 57399 && code <= 57408) code = '0' + (code - 57399);  // keypad digits
  else if (code >= 57409 && code <= 57413)
    code = static_cast<unsigned char>("./*-+"[code - 57409]);  // decimal, divide, ...
  else if (code == 57415) code = '=';
  switch (code) {
    case 27: out += kEsc; return 0;
    case 13: out += '\r'; return 0;
    case 8:
    case 127: out += '\b'; return 0;
    case 9:
      if (mods & (kAlt | kMeta)) PutScan(out, 165);
      else if (mods & kCtrl) PutScan(out, 148);
      else if (mods & kShift) PutScan(out, 15);
      else out += '\t';
      return 0;
    default: break;
  }
  if (code <= 0 || code > 0x10FFFF) return 0;
  if (code < 0x80) {
    auto c = static_cast<unsigned char>(code);
    if (mods & (kAlt | kMeta)) {
      if (int scan = AltScanCode(c)) PutScan(out, scan);
      return 0;
    }
    if (mods & kCtrl) {
      // Ctrl+@ is left out as the byte 0 is: alone it would read as the
      // start of an extended key.
      if ((c >= 'a' && c <= 'z') || (c > '@' && c <= '_')) out += static_cast<char>(c & 0x1F);
      return 0;
    }
    if ((mods & kShift) && c >= 'a' && c <= 'z') c = static_cast<unsigned char>(c - 'a' + 'A');
    if (c >= 0x20 && c < 0x7F) out += static_cast<char>(c);
    return 0;
  }
  if (mods & (kAlt | kMeta | kCtrl)) return 0;
  if (code >= 0xE000 && code <= 0xF8FF) return 0;  // the protocol's other keys (F13, media keys): none on the PC
  return static_cast<char32_t>(code);
}

// The keys of the VT220 form CSI n ~ (and rxvt's CSI n $, ^, @).
bool PutTildeKey(std::string& out, int n, int mods) {
  switch (n) {
    case 1: case 7: PutKey(out, kHome, mods); return true;
    case 2: PutKey(out, kInsert, mods); return true;
    case 3: PutKey(out, kDelete, mods); return true;
    case 4: case 8: PutKey(out, kEnd, mods); return true;
    case 5: PutKey(out, kPageUp, mods); return true;
    case 6: PutKey(out, kPageDown, mods); return true;
    default: break;
  }
  static constexpr int kFunction[] = {11, 12, 13, 14, 15, 17, 18, 19, 20, 21, 23, 24};
  for (int i = 0; i < 12; ++i)
    if (kFunction[i] == n) {
      PutKey(out, FunctionKey(i + 1), mods);
      return true;
    }
  // rxvt sends Shift+F3 .. Shift+F10 as its own numbers.
  static constexpr int kShifted[] = {25, 26, 28, 29, 31, 32, 33, 34};
  for (int i = 0; i < 8; ++i)
    if (kShifted[i] == n) {
      PutKey(out, FunctionKey(i + 3), mods | kShift);
      return true;
    }
  return false;
}

// The cursor and function keys named by a final letter (CSI and SS3 forms).
bool PutLetterKey(std::string& out, char final, int mods) {
  switch (final) {
    case 'A': PutKey(out, kUp, mods); return true;
    case 'B': PutKey(out, kDown, mods); return true;
    case 'C': PutKey(out, kRight, mods); return true;
    case 'D': PutKey(out, kLeft, mods); return true;
    case 'H': PutKey(out, kHome, mods); return true;
    case 'F': PutKey(out, kEnd, mods); return true;
    case 'P': case 'Q': case 'R': case 'S':
      PutKey(out, FunctionKey(final - 'P' + 1), mods);
      return true;
    case 'Z': PutScan(out, 15); return true;
    default: return false;
  }
}

// The parameters of a CSI sequence: fields split at ';', each field's first
// number (sub-parameters after ':' are dropped); -1 where a field is empty.
std::vector<long> Parameters(std::string_view text) {
  std::vector<long> result;
  std::size_t start = 0;
  while (start <= text.size()) {
    std::size_t end = text.find(';', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view field = text.substr(start, end - start);
    field = field.substr(0, field.find(':'));
    long value = -1;
    if (!field.empty()) {
      value = 0;
      for (char c : field) {
        if (c < '0' || c > '9') break;
        if (value < 10000000) value = value * 10 + (c - '0');
      }
    }
    result.push_back(value);
    start = end + 1;
  }
  return result;
}

long Parameter(const std::vector<long>& p, std::size_t i, long fallback) {
  return i < p.size() && p[i] >= 0 ? p[i] : fallback;
}

int Utf8Length(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// A sequence longer than this without its final byte is not a key.
constexpr std::size_t kLongestSequence = 64;

}  // namespace

std::chrono::milliseconds EscDelayFrom(const char* value) {
  if (value == nullptr || *value == '\0') return kDefaultEscDelay;
  char* end = nullptr;
  long ms = std::strtol(value, &end, 10);
  if (*end != '\0' || ms < 0 || ms > 10000) return kDefaultEscDelay;
  return std::chrono::milliseconds(ms);
}

void KeyDecoder::AddKeyString(std::string sequence, std::string dosKey) {
  if (sequence.size() < 2 || sequence[0] != kEsc || dosKey.empty()) return;
  keyStrings_.emplace_back(std::move(sequence), std::move(dosKey));
}

std::string KeyDecoder::Feed(std::string_view bytes, Clock::time_point now) {
  std::string out;
  if (bytes.empty()) return out;
  // What waited past the delay is complete: a key pressed later does not
  // join it (ESC, then j, is not Alt+J).
  if (!pending_.empty() && now >= lastByte_ + escDelay_) Decode(out, true);
  pending_.append(bytes);
  lastByte_ = now;
  Decode(out, false);
  return out;
}

std::string KeyDecoder::Expire(Clock::time_point now) {
  std::string out;
  if (!pending_.empty() && now >= lastByte_ + escDelay_) Decode(out, true);
  return out;
}

std::optional<KeyDecoder::Clock::time_point> KeyDecoder::Deadline() const {
  if (pending_.empty()) return std::nullopt;
  return lastByte_ + escDelay_;
}

void KeyDecoder::Decode(std::string& out, bool final) {
  std::size_t done = 0;
  while (done < pending_.size()) {
    rest_ = std::string_view(pending_).substr(done);
    std::size_t used = DecodeOne(out, final);
    if (used == 0) break;
    done += used;
  }
  pending_.erase(0, done);
  rest_ = {};
}

std::size_t KeyDecoder::DecodeOne(std::string& out, bool final) {
  auto c = static_cast<unsigned char>(rest_[0]);
  if (c == kEsc) return DecodeEscape(out, final);
  if (c >= 0x80 && codeSet_ != CodeSet::kUtf8) {
    PutCode(out, Cp437OfTypedByte(codeSet_, c));
    return 1;
  }
  if (c >= 0x80) return DecodeUtf8(out, final);
  switch (c) {
    case 0x00: break;  // Ctrl+Space: would read as the start of an extended key
    case 0x7F:
    case 0x08: out += '\b'; break;
    case 0x0A:
    case 0x0D: out += '\r'; break;
    default: out += static_cast<char>(c);
  }
  return 1;
}

std::size_t KeyDecoder::DecodeEscape(std::string& out, bool final) {
  bool prefix = false;
  if (std::size_t n = MatchKeyString(out, prefix)) return n;
  if (rest_.size() == 1) {
    if (!final) return 0;
    out += kEsc;  // nothing followed in time: the ESC key
    return 1;
  }
  if (prefix && !final) return 0;
  auto next = static_cast<unsigned char>(rest_[1]);
  if (next == kEsc) {
    // rxvt sends Alt with a cursor or function key as ESC before the key's
    // sequence; the first ESC must not come out as the ESC key.
    if (rest_.size() == 2 && !final) return 0;
    if (rest_.size() > 2 && (rest_[2] == '[' || rest_[2] == 'O')) {
      std::string_view whole = rest_;
      rest_.remove_prefix(1);
      std::size_t n = rest_[1] == '[' ? DecodeCsi(out, kAlt) : DecodeSs3(out, kAlt);
      rest_ = whole;
      if (n > 0) return n + 1;
      if (!final) return 0;
    }
    out += kEsc;
    return 1;
  }
  if (next == '[' || next == 'O') {
    std::size_t n = next == '[' ? DecodeCsi(out, 0) : DecodeSs3(out, 0);
    if (n > 0) return n;
    if (!final) return 0;
    if (rest_.size() == 2) {  // nothing came after ESC [ or ESC O: Alt with that key
      PutScan(out, AltScanCode(next));
      return 2;
    }
    out += kEsc;  // an unfinished sequence that timed out: ESC, then the rest as typed
    return 1;
  }
  // ESC before another key is how terminals send Alt with that key.
  if (int scan = AltScanCode(next)) {
    PutScan(out, scan);
    return 2;
  }
  if (next == 0x7F || next == 0x08) {
    PutScan(out, 14);
    return 2;
  }
  if (next == '\r') {
    PutScan(out, 28);
    return 2;
  }
  out += kEsc;
  return 1;
}

std::size_t KeyDecoder::DecodeCsi(std::string& out, int prefixMods) {
  // Linux console F1-F5: ESC [ [ A .. E.
  if (rest_.size() >= 3 && rest_[2] == '[') {
    if (rest_.size() < 4) return 0;
    char f = rest_[3];
    if (f >= 'A' && f <= 'E') PutKey(out, FunctionKey(f - 'A' + 1), prefixMods);
    return 4;
  }
  std::size_t i = 2;
  while (i < rest_.size()) {
    auto b = static_cast<unsigned char>(rest_[i]);
    if (b >= 0x40 && b <= 0x7E) break;        // final byte
    // rxvt ends its Shift keys with '$', which in ECMA-48 is an intermediate
    // byte; after a plain number nothing else uses it.
    if (b == '$' && i > 2 && rest_.find_first_not_of("0123456789", 2) == i) break;
    if (b < 0x20 || b > 0x3F) return i;       // broken: drop what came so far
    if (i >= kLongestSequence) return i;
    ++i;
  }
  if (i >= rest_.size()) return 0;
  char final = rest_[i];
  std::string_view body(rest_.data() + 2, i - 2);
  std::size_t used = i + 1;

  char leader = 0;
  if (!body.empty() && body[0] >= '<' && body[0] <= '?') {
    leader = body[0];
    body.remove_prefix(1);
  }
  if (leader != 0) {
    if (leader == '?' && final == 'u') replies_.kitty = true;
    if (leader == '?' && final == 'c') replies_.deviceAttributes = true;
    return used;
  }
  std::vector<long> p = Parameters(body);
  int mods = ModsOf(static_cast<int>(Parameter(p, 1, 1))) | prefixMods;
  switch (final) {
    case '~':
      if (Parameter(p, 0, 0) == 27 && p.size() >= 3) {
        if (char32_t u = PutCodePointKey(out, Parameter(p, 2, 0), mods)) PutCode(out, Cp437Code(u));
        return used;
      }
      PutTildeKey(out, static_cast<int>(Parameter(p, 0, 0)), mods);
      return used;
    case '$': PutTildeKey(out, static_cast<int>(Parameter(p, 0, 0)), mods | kShift); return used;
    case '^': PutTildeKey(out, static_cast<int>(Parameter(p, 0, 0)), mods | kCtrl); return used;
    case '@': PutTildeKey(out, static_cast<int>(Parameter(p, 0, 0)), mods | kCtrl | kShift); return used;
    case 'u':
      if (char32_t u = PutCodePointKey(out, Parameter(p, 0, 0), mods)) PutCode(out, Cp437Code(u));
      return used;
    case 'a': case 'b': case 'c': case 'd':  // rxvt: Shift with the arrows
      PutLetterKey(out, static_cast<char>(final - 'a' + 'A'), kShift | prefixMods);
      return used;
    default:
      PutLetterKey(out, final, mods);  // anything else is no key and is dropped
      return used;
  }
}

std::size_t KeyDecoder::DecodeSs3(std::string& out, int prefixMods) {
  // SS3, optionally with a modifier digit (older xterms: ESC O 5 P).
  std::size_t i = 2;
  while (i < rest_.size() && rest_[i] >= '0' && rest_[i] <= '9' && i < 4) ++i;
  if (i >= rest_.size()) return 0;
  char final = rest_[i];
  int mods = (i > 2 ? ModsOf(rest_[i - 1] - '0') : 0) | prefixMods;
  if (final >= 'a' && final <= 'd') {  // rxvt: Ctrl with the arrows
    PutLetterKey(out, static_cast<char>(final - 'a' + 'A'), kCtrl | prefixMods);
  } else if (!PutLetterKey(out, final, mods)) {
    // The keypad in application mode.
    static constexpr char kKeypad[] = "*+,-./0123456789";
    if (final == 'M') out += '\r';
    else if (final == 'X') out += '=';
    else if (final >= 'j' && final <= 'y') out += kKeypad[final - 'j'];
  }
  return i + 1;
}

std::size_t KeyDecoder::DecodeUtf8(std::string& out, bool final) {
  auto lead = static_cast<unsigned char>(rest_[0]);
  int len = Utf8Length(lead);
  if (len == 0) {
    ++rejected_;  // no character starts with this byte
    return 1;
  }
  char32_t u = lead & (len == 2 ? 0x1F : len == 3 ? 0x0F : 0x07);
  for (int k = 1; k < len; ++k) {
    if (static_cast<std::size_t>(k) >= rest_.size()) {
      if (!final) return 0;
      ++rejected_;  // the rest never came
      return 1;
    }
    auto b = static_cast<unsigned char>(rest_[k]);
    if ((b & 0xC0) != 0x80) {
      ++rejected_;  // broken: drop the start
      return static_cast<std::size_t>(k);
    }
    u = (u << 6) | (b & 0x3F);
  }
  PutCode(out, Cp437Code(u));
  return static_cast<std::size_t>(len);
}

void KeyDecoder::PutCode(std::string& out, int code) {
  if (code > 0) out += static_cast<char>(code);
  else ++rejected_;
}

std::size_t KeyDecoder::MatchKeyString(std::string& out, bool& prefix) const {
  const std::pair<std::string, std::string>* best = nullptr;
  for (const auto& entry : keyStrings_) {
    const std::string& s = entry.first;
    if (rest_.size() >= s.size()) {
      if (rest_.compare(0, s.size(), s) == 0 && (best == nullptr || s.size() > best->first.size()))
        best = &entry;
    } else if (s.compare(0, rest_.size(), rest_) == 0) {
      prefix = true;
    }
  }
  if (best == nullptr) return 0;
  out += best->second;
  return best->first.size();
}

}  // namespace platform
