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

Body ReadBody(std::string_view body) {
  static constexpr std::string_view kFullStop = u8"。", kComma = u8"、";
  static constexpr std::string_view kOpening[] = {u8"「", u8"（"};
  static constexpr std::string_view kClosing[] = {u8"」", u8"）"};
  const auto isOneOf = [](std::string_view c, const std::string_view (&set)[2]) {
    return std::find(std::begin(set), std::end(set), c) != std::end(set);
  };
  Body out;
  int depth = 0;
  for (std::size_t at = 0; at < body.size();) {
    const std::size_t length = CharLength(body, at);
    const std::string_view c = body.substr(at, length);
    at += length;
    if (c.size() == 1 && c[0] == kWordBreak) {
      if (depth == 0) out.places.push_back({BreakKind::WordMark, out.visible.size()});
      continue;
    }
    if (isOneOf(c, kOpening)) {
      if (depth == 0) out.places.push_back({BreakKind::BracketEdge, out.visible.size()});
      ++depth;
    }
    out.visible += c;
    if (isOneOf(c, kClosing) && depth > 0 && --depth == 0) {
      out.places.push_back({BreakKind::BracketEdge, out.visible.size()});
    }
    if (depth == 0 && c == kFullStop) out.places.push_back({BreakKind::FullStop, out.visible.size()});
    if (depth == 0 && c == kComma) out.places.push_back({BreakKind::Comma, out.visible.size()});
  }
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

std::optional<std::string> LayOutStatus(std::string_view head, std::string_view gap, std::string_view body) {
  Body b = ReadBody(body);
  const std::string oneLine = std::string(head) + std::string(gap) + b.visible;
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
    if (DisplayUnits(first) <= kStatusLineUnits && DisplayUnits(second) <= kStatusLineUnits) {
      return first + "\n" + std::string(second);
    }
  }
  return std::nullopt;
}

std::string LayOutStatusByForce(std::string_view head, std::string_view gap, std::string_view body) {
  static constexpr std::string_view kEllipsis = u8"…";
  const std::string text = std::string(head) + std::string(gap) + ReadBody(body).visible;
  std::string lines[2];
  int units[2] = {0, 0};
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
