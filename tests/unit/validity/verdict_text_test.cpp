// The console's verdict (AppendVerdictTextUtf8) against the window's status line: the same text in
// UTF-8, on one line, with the most telling sentence whole where the window had to shorten or break
// it; and for an analysed password, nothing allocated.
#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <new>
#include <random>
#include <string>

#include "catalogs/catalogs.h"
#include "codec/decode_mail.h"
#include "codec/mail_codec.h"
#include "form/mail_from_form.h"
#include "text/shift_jis.h"
#include "validity/mission_verdict.h"
#include "validity/verdict_line.h"

namespace {
// Allocations made by this test binary, counted while counting is on.
bool g_counting = false;
int g_allocations = 0;
}  // namespace

// GCC sees the standard allocator's new and delete inlined into these and takes them for a mismatch.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
#endif

// Every form of new and delete that the standard library calls goes through malloc and free here,
// so that each is paired with its own kind (the sanitizers check that).
void* operator new(std::size_t size) {
  if (g_counting) ++g_allocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
  if (g_counting) ++g_allocations;
  return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& nothrow) noexcept { return operator new(size, nothrow); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }

namespace quorvel {
namespace {

std::string ConsoleText(const MissionVerdict& verdict, const MailFields& fields, bool analysed) {
  std::string text = "x";  // appended, not replaced
  AppendVerdictTextUtf8(text, verdict, fields, analysed);
  EXPECT_EQ(text.front(), 'x');
  return text.substr(1);
}

// The window's line and the console's text of one verdict agree.
void ExpectAgree(const std::string& windowLine, const std::string& console) {
  SCOPED_TRACE(windowLine);
  const std::string window = Utf8FromShiftJis(windowLine);
  EXPECT_EQ(console.find('\n'), std::string::npos) << console;
  const std::size_t lineBreak = window.find('\n');
  if (lineBreak == std::string::npos) {
    EXPECT_EQ(console, window);
    return;
  }
  // Two lines in the window: the same mark, and nothing cut that the window shows.
  EXPECT_EQ(console.substr(0, 12), window.substr(0, 12));
  std::string joined = window;
  joined.erase(lineBreak, 1);
  EXPECT_GE(console.size(), joined.size() - 3) << console;  // the window may drop the space after the mark
}

TEST(VerdictTextUtf8, IsTheWindowsLineOnOneLine) {
  int twoLines = 0;
  for (int32_t dungeon = 0; dungeon < kDungeonRows; ++dungeon) {
    for (int32_t floor : {INT32_MIN, -1, 0, 3, 99, 127, 200, 1096, INT32_MAX}) {
      for (int32_t objective = 0; objective < kObjectiveRows; ++objective) {
        MailFormState form;
        form.m_nDungeon = dungeon, form.m_nFloor = floor, form.m_nObjective = objective;
        form.m_nRewardType = objective % 5, form.m_nRewardArea = 3, form.m_bHiddenMode = floor == 200;
        form.m_nMailText = floor == 200 ? 256 : 0, form.m_nMailId = floor == 200 ? 70000 : 0;
        const MailFields record = MailFieldsFromForm(form);
        const std::string window = CreatedMissionLine(record);
        twoLines += window.find('\n') != std::string::npos;
        ExpectAgree(window, ConsoleText(JudgeCreatedMission(record), record, false));
      }
    }
  }
  std::mt19937 random(20);
  const auto pick = [&random](int32_t rows) { return std::uniform_int_distribution<int32_t>(0, rows - 1)(random); };
  for (int i = 0; i < 5000; ++i) {
    MailSymbols symbols;
    for (uint8_t& s : symbols) s = static_cast<uint8_t>(pick(128));
    MailFields f = UnpackMail(symbols);
    if (!WithinCatalogRanges(f)) continue;
    if (i % 2 == 0) {  // with its checksum, so that the later checks speak
      symbols = EncodeMail(f);
      f = UnpackMail(symbols);
    }
    const std::string window = AnalysedMissionLine(f, symbols);
    twoLines += window.find('\n') != std::string::npos;
    ExpectAgree(window, ConsoleText(JudgeMission(f, &symbols), f, true));
  }
  EXPECT_GT(twoLines, 100) << "the sweep reaches verdicts that the window breaks";
}

TEST(VerdictTextUtf8, AnAnalysedPasswordsVerdictAllocatesNothing) {
  g_allocations = 0;
  g_counting = true;
  const std::string counted(100, 'a');  // the count sees what allocates
  g_counting = false;
  ASSERT_EQ(g_allocations, 1);

  std::string out;
  out.reserve(1024);
  std::mt19937 random(7);
  for (int i = 0; i < 2000; ++i) {
    MailFields f;
    f.objective = static_cast<int32_t>(random() % kObjectiveRows);
    f.client = static_cast<int32_t>(random() % kSpeciesRows);
    f.target = static_cast<int32_t>(random() % kSpeciesRows);
    f.item = static_cast<int32_t>(random() % kItemRows);
    f.rewardCode = static_cast<int32_t>(random() % 10);
    f.rewardItem = static_cast<int32_t>(random() % kItemRows);
    f.dungeon = static_cast<int32_t>(random() % kDungeonRows);
    f.floor = static_cast<int32_t>(random() % 128);
    const MailSymbols symbols = EncodeMail(f);
    const MailFields decoded = UnpackMail(symbols);
    const MissionVerdict verdict = JudgeMission(decoded, &symbols);
    out.clear();
    g_allocations = 0;
    g_counting = true;
    AppendVerdictTextUtf8(out, verdict, decoded, true);
    g_counting = false;
    ASSERT_EQ(g_allocations, 0) << out;
  }
}

}  // namespace
}  // namespace quorvel
