#include "platform/KeyTable.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "gx/GxGInput.h"
#include "gx/input/InputFixture.h"
#include "gx/input/keyboard/GxKeyboard.h"
#include "platform/InputQueue.h"

namespace {

namespace GxG = gx::GxG;
using gx::input::keyboard::GxKey;
using inputtest::InputTest;
using platform::KeyModifiers;
using platform::KeyTable;
using platform::KeyTableRow;

using KeyTableTest = InputTest;

// The key slot a name lands on: the name itself, except SLASH, whose slot is
// named NUMPADSLASH.
std::string slotName(const std::string& name) {
  return name == "SLASH" ? "NUMPADSLASH" : name;
}

// Every row of the platform's key table, pressed and released through the
// window's event path with each set of modifiers, lands on exactly the key
// of its name: no character the platform sends turns a key into another
// through the keyboard's correction table.
TEST_F(KeyTableTest, EveryKeyReachesTheKeyOfItsNameWhateverTheModifiers) {
  const KeyModifiers modifierSets[] = {
      {}, {.shift = true}, {.control = true, .alt = true}, {.shift = true, .capsLock = true}};
  auto& keys = *GxG::keys;
  std::set<std::string> namesSeen;
  for (const KeyTableRow& row : KeyTable::rows()) {
    SCOPED_TRACE(row.name);
    namesSeen.insert(row.name);
    EXPECT_EQ(keys.getKeyCode(row.name), row.keyCode) << "the engine's code for the name";
    for (const KeyModifiers& mods : modifierSets) {
      ASSERT_TRUE(platform::InputQueue::pushKey(row, true, mods));
      run->frame();
      EXPECT_EQ(keys.firstJustPressed(), slotName(row.name));
      EXPECT_EQ(keys.getIsDown().size(), 1u);
      ASSERT_TRUE(platform::InputQueue::pushKey(row, false, mods));
      run->frame();
      EXPECT_EQ(keys.firstJustReleased(), slotName(row.name));
      run->frame();
      ASSERT_TRUE(keys.firstJustReleased().empty());
    }
  }
  EXPECT_EQ(namesSeen.size(), 94u) << "every key name has a key";
  EXPECT_EQ(keys._keyLookup.size(), 94u);
  for (const auto& [name, code] : keys._keyLookup) EXPECT_TRUE(namesSeen.count(name)) << name;
}

}  // namespace
