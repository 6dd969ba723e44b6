// The mission that the form shows at start, as every test level knows it: its password and the
// report that analysing that password shows.
//
// Written once: each text is a plain literal behind a macro, and a prefix in front of it gives the
// form a test needs (L"" for the window's UTF-16, u8"" for UTF-8 that Sjis() turns into the
// program's bytes), since adjacent literals take the one prefix among them.
#pragma once

#define QUORVEL_START_PASSWORD "００Ｆ０け　０＃Ｘ１Ｔ００　＞０１００"
// Fourteen lines, each ended by "\n"; on the clipboard the line ends are CR LF.
#define QUORVEL_START_REPORT                                                                       \
  QUORVEL_START_PASSWORD "\n目的：私を助けて\n特殊任務フラグ：0\n依頼主：フシギダネ\n"                \
                         "救助対象：フシギダネ\n依頼アイテム：太陽のリボン\n支払方法：ポケ\n"          \
                         "報酬アイテム：太陽のリボン\n報酬エリア：（なし）\n文面：0\nID：0\n"         \
                         "ダンジョン：ちいさなもり\nフロア：3\nチェックサム：172\n"

namespace quorvel::test {

inline constexpr wchar_t kStartPassword[] = L"" QUORVEL_START_PASSWORD;
inline constexpr wchar_t kStartReport[] = L"" QUORVEL_START_REPORT;
inline constexpr char8_t kStartPasswordUtf8[] = u8"" QUORVEL_START_PASSWORD;
inline constexpr char8_t kStartReportUtf8[] = u8"" QUORVEL_START_REPORT;

}  // namespace quorvel::test
