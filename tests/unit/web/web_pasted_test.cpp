// The page's request for the password in a pasted text: the password as the page shows it, in UTF-8,
// and its source by the name the page knows.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/shift_jis_text.h"
#include "web/binding/web_pasted.h"

namespace quorvel {
namespace {

TEST(FindPastedPasswordUtf8, GivesThePasswordTakenAndItsSource) {
  const WebPasted link = FindPastedPasswordUtf8("see https://example.org/quorvel.html#AAEACAAVsA04MAUAAIAw");
  EXPECT_EQ(std::string(PastedSourceName(link.source)), "link");
  EXPECT_EQ(link.password, Utf8(u8"００Ｆ０け　０ＳＸ６チ６０　Ｐ０１０＞"));
  const WebPasted typed = FindPastedPasswordUtf8(Utf8(u8"00F0け 0SX6チ60 P010>"));
  EXPECT_EQ(std::string(PastedSourceName(typed.source)), "whole");
  EXPECT_EQ(typed.password, "");
  EXPECT_EQ(std::string(PastedSourceName(FindPastedPasswordUtf8("https://example.org/q.html#AAEA").source)), "damagedLink");
}

}  // namespace
}  // namespace quorvel
