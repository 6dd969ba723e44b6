// Breaking a status text into at most two lines that fit, at a natural place.
// Texts are u8 literals, compiled as their code page 932 bytes (cmake/QuorvelText.cmake).
#include "validity/status_layout.h"

#include <algorithm>
#include <cstddef>
#include <vector>

#include "text/shift_jis_char.h"

namespace quorvel {
namespace {

// Widths are those of the text as the control draws it, so characters end by code page 932's own
// lead-byte rule; a lead byte at the very end of a text stands alone.
constexpr std::size_t CharLength(std::string_view text, std::size_t at) { return CodePage932CharLength(text, at); }

// Kinds of break, the most natural first.
enum class BreakKind { FullStop, Comma, AfterHead, WordMark, BracketEdge };

struct BreakPlace {
  BreakKind kind;
  std::size_t at;  // byte offset into the visible body: the second line starts here
};

struct Body {
  std::string visible;  // without the word-break marks
  std::vector<BreakPlace> places;
};

// A character as one number: its byte, or its lead byte times 256 and its trail byte. Comparing
// numbers rather than texts keeps the reading of a sentence quick: a bulk run of the console
// program lays out a verdict for every line it reads.
constexpr unsigned CodeOf(std::string_view c) {
  const auto byte = [&c](std::size_t i) { return static_cast<unsigned>(static_cast<unsigned char>(c[i])); };
  return c.size() == 2 ? byte(0) << 8 | byte(1) : byte(0);
}

Body ReadBody(std::string_view body) {
  static constexpr unsigned kFullStop = CodeOf(u8"。"), kComma = CodeOf(u8"、");
  static constexpr unsigned kOpening[] = {CodeOf(u8"「"), CodeOf(u8"（")};
  static constexpr unsigned kClosing[] = {CodeOf(u8"」"), CodeOf(u8"）")};
  static constexpr unsigned kMark = static_cast<unsigned char>(kWordBreak);
  const auto isOneOf = [](unsigned code, const unsigned (&set)[2]) { return code == set[0] || code == set[1]; };
  Body out;
  // A place is an offset into the visible text, which is the body less the marks before it; the
  // visible text itself is copied at the end, in the runs between the marks.
  std::size_t marks = 0;
  int depth = 0;
  const auto place = [&out, &marks](BreakKind kind, std::size_t bodyAt) { out.places.push_back({kind, bodyAt - marks}); };
  for (std::size_t at = 0; at < body.size();) {
    const std::size_t start = at;
    const std::size_t length = CharLength(body, at);
    const unsigned code = CodeOf(body.substr(at, length));
    at += length;
    if (code == kMark) {
      if (depth == 0) place(BreakKind::WordMark, start);
      ++marks;
      continue;
    }
    if (isOneOf(code, kOpening)) {
      if (depth == 0) place(BreakKind::BracketEdge, start);
      ++depth;
    }
    if (isOneOf(code, kClosing) && depth > 0 && --depth == 0) place(BreakKind::BracketEdge, at);
    if (depth == 0 && code == kFullStop) place(BreakKind::FullStop, at);
    if (depth == 0 && code == kComma) place(BreakKind::Comma, at);
  }
  out.visible.reserve(body.size() - marks);
  std::size_t run = 0;
  for (std::size_t at = 0; at < body.size();) {
    const std::size_t length = CharLength(body, at);
    if (length == 1 && body[at] == kWordBreak) {
      out.visible.append(body.substr(run, at - run));
      run = at + 1;
    }
    at += length;
  }
  out.visible.append(body.substr(run));
  return out;
}

}  // namespace

int DisplayUnits(std::string_view text) {
  int units = 0;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = CharLength(text, at);
    if (!(length == 1 && text[at] == kWordBreak)) units += static_cast<int>(length);
    at += length;
  }
  return units;
}

std::optional<std::string> LayOutStatus(std::string_view head, std::string_view gap, std::string_view body,
                                        int secondLineIndent) {
  Body b = ReadBody(body);
  std::string oneLine;
  oneLine.reserve(head.size() + gap.size() + b.visible.size());
  oneLine.append(head).append(gap).append(b.visible);
  if (DisplayUnits(oneLine) <= kStatusLineUnits) return oneLine;

  b.places.push_back({BreakKind::AfterHead, 0});
  // The most natural kind first, and of one kind the latest, which fills the first line most.
  std::stable_sort(b.places.begin(), b.places.end(), [](const BreakPlace& x, const BreakPlace& y) {
    return x.kind != y.kind ? x.kind < y.kind : x.at > y.at;
  });
  const std::string_view visible = b.visible;
  for (const BreakPlace& place : b.places) {
    if (place.at >= visible.size() || (place.at == 0 && place.kind != BreakKind::AfterHead)) continue;
    std::string first(head);
    if (place.at != 0) first.append(gap).append(visible.substr(0, place.at));
    const std::string_view second = visible.substr(place.at);
    if (DisplayUnits(first) <= kStatusLineUnits && secondLineIndent + DisplayUnits(second) <= kStatusLineUnits) {
      return first + "\n" + std::string(second);
    }
  }
  return std::nullopt;
}

std::string LayOutStatusByForce(std::string_view head, std::string_view gap, std::string_view body,
                                int secondLineIndent) {
  static constexpr std::string_view kEllipsis = u8"…";
  const std::string text = std::string(head) + std::string(gap) + ReadBody(body).visible;
  std::string lines[2];
  // The indent counts towards the second line's width without being part of its text.
  int units[2] = {0, secondLineIndent};
  int line = 0;
  for (std::size_t at = 0; at < text.size();) {
    const std::size_t length = CharLength(text, at);
    if (units[line] + static_cast<int>(length) > kStatusLineUnits) {
      if (line == 1) {
        // Room for the ellipsis: drop whole characters from the end until it fits.
        while (units[1] + static_cast<int>(kEllipsis.size()) > kStatusLineUnits) {
          std::size_t last = 0;
          for (std::size_t i = 0; i < lines[1].size(); i += CharLength(lines[1], i)) last = i;
          units[1] -= static_cast<int>(lines[1].size() - last);
          lines[1].resize(last);
        }
        lines[1] += kEllipsis;
        break;
      }
      line = 1;
      continue;
    }
    lines[line].append(text, at, length);
    units[line] += static_cast<int>(length);
    at += length;
  }
  return line == 0 ? lines[0] : lines[0] + "\n" + lines[1];
}

}  // namespace quorvel
