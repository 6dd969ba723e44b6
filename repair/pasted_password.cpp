// The search for a password in a pasted text (pasted_password.h). Everything a link carries is
// ASCII, which Shift-JIS keeps as it is; a percent-encoded password is UTF-8.
#include "repair/pasted_password.h"

#include <algorithm>
#include <charconv>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "codec/decode_mail.h"
#include "codec/password_scan.h"
#include "codec/share_token.h"
#include "repair/password_repair.h"
#include "text/shift_jis.h"
#include "text/shift_jis_char.h"

namespace quorvel {
namespace {

bool IsAsciiLower(char c) { return c >= 'a' && c <= 'z'; }
bool IsAsciiAlnum(char c) { return IsAsciiLower(c) || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9'); }
// What a fragment of the page's links is made of: base64url, and percent escapes.
bool IsFragmentChar(char c) { return IsAsciiAlnum(c) || c == '-' || c == '_' || c == '%'; }
bool IsAsciiSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }

// The text with its valid percent escapes decoded, or nothing when it holds none.
std::optional<std::string> PercentDecoded(std::string_view text) {
  std::string out;
  bool any = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      const char* const digits = text.data() + i + 1;
      unsigned char byte{};
      if (std::from_chars(digits, digits + 2, byte, 16).ptr == digits + 2) {  // two hexadecimal digits, either case
        out += static_cast<char>(byte);
        i += 2;
        any = true;
        continue;
      }
    }
    out += text[i];
  }
  if (!any) return std::nullopt;
  return out;
}

// The symbols of a text that decodes as it stands.
std::optional<MailSymbols> DecodedSymbols(std::string_view shiftJis) {
  const std::optional<DecodedMail> decoded = DecodeMail(shiftJis);
  if (!decoded) return std::nullopt;
  return decoded->symbols;
}

// A text with its percent escapes decoded as UTF-8, in Shift-JIS; nothing when it holds no escape or
// they are no UTF-8. The text's own characters go through UTF-8 too, so that escapes and Shift-JIS
// may stand side by side.
std::optional<std::string> UnescapedShiftJis(std::string_view shiftJis) {
  if (shiftJis.find('%') == std::string_view::npos) return std::nullopt;
  const std::optional<std::string> bytes = PercentDecoded(Utf8FromShiftJis(shiftJis));
  if (!bytes) return std::nullopt;
  ShiftJisConversion converted = ShiftJisFromUtf8(*bytes);
  if (converted.invalidInput) return std::nullopt;
  return std::move(converted.text);
}

// The first run of 17 symbols of the text that is a whole password, when the text holds two symbols
// or more beside it. One too many is a slip of typing, which the repair step shows as such.
std::optional<MailSymbols> WholePasswordInside(std::string_view shiftJis) {
  const std::vector<uint8_t> symbols = ScanEverySymbol(shiftJis);
  if (symbols.size() < kSymbolCount + 2) return std::nullopt;
  for (std::size_t start = 0; start + kSymbolCount <= symbols.size(); ++start) {
    MailSymbols run;
    std::memcpy(run.data(), symbols.data() + start, kSymbolCount);
    if (IsWholePassword(run)) return run;
  }
  return std::nullopt;
}

// What a link's fragment carries: a token, or the password percent-encoded; anything else is a link
// cut short or damaged.
PastedPassword FromFragment(std::string_view fragment) {
  std::optional<MailSymbols> symbols;
  if (fragment.size() == kShareTokenLength) symbols = ReadShareToken(fragment);
  if (!symbols) {
    if (const auto unescaped = UnescapedShiftJis(fragment)) {
      symbols = DecodedSymbols(*unescaped);
      if (!symbols) symbols = WholePasswordInside(*unescaped);
    }
  }
  if (!symbols) return {PastedSource::kDamagedLink, {}};
  return {PastedSource::kLink, *symbols};
}

std::string_view FragmentAt(std::string_view text, std::size_t afterHash) {
  std::size_t end = afterHash;
  while (end < text.size() && IsFragmentChar(text[end])) ++end;
  return text.substr(afterHash, end - afterHash);
}

