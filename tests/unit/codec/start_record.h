// The record that the form gives at start, which the codec's tests change field by field.
#pragma once

#include "codec/mail_fields.h"

namespace quorvel::test_records {

// With the checksum that creation computes for it (172); packing ignores the stored checksum.
inline MailFields StartRecord() {
  MailFields f;
  f.client = 1;
  f.target = 1;
  f.item = 48;
  f.rewardItem = 48;
  f.floor = 3;
  f.checksum = 172;
  return f;
}

}  // namespace quorvel::test_records
