// The texts typed into the form's three number fields, as the tests name them, in the form's
// indexing by field.
#pragma once

#include <string_view>

#include "form/typed_number.h"

namespace quorvel::test {

inline TypedTexts TypedNumbers(std::string_view floor, std::string_view mailText, std::string_view mailId) {
  TypedTexts typed{};
  typed[static_cast<std::size_t>(FormField::kFloor)] = floor;
  typed[static_cast<std::size_t>(FormField::kMailText)] = mailText;
  typed[static_cast<std::size_t>(FormField::kMailId)] = mailId;
  return typed;
}

}  // namespace quorvel::test
