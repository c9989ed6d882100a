// SPDX-License-Identifier: GPL-2.0-or-later
#include "host/plain/NewText.h"

#include <algorithm>
#include <cstddef>

#include "console/Cp437.h"
#include "host/plain/PlainTexts.h"

namespace orvokki::plain {

namespace {

char32_t cellAt(const std::u32string& row, int column) {
  const auto i = static_cast<std::size_t>(column - 1);
  return i < row.size() ? row[i] : U' ';
}

bool isBlank(const std::u32string& row) {
  return std::all_of(row.begin(), row.end(), [](char32_t c) { return c == U' '; });
}

// A row seen before is still there when every cell is as it was, except where
// a picture has been drawn over it since.
bool stillShows(const std::u32string& now, const std::u32string& seen) {
  for (int column = 1; column <= kColumns; ++column) {
    const char32_t c = cellAt(now, column);
    if (c != cellAt(seen, column) && c != kPictureCell) return false;
  }
  return true;
}

bool hasPicture(const std::u32string& row) {
  return row.find(kPictureCell) != std::u32string::npos;
}

std::u32string withoutPicture(std::u32string row) {
  std::replace(row.begin(), row.end(), kPictureCell, U' ');
  while (!row.empty() && row.back() == U' ') row.pop_back();
  return row;
}

// Collects lines. Blank rows between text are one empty line, however many the
// screen has (a screen reader says every empty line aloud, and one keeps the
// paragraphs apart); blank rows that nothing follows are held back, so that
// they are written only once text comes after them (at this wait or, as rows
// still unread, at a later one). Above the first text of a cleared screen they
// are one empty line after earlier text, and nothing at the very start.
class LineCollector {
 public:
  enum class Lead { oneLine, none };

  LineCollector(std::vector<std::u32string>& lines, Lead lead) : lines_(lines), lead_(lead) {}
  void add(std::u32string line) {
    if (line.empty()) {
      blankPending_ = true;
      return;
    }
    flushBlank();
    lines_.push_back(std::move(line));
  }
  // Text follows: the blank rows held back are written.
  void flushBlank() {
    if (blankPending_ && !(lines_.empty() && lead_ == Lead::none)) lines_.emplace_back();
    blankPending_ = false;
  }

 private:
  std::vector<std::u32string>& lines_;
  Lead lead_;
  bool blankPending_ = false;
};

}  // namespace

int continuationShift(const ScreenText& seen, const ScreenText& now, int cursorRow) {
  int lastSeen = 0;
  for (int r = 1; r <= kTextAreaRows; ++r) {
    if (!isBlank(seen[static_cast<std::size_t>(r - 1)])) lastSeen = r;
  }
  if (lastSeen == 0) return 0;
  for (int shift = 0; shift < lastSeen; ++shift) {
    if (cursorRow >= 1 && cursorRow <= kTextAreaRows && cursorRow + shift <= lastSeen) continue;
    bool kept = true;
    for (int r = shift + 1; r <= lastSeen && kept; ++r) {
      kept = stillShows(now[static_cast<std::size_t>(r - shift - 1)],
                        seen[static_cast<std::size_t>(r - 1)]);
    }
    if (kept) return shift;
  }
  return -1;
}

void spreadPictureCells(ScreenText& screen) {
  auto looksDrawn = [](char32_t c) { return (c >= U'\u2500' && c <= U'\u259F') || c == U'\u25A0'; };
  auto isPicture = [&](int row, int column) {
    if (row < 1 || row > kRows || column < 1 || column > kColumns) return false;
    return cellAt(screen[static_cast<std::size_t>(row - 1)], column) == kPictureCell;
  };
  for (bool grew = true; grew;) {
    grew = false;
    for (int row = 1; row <= kRows; ++row) {
      std::u32string& text = screen[static_cast<std::size_t>(row - 1)];
      for (int column = 1; column <= static_cast<int>(text.size()); ++column) {
        char32_t& c = text[static_cast<std::size_t>(column - 1)];
        if (!looksDrawn(c)) continue;
        bool besidePicture = false;
        for (int dr = -1; dr <= 1; ++dr) {
          for (int dc = -1; dc <= 1; ++dc)
            besidePicture = besidePicture || isPicture(row + dr, column + dc);
        }
        if (besidePicture) {
          c = kPictureCell;
          grew = true;
        }
      }
    }
  }
}

std::u32string pictureLine(const std::u32string& description, Language language) {
  const PlainTexts& texts = plainTexts(language);
  return fromUtf8(texts.pictureBefore) + description + fromUtf8(texts.pictureAfter);
}

NewText newText(const ScreenText& seen, const ScreenText& now, CursorPlace cursor,
                const std::vector<std::u32string>& pictures, Language language) {
  // The rows of `now` to read, in order.
  std::vector<int> rows;
  const int shift = continuationShift(seen, now, cursor.row);
  if (shift < 0) {
    for (int r = 1; r <= kRows; ++r) rows.push_back(r);
  } else {
    int lastSeen = 0;
    for (int r = 1; r <= kTextAreaRows; ++r) {
      if (!isBlank(seen[static_cast<std::size_t>(r - 1)])) lastSeen = r;
    }
    for (int r = lastSeen - shift + 1; r <= kTextAreaRows; ++r) rows.push_back(r);
    if (now[kRows - 1] != seen[kRows - 1]) rows.push_back(kRows);
  }

  std::vector<std::u32string> descriptions;
  for (const std::u32string& d : pictures) {
    if (std::find(descriptions.begin(), descriptions.end(), d) == descriptions.end()) {
      descriptions.push_back(d);
    }
  }
  const bool anyPictureShown = std::any_of(rows.begin(), rows.end(), [&](int r) {
    return hasPicture(now[static_cast<std::size_t>(r - 1)]);
  });

  // Rows kept from `seen` stand above the new ones: the blank rows between them
  // are between text. After a clear they are only the top of the new screen.
  const bool afterEarlierText =
      std::any_of(seen.begin(), seen.end(), [](const std::u32string& r) { return !isBlank(r); });
  using Lead = LineCollector::Lead;
  const Lead lead = afterEarlierText ? Lead::oneLine : Lead::none;
  NewText result;
  LineCollector lines(result.lines, lead);
  auto describePictures = [&] {
    if (descriptions.empty()) return;
    lines.flushBlank();
    for (const std::u32string& d : descriptions) result.lines.push_back(pictureLine(d, language));
    descriptions.clear();
  };
  if (!anyPictureShown) describePictures();

  for (const int r : rows) {
    const std::u32string& row = now[static_cast<std::size_t>(r - 1)];
    if (hasPicture(row)) describePictures();
    if (r == cursor.row) {
      lines.flushBlank();
      std::u32string prompt = withoutPicture(row);
      const auto upToCursor = static_cast<std::size_t>(std::max(cursor.column - 1, 0));
      prompt.resize(std::max(prompt.size(), upToCursor), U' ');
      result.prompt = std::move(prompt);
      result.promptRow = r;
      break;
    }
    std::u32string text = withoutPicture(row);
    // A row that holds only picture is told by the picture's line.
    if (text.empty() && hasPicture(row)) continue;
    lines.add(std::move(text));
  }
  return result;
}

}  // namespace orvokki::plain