// The share links in the text: each "#" that ends a run of ASCII (no space) holding "/" or ".htm",
// as an address does, with the run and its fragment. The text is read character by character, so
// that no trail byte of a double-byte character is taken for ASCII.
struct LinkInText {
  std::size_t start;  // where the address begins
  std::size_t end;    // just past its fragment
  std::string_view fragment;
};

std::vector<LinkInText> LinksIn(std::string_view text) {
  std::vector<LinkInText> links;
  std::size_t runStart = 0;
  for (std::size_t i = 0; i < text.size();) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (IsShiftJisLeadByte(byte) || byte >= 0x80 || IsAsciiSpace(text[i])) {
      i += IsShiftJisLeadByte(byte) ? 2 : 1;
      runStart = i;
      continue;
    }
    if (text[i] == '#') {
      const std::string_view run = text.substr(runStart, i - runStart);
      if (run.find('/') != std::string_view::npos || run.find(".htm") != std::string_view::npos) {
        const std::string_view fragment = FragmentAt(text, i + 1);
        links.push_back({runStart, i + 1 + fragment.size(), fragment});
        i += 1 + fragment.size();
        runStart = i;
        continue;
      }
    }
    ++i;
  }
  return links;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsAsciiSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsAsciiSpace(text.back())) text.remove_suffix(1);
  return text;
}

// A character of the page's fragments that no typed password holds: the reading passes a lower-case
// letter over, and has no "_" or "%".
bool IsLinkOnly(char c) { return IsAsciiLower(c) || c == '_' || c == '%'; }

// A text that is a fragment alone ("#" and a fragment's characters, nothing else) and looks like one
// of the page's: a token's length, or a character that no typed password holds. A typed password may
// start with "#" too, and is no link.
std::optional<std::string_view> FragmentAlone(std::string_view text) {
  text = Trimmed(text);
  if (text.size() < 2 || text.front() != '#') return std::nullopt;
  const std::string_view fragment = FragmentAt(text, 1);
  if (fragment.size() != text.size() - 1) return std::nullopt;
  bool linkShaped = fragment.size() == kShareTokenLength;
  for (char c : fragment) linkShaped = linkShaped || IsLinkOnly(c);
  if (!linkShaped) return std::nullopt;
  return fragment;
}

// A whole password in a text that is none as it stands: among other characters, or percent-encoded.
std::optional<MailSymbols> PasswordInside(std::string_view shiftJis) {
  if (const auto inside = WholePasswordInside(shiftJis)) return inside;
  if (const auto unescaped = UnescapedShiftJis(shiftJis)) {
    if (const auto whole = DecodedSymbols(*unescaped)) return whole;
    return WholePasswordInside(*unescaped);
  }
  return std::nullopt;
}

}  // namespace

PastedPassword FindPastedPassword(std::string_view shiftJisText) {
  const std::vector<LinkInText> links = LinksIn(shiftJisText);
  if (!links.empty()) {
    for (const LinkInText& link : links) {
      const PastedPassword read = FromFragment(link.fragment);
      if (read.source == PastedSource::kLink) return read;
    }
    // No link of the page's, or one cut short: a password typed beside them still counts, but not a
    // run of symbols inside an address (its capitals, digits and escapes are password characters).
    std::string rest(shiftJisText);
    for (const LinkInText& link : links) rest.replace(link.start, link.end - link.start, link.end - link.start, ' ');
    if (const auto inside = PasswordInside(rest)) return {PastedSource::kInText, *inside};
    return {PastedSource::kDamagedLink, {}};
  }
  // A fragment alone that is damaged, but of capitals and digits only, may still be a typed password.
  if (const auto fragment = FragmentAlone(shiftJisText)) {
    const PastedPassword read = FromFragment(*fragment);
    if (read.source == PastedSource::kLink || std::any_of(fragment->begin(), fragment->end(), IsLinkOnly)) return read;
  }
  if (DecodeMail(shiftJisText)) return {PastedSource::kWholeText, {}};
  if (const auto inside = PasswordInside(shiftJisText)) return {PastedSource::kInText, *inside};
  return {};
}

}  // namespace quorvel
