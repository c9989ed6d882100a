// SPDX-License-Identifier: GPL-2.0-or-later
// Which answer a typed line gives, and what each key does to the line.
#include <gtest/gtest.h>

#include "console/LineEditor.h"

namespace orvokki {
namespace {

// One row of the answer table. Both texts are std::string, so a zero byte can stand inside them
// and still count in the comparison; a row holding one must give its length, as in
// std::string("1\0", 2), or the text would end at the zero.
struct AnswerCase {
  // Becomes the last part of the test's name, so it must be unique within the table and hold only
  // ASCII letters and digits.
  const char* name;
  std::string typed;
  std::string answer;
};

class AnswerTest : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(AnswerTest, ExtractsTheAnswer) {
  EXPECT_EQ(extractAnswer(GetParam().typed), GetParam().answer);
}

// Blanks, tabs and line feeds are dropped only at the start, and an unquoted answer runs to the
// first comma: "1 ,2" gives "1 " with its blank. After an opening quote the next quote ends the
// answer instead, so ""1 gives nothing. A zero byte is no blank: it stops the skipping, and the
// blank after it stays.
INSTANTIATE_TEST_SUITE_P(
    Lines, AnswerTest,
    ::testing::Values(
        AnswerCase{"Plain", "1", "1"}, AnswerCase{"LeadingBlanks", "  1", "1"},
        AnswerCase{"LeadingTab", "\t1", "1"}, AnswerCase{"LeadingLineFeed", "\n1", "1"},
        AnswerCase{"TrailingBlankKept", "1 ", "1 "}, AnswerCase{"CutAtComma", "1,2", "1"},
        AnswerCase{"BlankBeforeCommaKept", "1 ,2", "1 "}, AnswerCase{"Quoted", "\"1\"", "1"},
        AnswerCase{"UnclosedQuote", "\"1", "1"},
        AnswerCase{"AfterClosingQuoteIgnored", "\"1\" 2", "1"},
        AnswerCase{"QuotedKeepsCommas", "\"Agentti, 007\"", "Agentti, 007"},
        AnswerCase{"LeadingZero", "01", "01"}, AnswerCase{"FullStop", "1.", "1."},
        AnswerCase{"Letter", "a", "a"},
        AnswerCase{"RightArrowByte", std::string("1\0", 2), std::string("1\0", 2)},
        AnswerCase{"Nothing", "", ""}, AnswerCase{"OnlyBlanks", " \t ", ""},
        AnswerCase{"CommaFirst", ",1", ""}, AnswerCase{"TwoQuotesFirst", "\"\"1", ""},
        AnswerCase{"ZeroByteIsOrdinary", std::string("\0 1", 3), std::string("\0 1", 3)}),
    [](const ::testing::TestParamInfo<AnswerCase>& p) { return std::string(p.param.name); });

struct EditCase {
  const char* name;
  // Bytes on the line before the key is handled.
  std::size_t length;
  Keystroke key;
  EditAction action;
};

class EditTest : public ::testing::TestWithParam<EditCase> {};

TEST_P(EditTest, DecidesTheAction) {
  EXPECT_EQ(editAction(GetParam().length, GetParam().key), GetParam().action);
}

// The limits are tested from both sides: at 254 bytes a letter still goes in as the 255th, at 255
// it is ignored, while Enter and Backspace keep working. Erasing keys do nothing at length 0.
INSTANTIATE_TEST_SUITE_P(
    Keys, EditTest,
    ::testing::Values(
        EditCase{"Enter", 3, characterKey(13), EditAction::finish},
        EditCase{"EnterOnFullLine", 255, characterKey(13), EditAction::finish},
        EditCase{"Backspace", 2, characterKey(8), EditAction::eraseLast},
        EditCase{"BackspaceOnEmpty", 0, characterKey(8), EditAction::ignore},
        EditCase{"LeftArrow", 1, specialKey(scan::kLeft), EditAction::eraseLast},
        EditCase{"LeftArrowOnEmpty", 0, specialKey(scan::kLeft), EditAction::ignore},
        EditCase{"Esc", 4, characterKey(27), EditAction::eraseAll},
        EditCase{"EscOnEmpty", 0, characterKey(27), EditAction::ignore},
        EditCase{"RightArrowIsAByte", 0, specialKey(scan::kRight), EditAction::append},
        EditCase{"CtrlC", 0, characterKey(3), EditAction::append},
        EditCase{"CharacterOnFullLine", 255, characterKey('x'), EditAction::ignore},
        EditCase{"BackspaceOnFullLine", 255, characterKey(8), EditAction::eraseLast},
        EditCase{"Letter", 254, characterKey('x'), EditAction::append},
        // The keypad's 4 and 6 share the arrows' scan codes but
        // carry a character: they are typed, not editing.
        EditCase{"KeypadFour", 1, characterKey('4', scan::kLeft), EditAction::append},
        EditCase{"KeypadSix", 1, characterKey('6', scan::kRight), EditAction::append}),
    [](const ::testing::TestParamInfo<EditCase>& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace orvokki
