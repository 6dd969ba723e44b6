// The password alphabet as one run of text: entry v at bytes 2v and 2v+1 of its code page 932 form,
// the separator (a full-width space) last.
//
// Written in UTF-8 and compiled as code page 932 bytes: the build converts this header's u8
// literals (cmake/QuorvelText.cmake) and codec/password_alphabet.h includes the converted copy. It
// is a literal, not only the table of password_alphabet.h, so that the tables derived from it are
// built at compile time.
#pragma once

namespace quorvel {

inline constexpr char kPasswordAlphabetText[] =
    u8"０１２３４５６７８９！＃＄％＆（）＊？＠「」＋＝＞♀♂ＡＢＣＤＥＦＧＨＪＫＬＭＮＰＱＲＳＴＵＶＷＸＹＺ"
    u8"あアいイウえエおオかカきキけケこコさサすスせセそたタちチつてテとトなナにニぬヌねネのノはハひヒふフ"
    u8"ほホまマみミむムめメもモやヤゆユよヨらるルれろロわをヲん"
    u8"　";

}  // namespace quorvel
