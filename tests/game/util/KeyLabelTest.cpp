/*
 * Runs a table of engine key names through KeyLabel::of and compares the answers with the expected
 * labels; a name without a label of its own, such as NUMPADFOURTY or the empty one, comes back
 * unchanged.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/util/KeyLabel.h"

namespace {

using game::util::KeyLabel;

TEST(KeyLabelTest, KeysShowAsTheyArePrintedOnTheKeyboard) {
  const struct {
    const char* engine;
    const char* shown;
  } cases[] = {
      {"NUMPADFOUR", "NUM4"},
      {"NUMPADEIGHT", "NUM8"},
      {"NUMPADZERO", "NUM0"},
      {"NUMPADPLUS", "NUM+"},
      {"ONE", "1"},
      {"ZERO", "0"},
      {"SEMICOLON", ";"},
      {"GRAVEACCENT", "`"},
      {"NUMPADSLASH", "/"},
      {"CONTROL", "CTRL"},
      {"A", "A"},
      {"LEFT", "LEFT"},
      {"SPACE", "SPACE"},
      {"F5", "F5"},
      {"ABXY", "ABXY"},
      {"", ""},
      {"NUMPAD", "NUMPAD"},
      {"NUMPADFOURTY", "NUMPADFOURTY"},
  };
  for (const auto& c : cases) EXPECT_EQ(KeyLabel::of(c.engine), c.shown) << c.engine;
}

}  // namespace
