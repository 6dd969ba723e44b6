// Finding the password in a pasted text: chat lines, brackets and quotes, the page's share links in
// both forms, percent escapes, and links cut short.
#include <gtest/gtest.h>

#include <string>

#include "codec/decode_mail.h"
#include "repair/pasted_password.h"
#include "tests/support/shift_jis_text.h"
#include "tests/support/start_mission.h"

namespace quorvel {
namespace {

// Three groups of 5, 7 and 5 characters with a full-width space between them: 17 symbols in 19
// characters. Most cases below hold this password in some spelling, so changing it means changing
// the token and the escaped form too.
constexpr char8_t kRescue[] = u8"００Ｆ０け　０ＳＸ６チ６０　Ｐ０１０＞";
// The same password as the page's share link carries it: its token, and percent-encoded UTF-8.
constexpr char kRescueToken[] = "AAEACAAVsA04MAUAAIAw";
// Each of the 19 characters takes three UTF-8 bytes, so nine characters here, 171 in all. Escaped
// and EscapedLineBreak count on that width.
constexpr char kRescueEscaped[] =
    "%EF%BC%90%EF%BC%90%EF%BC%A6%EF%BC%90%E3%81%91%E3%80%80%EF%BC%90%EF%BC%B3%EF%BC%B8%EF%BC%96%E3%83%81"
    "%EF%BC%96%EF%BC%90%E3%80%80%EF%BC%B0%EF%BC%90%EF%BC%91%EF%BC%90%EF%BC%9E";

struct Pasted {
  const char* what;
  // Japanese literals go through Sjis, which throws std::invalid_argument for a character with no
  // Shift-JIS form. Tokens and percent escapes are plain ASCII and go in as they are, so one text
  // can hold Shift-JIS bytes beside escapes that stand for UTF-8.
  std::string text;  // Shift-JIS
  PastedSource source;
  // Null where only the source is checked; the symbols found are then not compared.
  const char8_t* password;  // what is taken (kInText, kLink)
};

// Cutting 9 drops the whole last character, %EF%BC%9E; cutting 2 drops only its last 9E and leaves
// a bare % at the end. cutAtEnd must not exceed 171, or the unsigned subtraction wraps.
std::string Escaped(std::size_t cutAtEnd) {
  const std::string all = kRescueEscaped;
  return all.substr(0, all.size() - cutAtEnd);
}

// The escaped password with its hexadecimal digits in lower case, or with its first full-width space
// an escaped line break.
std::string EscapedLowerCase() {
  std::string text = kRescueEscaped;
  // The text is nothing but escapes, so the letters A to F occur only as hexadecimal digits: %EF
  // becomes %ef, and no character of the password itself changes.
  for (char& c : text) c = static_cast<char>(c >= 'A' && c <= 'F' ? c - 'A' + 'a' : c);
  return text;
}
std::string EscapedLineBreak() {
  std::string text = kRescueEscaped;
  // Only the first space is replaced, which leaves 171 - 9 + 3 = 165 characters and the second
  // space as it was. The search has to succeed: with npos as the position, replace throws
  // std::out_of_range.
  return text.replace(text.find("%E3%80%80"), 9, "%0A");
}

TEST(FindPastedPassword, FindsThePasswordInWhatPlayersPaste) {
  // Ends in the #, so a case appends just the fragment, and the link on its own is the case of an
  // empty fragment.
  const std::string link = "https://example.org/varizuv/quorvel.html#";
  // Several cases come in pairs around a limit. The token has 20 characters: with 19 or 21 the
  // link is damaged, not searched for something shorter. A ！ right before the password does no
  // harm in the first case, yet a single ！ right after it, with nothing else in the text, gives
  // kNone.
  const Pasted cases[] = {
      {"a chat line", Sjis(u8"救助お願いします！００Ｆ０け　０ＳＸ６チ６０　Ｐ０１０＞よろしく"), PastedSource::kInText, kRescue},
      {"a chat line, half-width", Sjis(u8"お願い 00F0け 0SX6ﾁ60 P010> よろしく！"), PastedSource::kInText, kRescue},
      {"in brackets", Sjis(u8"「００Ｆ０け　０ＳＸ６チ６０　Ｐ０１０＞」"), PastedSource::kInText, kRescue},
      {"in quotes in a line", Sjis(u8"パスは“00F0け-0SX6チ60-P010>”です"), PastedSource::kInText, kRescue},
      {"the first of two", Sjis(u8"これ ００Ｆ０け　０ＳＸ６チ６０　Ｐ０１０＞ と " QUORVEL_START_PASSWORD), PastedSource::kInText, kRescue},
      {"a link with its token", link + kRescueToken, PastedSource::kLink, kRescue},
      {"a link in a chat line", Sjis(u8"開いてね→") + link + kRescueToken + Sjis(u8"　よろしく"), PastedSource::kLink, kRescue},
      {"a file link, percent-encoded", std::string("file:///home/player/quorvel.html#") + kRescueEscaped, PastedSource::kLink, kRescue},
      {"a link that carries a chat line", link + "%E3%81%93%E3%82%8C" + kRescueEscaped + "%EF%BC%81%EF%BC%81", PastedSource::kLink, kRescue},
      {"a token alone", std::string("#") + kRescueToken, PastedSource::kLink, kRescue},
      {"an escaped fragment alone", std::string(" #") + kRescueEscaped + "\n", PastedSource::kLink, kRescue},
      {"percent-encoded alone", kRescueEscaped, PastedSource::kInText, kRescue},
      {"percent-encoded in a line", Sjis(u8"パスはこちら：") + kRescueEscaped, PastedSource::kInText, kRescue},
      {"the password first in a chat line", Sjis(u8"００Ｆ０け　０ＳＸ６チ６０　Ｐ０１０＞よろしく"), PastedSource::kInText, kRescue},
      {"percent-encoded in lower case", EscapedLowerCase(), PastedSource::kInText, kRescue},
      {"percent-encoded with a line break between groups", EscapedLineBreak(), PastedSource::kInText, kRescue},
      {"percent-encoded as a browser leaves it, ASCII as it is", "00F0%E3%81%91%200SX6%EF%BE%8160%20P010%3E", PastedSource::kInText,
       kRescue},
      {"a link right after a full-width character", Sjis(u8"＃") + "/#" + kRescueToken, PastedSource::kLink, kRescue},
      {"a link right after a space", Sjis(u8"リンク") + " /#" + kRescueToken, PastedSource::kLink, kRescue},
      {"a link cut short, a relative one right after it", link + "AAA/#" + kRescueToken, PastedSource::kLink, kRescue},
      {"a password right after a link cut short", link + "AAA" + Sjis(u8"Ｂ０ひ０け　０！ち７ん１０　テ０セ０Ｆよろしく"),
       PastedSource::kInText, u8"Ｂ０ひ０け　０！ち７ん１０　テ０セ０Ｆ"},
      // The address's capitals and digits are no part of a password beside it, the first one included.
      {"a link cut short, the rest of a password after it", "B/#AAA" + Sjis(u8"　０ひ０け　０！ち７ん１０　テ０セ０Ｆよろしく"),
       PastedSource::kDamagedLink, nullptr},
      {"a byte that is no character before the #", "/\x80#" + std::string(kRescueToken), PastedSource::kNone, nullptr},
      {"a one-character fragment alone", "#x", PastedSource::kDamagedLink, nullptr},
      {"another site's anchor beside a password", Sjis(u8"https://example.com/help.html#top を見て 00F0け 0SX6チ60 P010>"),
       PastedSource::kInText, kRescue},
      {"the token cut short", link + std::string(kRescueToken).substr(0, 19), PastedSource::kDamagedLink, nullptr},
      {"the token one too long", link + kRescueToken + "A", PastedSource::kDamagedLink, nullptr},
      {"an escaped link cut at a character", link + Escaped(9), PastedSource::kDamagedLink, nullptr},
      {"an escaped link cut inside an escape", link + Escaped(2), PastedSource::kDamagedLink, nullptr},
      {"an empty fragment", link, PastedSource::kDamagedLink, nullptr},
      {"a token alone, cut short", std::string("#") + std::string(kRescueToken).substr(0, 19), PastedSource::kDamagedLink, nullptr},
      {"a token alone, cut short where the rest reads as a password", "#AAEACAAFsAKwAAMAAIA", PastedSource::kDamagedLink, nullptr},
      {"a password as typed", Sjis(u8"00F0け 0SX6チ60 P010>"), PastedSource::kWholeText, nullptr},
      {"a password as shown", Sjis(kRescue), PastedSource::kWholeText, nullptr},
      {"a chat line with none", Sjis(u8"救助お願いします！よろしく"), PastedSource::kNone, nullptr},
      {"a chat line with a mistyped one", Sjis(u8"救助お願いします！００Ｆ０ケ　０ＳＸ６チ６０　Ｐ０１０＞よろしく"), PastedSource::kNone, nullptr},
      {"one character too many", Sjis(u8"００Ｆ０け　０ＳＸ６チ６０　Ｐ０１０＞！"), PastedSource::kNone, nullptr},
      {"one character short", Sjis(u8"００Ｆ０け　０ＳＸ６チ６　Ｐ０１０＞"), PastedSource::kNone, nullptr},
      {"capitals after a #, no link", "#ABCDEF", PastedSource::kNone, nullptr},
      {"empty", "", PastedSource::kNone, nullptr},
  };
  for (const Pasted& c : cases) {
    // Names the case in each failure message, since the cases share the same expectations.
    SCOPED_TRACE(c.what);
    const PastedPassword found = FindPastedPassword(c.text);
    EXPECT_EQ(found.source, c.source);
    if (c.password != nullptr) {
      // The expected value is decoded too, and symbols are compared instead of text, so a
      // half-width or hyphenated spelling matches the full-width kRescue.
      const auto expected = DecodeMail(Sjis(c.password));
      // Must stop the test here, as the next line dereferences the result; the cases after it are
      // then not run.
      ASSERT_TRUE(expected.has_value());
      EXPECT_EQ(found.symbols, expected->symbols);
    }
  }
}

// A lead byte at the very end is passed over, never read past.
TEST(FindPastedPassword, ALeadByteAtTheEnd) {
  // 83 starts a double-byte character, as in 83 5C for ソ, but here no second byte follows. The
  // stray byte does not turn a whole password into one found inside a text.
  EXPECT_EQ(FindPastedPassword(Sjis(kRescue) + "\x83").source, PastedSource::kWholeText);
  EXPECT_EQ(FindPastedPassword(Sjis(u8"よろしく ００Ｆ０け　０ＳＸ６チ６０　Ｐ０１０＞") + "\x83").source, PastedSource::kInText);
  // With nothing before it, the lead byte is the first and the last byte at once.
  EXPECT_EQ(FindPastedPassword("\x83").source, PastedSource::kNone);
}

}  // namespace
}  // namespace quorvel
