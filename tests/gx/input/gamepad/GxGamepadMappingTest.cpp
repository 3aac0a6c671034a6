/*
 * Checks how gamepad mappings translate between a controller's raw numbers and the logical ids of
 * GxGamepadInputID, in both directions, against literal tables. Each test builds a gamepad of some
 * model, takes its mapping, sets an attachment where one matters, and then asks for ids, axes,
 * sticks and flags. For the Wii Remote models the attachment is state that decides which table and
 * sticks answer, so it has to be set before the questions are asked. Buttons and axes are numbered
 * separately, so one raw number can mean two inputs, and several tests pin down which of them
 * wins.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "gx/input/gamepad/GxGamepad.h"
#include "gx/input/gamepad/id/MayflashWiiRemoteID.h"
#include "gx/input/gamepad/id/WiiRemoteID.h"
#include "gx/input/gamepad/mappings/GxGamepadMapping.h"
#include "gx/input/gamepad/mappings/MayflashWiiRemoteMapping.h"
#include "gx/input/gamepad/mappings/WiiRemoteMapping.h"
#include "runtime/Dynamic.h"
#include "runtime/Make.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"
#include "runtime/Registry.h"

namespace {

using gx::Ref;
using gx::input::gamepad::GxGamepad;
using gx::input::gamepad::GxGamepadAttachment;
using gx::input::gamepad::GxGamepadModel;
using gx::input::gamepad::mappings::GxGamepadMapping;
using I = gx::input::gamepad::GxGamepadInputID;
using Attachment = GxGamepadAttachment;

// The gamepad is a temporary that is gone after this line, and the returned Ref keeps its mapping
// alive. Each call gives a mapping of its own, so changing the attachment of one result leaves the
// others alone.
Ref<GxGamepadMapping> mappingOf(GxGamepadModel model) {
  return gx::make<GxGamepad>(0, nullptr, model)->mapping;
}

// Switches the attachment after construction, so what the tests compare is the state that
// set_attachment leaves behind, not the one the mapping was built with.
Ref<GxGamepadMapping> mappingOf(GxGamepadModel model, Attachment attachment) {
  Ref<GxGamepadMapping> m = mappingOf(model);
  m->set_attachment(attachment);
  return m;
}

// Both bounds belong to the range, as the loop in expectRawIDs includes kLastID. An id added after
// EXTRA_3 stays unchecked until the upper bound moves.
constexpr std::int32_t kFirstID = I::ANY;
constexpr std::int32_t kLastID = I::EXTRA_3;

// Logical id -> raw id of a column of mappings; ids not listed answer -1 in
// every column.
struct RawRow {
  std::int32_t id;
  // Holds one entry per column, in column order, because expectRawIDs indexes it by column without
  // a bounds check. An entry of -1 means that this one column lacks the id.
  std::vector<std::int32_t> raw;
};

// Every mapping is compared on its own. names is read only for failure messages, but it is indexed
// by column too, so it must be as long as columns.
void expectRawIDs(const std::vector<Ref<GxGamepadMapping>>& columns,
                  const std::vector<const char*>& names, const std::vector<RawRow>& rows) {
  for (std::size_t c = 0; c < columns.size(); ++c) {
    std::map<std::int32_t, std::int32_t> expected;
    // An id may stand in one row only, since a later row with the same id would replace the
    // earlier expectation.
    for (const RawRow& row : rows) expected[row.id] = row.raw[c];
    // Asks for every id in the range, not just the listed ones, so an id that a mapping answers by
    // mistake fails as well. POINTER_X, for instance, is in no row of the single table test and
    // must give -1 for all six models there.
    for (std::int32_t id = kFirstID; id <= kLastID; ++id) {
      const auto found = expected.find(id);
      EXPECT_EQ(columns[c]->getRawID(id), found == expected.end() ? -1 : found->second)
          << names[c] << " id " << *I::toString(id);
    }
  }
}

TEST(GxGamepadMappingTest, TheBaseKnowsNoInput) {
  const Ref<GxGamepadMapping> base = gx::make<GxGamepadMapping>();
  // The same numbers go to methods that expect logical ids, raw ids and axis indexes, so the list
  // mixes special ids, small numbers and one far above the tables.
  for (std::int32_t n : {I::ANY, I::NONE, 0, 5, 19, 33, 100}) {
    EXPECT_EQ(base->getID(n), -1);
    EXPECT_EQ(base->getRawID(n), -1);
    EXPECT_EQ(base->axisIndexToRawID(n), -1);
    EXPECT_EQ(base->checkForFakeAxis(n), -1);
    EXPECT_FALSE(base->isAxisForMotion(n));
    EXPECT_FALSE(base->isAxisFlipped(n));
  }
  EXPECT_EQ(base->getAnalogStick(I::LEFT_ANALOG_STICK), nullptr);
  EXPECT_EQ(base->attachment, Attachment::NONE);
  EXPECT_FALSE(base->supportsMotion || base->supportsPointer);

  const Ref<GxGamepadMapping> nunchuk = gx::make<GxGamepadMapping>(Attachment::WII_NUNCHUCK);
  EXPECT_EQ(nunchuk->attachment, Attachment::WII_NUNCHUCK) << "only stored by other models";
  // The setter answers the attachment it was given, which lets it stand inside an expression.
  EXPECT_EQ(nunchuk->set_attachment(Attachment::NONE), Attachment::NONE);
}

TEST(GxGamepadMappingTest, SticksAreHandedOutForTheirLogicalIDsOnly) {
  const Ref<GxGamepadMapping> xinput = mappingOf(GxGamepadModel::XINPUT);
  // Stops the test if the stick is missing. Otherwise the next check could pass by comparing null
  // with null.
  ASSERT_NE(xinput->leftStick, nullptr);
  EXPECT_EQ(xinput->getAnalogStick(I::LEFT_ANALOG_STICK), xinput->leftStick.get());
  EXPECT_EQ(xinput->getAnalogStick(I::RIGHT_ANALOG_STICK), xinput->rightStick.get());
  for (std::int32_t other : {I::LEFT_SHOULDER, I::DPAD, I::LEFT_STICK_FAKE})
    EXPECT_EQ(xinput->getAnalogStick(other), nullptr);
  // Two mappings made separately point to the same stick record, so a change to that record would
  // show in every gamepad of the model.
  EXPECT_EQ(mappingOf(GxGamepadModel::XINPUT)->leftStick, xinput->leftStick)
      << "one shared record per model";
}

TEST(GxGamepadMappingTest, SingleTableModelsTranslateLogicalToRaw) {
  const std::vector<const char*> names = {"XInput", "PS4", "OUYA", "Logitech", "MFi", "PSVita"};
  // The order must match names and the six numbers in each row below.
  const std::vector<Ref<GxGamepadMapping>> m = {
      mappingOf(GxGamepadModel::XINPUT), mappingOf(GxGamepadModel::PS4),
      mappingOf(GxGamepadModel::OUYA),   mappingOf(GxGamepadModel::LOGITECH),
      mappingOf(GxGamepadModel::MFI),    mappingOf(GxGamepadModel::PSVITA)};
  // A trigger's raw id may be an axis number. On XInput both X and LEFT_TRIGGER give 2, the first
  // as a button and the second as an axis, while LEFT_TRIGGER_FAKE gives 19, the button that axis
  // 2 drives. Logitech and MFi use one number for both trigger ids. Only -1 means "no such input":
  // Logitech's GUIDE is the real raw id -5.
  expectRawIDs(m, names,
               {
                   //                          XInput PS4 OUYA Logi MFi Vita
                   {I::A, {0, 1, 0, 1, 6, 6}},
                   {I::B, {1, 2, 1, 2, 7, 7}},
                   {I::X, {2, 0, 3, 0, 8, 8}},
                   {I::Y, {3, 3, 4, 3, 9, 9}},
                   {I::LEFT_SHOULDER, {4, 4, 6, 4, 15, 15}},
                   {I::RIGHT_SHOULDER, {5, 5, 7, 5, 16, 16}},
                   {I::BACK, {6, 8, -1, 8, 10, 10}},
                   {I::START, {7, 9, -1, 9, 12, 12}},
                   {I::LEFT_STICK_CLICK, {8, 10, 10, 10, 13, -1}},
                   {I::RIGHT_STICK_CLICK, {9, 11, 11, 11, 14, -1}},
                   {I::GUIDE, {10, 12, 2, -5, 11, -1}},
                   {I::DPAD_UP, {11, 18, 16, 16, 17, 17}},
                   {I::DPAD_DOWN, {12, 17, 15, 17, 18, 18}},
                   {I::DPAD_LEFT, {13, 15, 13, 18, 19, 19}},
                   {I::DPAD_RIGHT, {14, 16, 14, 19, 20, 20}},
                   {I::LEFT_TRIGGER, {2, 3, 8, 6, 4, -1}},
                   {I::RIGHT_TRIGGER, {5, 4, 9, 7, 5, -1}},
                   {I::LEFT_TRIGGER_FAKE, {19, 25, -1, 6, 4, -1}},
                   {I::RIGHT_TRIGGER_FAKE, {20, 26, -1, 7, 5, -1}},
               });
}

TEST(GxGamepadMappingTest, WiiRemoteTablesFollowTheAttachment) {
  const std::vector<const char*> names = {"Wii",      "Wii nunchuk",      "Wii classic",
                                          "Mayflash", "Mayflash nunchuk", "Mayflash classic"};
  const auto wii = GxGamepadModel::WII_REMOTE;
  const auto mayflash = GxGamepadModel::MAYFLASH_WII_REMOTE;
  // The same model stands here three times with different attachments, which works because no two
  // columns share a mapping.
  const std::vector<Ref<GxGamepadMapping>> m = {
      mappingOf(wii, Attachment::NONE),
      mappingOf(wii, Attachment::WII_NUNCHUCK),
      mappingOf(wii, Attachment::WII_CLASSIC_CONTROLLER),
      mappingOf(mayflash, Attachment::NONE),
      mappingOf(mayflash, Attachment::WII_NUNCHUCK),
      mappingOf(mayflash, Attachment::WII_CLASSIC_CONTROLLER)};
  // An attachment renumbers inputs as well as adding them: A on the Wii Remote is 2 alone, 0 with
  // the nunchuk and 1 with the classic controller. The tilt axes also swap, pitch being 2 and roll
  // 3 alone but 3 and 2 with the nunchuk. There raw 3 is both LEFT_TRIGGER, a button, and
  // TILT_PITCH, an axis.
  expectRawIDs(m, names,
               {
                   {I::A, {2, 0, 1, 2, 2, 2}},
                   {I::B, {3, 1, 0, 3, 3, 3}},
                   {I::X, {0, 4, 2, 0, 0, 0}},
                   {I::Y, {1, 5, 3, 1, 1, 1}},
                   {I::LEFT_SHOULDER, {-1, 2, 6, -1, 7, 6}},
                   {I::RIGHT_SHOULDER, {-1, -1, 7, -1, -1, 7}},
                   {I::BACK, {5, 7, 9, 4, 4, 8}},
                   {I::START, {4, 6, 8, 5, 5, 9}},
                   {I::GUIDE, {6, 8, 10, 11, 11, 11}},
                   {I::DPAD_UP, {14, 29, 25, 22, 13, 13}},
                   {I::DPAD_DOWN, {15, 28, 24, 23, 12, 12}},
                   {I::DPAD_LEFT, {16, 30, 26, 24, 14, 14}},
                   {I::DPAD_RIGHT, {17, 31, 27, 25, 15, 15}},
                   {I::LEFT_TRIGGER, {-1, 3, 4, -1, 6, 4}},
                   {I::RIGHT_TRIGGER, {-1, -1, 5, -1, -1, 5}},
                   {I::TILT_PITCH, {2, 3, -1, -1, -1, -1}},
                   {I::TILT_ROLL, {3, 2, -1, -1, -1, -1}},
                   {I::POINTER_X, {-1, -1, -1, -1, 2, -1}},
                   {I::POINTER_Y, {-1, -1, -1, -1, 3, -1}},
                   {I::EXTRA_0, {-1, -1, 11, -1, -1, -1}},
                   {I::EXTRA_1, {-1, -1, 12, -1, -1, -1}},
               });
}

TEST(GxGamepadMappingTest, RawButtonsTranslateBackToTheirLogicalIDs) {
  struct Case {
    GxGamepadModel model;
    Attachment attachment;
  };
  const Case cases[] = {
      {GxGamepadModel::XINPUT, Attachment::NONE},
      {GxGamepadModel::PS4, Attachment::NONE},
      {GxGamepadModel::OUYA, Attachment::NONE},
      {GxGamepadModel::LOGITECH, Attachment::NONE},
      {GxGamepadModel::MFI, Attachment::NONE},
      {GxGamepadModel::PSVITA, Attachment::NONE},
      {GxGamepadModel::WII_REMOTE, Attachment::NONE},
      {GxGamepadModel::WII_REMOTE, Attachment::WII_NUNCHUCK},
      {GxGamepadModel::WII_REMOTE, Attachment::WII_CLASSIC_CONTROLLER},
      {GxGamepadModel::MAYFLASH_WII_REMOTE, Attachment::NONE},
      {GxGamepadModel::MAYFLASH_WII_REMOTE, Attachment::WII_NUNCHUCK},
      {GxGamepadModel::MAYFLASH_WII_REMOTE, Attachment::WII_CLASSIC_CONTROLLER},
  };
  for (const Case& c : cases) {
    const Ref<GxGamepadMapping> m = mappingOf(c.model, c.attachment);
    // The round trip covers the buttons from A to DPAD_RIGHT. Triggers are left to the table
    // further down, because their numbers may belong to a button too and then cannot lead back to
    // the trigger.
    for (std::int32_t id = I::A; id <= I::DPAD_RIGHT; ++id) {
      const std::int32_t raw = m->getRawID(id);
      // An id the model lacks has nothing to translate back. The test is for exactly -1, so
      // Logitech's GUIDE at -5 still makes the round trip.
      if (raw == -1) continue;
      EXPECT_EQ(m->getID(raw), id)
          << nameOf(c.model) << " " << nameOf(c.attachment) << " " << *I::toString(id);
    }
    // Tables hold -1 for absent inputs, so a reverse lookup of -1 must not land on one of those.
    EXPECT_EQ(m->getID(-1), -1);
  }

  // Where triggers, axes and shared numbers meet.
  struct Back {
    GxGamepadModel model;
    std::int32_t raw, id;
  };
  // Raw 3 on a PS4 controller is both Y and the left trigger's axis, and the button wins. XInput's
  // 19 and 20, the buttons its trigger axes drive, lead back to the real triggers, while PS4's 25,
  // which has the same role, leads nowhere. MFi's trigger numbers 4 and 5 give -1 as well.
  const Back back[] = {
      {GxGamepadModel::XINPUT, 19, I::LEFT_TRIGGER},
      {GxGamepadModel::XINPUT, 20, I::RIGHT_TRIGGER},
      {GxGamepadModel::XINPUT, 15, -1},
      {GxGamepadModel::PS4, 3, I::Y},
      {GxGamepadModel::PS4, 25, -1},
      {GxGamepadModel::PS4, 13, -1},
      {GxGamepadModel::OUYA, 8, I::LEFT_TRIGGER},
      {GxGamepadModel::OUYA, 17, -1},
      {GxGamepadModel::LOGITECH, -5, I::GUIDE},
      {GxGamepadModel::LOGITECH, 6, I::LEFT_TRIGGER},
      {GxGamepadModel::MFI, 4, -1},
      {GxGamepadModel::MFI, 5, -1},
      {GxGamepadModel::WII_REMOTE, 2, I::A},
  };
  for (const Back& b : back)
    EXPECT_EQ(mappingOf(b.model)->getID(b.raw), b.id) << nameOf(b.model) << " raw " << b.raw;
}

TEST(GxGamepadMappingTest, OnlyStickAndTriggerAxesDriveButtons) {
  struct Case {
    const char* what;
    Ref<GxGamepadMapping> mapping;
    // Maps an axis index to the raw id of the button that the axis presses.
    std::map<std::int32_t, std::int32_t> driven;  // every other axis drives none
  };
  const auto wii = GxGamepadModel::WII_REMOTE;
  const auto mayflash = GxGamepadModel::MAYFLASH_WII_REMOTE;
  // XInput's axis 2 drives button 19, the raw id of LEFT_TRIGGER_FAKE, and PS4's axis 3 drives 25
  // in the same way. The Wii Remote's tilt axes 2 and 3 are absent alone and with the nunchuk, so
  // tilting presses nothing. With the classic controller the same two axes drive 22 and 23.
  const Case cases[] = {
      {"XInput",
       mappingOf(GxGamepadModel::XINPUT),
       {{0, 15}, {1, 16}, {2, 19}, {3, 17}, {4, 18}, {5, 20}}},
      {"PS4",
       mappingOf(GxGamepadModel::PS4),
       {{0, 21}, {1, 22}, {2, 23}, {3, 25}, {4, 26}, {5, 24}}},
      {"OUYA", mappingOf(GxGamepadModel::OUYA), {{0, 19}, {1, 20}, {11, 21}, {14, 22}}},
      {"Logitech", mappingOf(GxGamepadModel::LOGITECH), {{0, 20}, {1, 21}, {2, 22}, {3, 23}}},
      {"MFi", mappingOf(GxGamepadModel::MFI), {{0, 0}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}}},
      {"PSVita", mappingOf(GxGamepadModel::PSVITA), {}},
      {"Wii", mappingOf(wii, Attachment::NONE), {{0, 18}, {1, 19}}},
      {"Wii nunchuk", mappingOf(wii, Attachment::WII_NUNCHUCK), {{0, 20}, {1, 21}}},
      {"Wii classic",
       mappingOf(wii, Attachment::WII_CLASSIC_CONTROLLER),
       {{0, 20}, {1, 21}, {2, 22}, {3, 23}}},
      {"Mayflash", mappingOf(mayflash, Attachment::NONE), {{0, 16}, {1, 17}}},
      {"Mayflash nunchuk", mappingOf(mayflash, Attachment::WII_NUNCHUCK), {{0, 18}, {1, 19}}},
      {"Mayflash classic",
       mappingOf(mayflash, Attachment::WII_CLASSIC_CONTROLLER),
       {{0, 18}, {1, 19}, {2, 20}, {3, 21}}},
  };
  for (const Case& c : cases)
    for (std::int32_t axis = -1; axis <= 20; ++axis) {
      const auto found = c.driven.find(axis);
      EXPECT_EQ(c.mapping->axisIndexToRawID(axis), found == c.driven.end() ? -1 : found->second)
          << c.what << " axis " << axis;
    }
}

TEST(GxGamepadMappingTest, WiiRemotesGetTheCrossAsTheirStickFromTheStart) {
  using gx::input::gamepad::id::MayflashWiiRemoteID;
  using gx::input::gamepad::id::WiiRemoteID;
  // Nobody has called set_attachment yet, so the cross has to be in place from construction alone.
  const Ref<GxGamepadMapping> wii = mappingOf(GxGamepadModel::WII_REMOTE);
  EXPECT_EQ(wii->attachment, Attachment::NONE);
  EXPECT_EQ(wii->leftStick, WiiRemoteID::REMOTE_DPAD);
  EXPECT_EQ(wii->rightStick, nullptr);
  EXPECT_EQ(mappingOf(GxGamepadModel::MAYFLASH_WII_REMOTE)->leftStick,
            MayflashWiiRemoteID::REMOTE_DPAD);

  // One mapping goes through all the attachments in turn, so leftovers would show. The classic
  // controller sets a right stick, and the nunchuk, which has none, must clear it again.
  wii->set_attachment(Attachment::WII_CLASSIC_CONTROLLER);
  EXPECT_EQ(wii->leftStick, WiiRemoteID::LEFT_ANALOG_STICK);
  EXPECT_EQ(wii->rightStick, WiiRemoteID::RIGHT_ANALOG_STICK);
  wii->set_attachment(Attachment::WII_NUNCHUCK);
  EXPECT_EQ(wii->leftStick, WiiRemoteID::LEFT_ANALOG_STICK);
  EXPECT_EQ(wii->rightStick, nullptr);
  wii->set_attachment(Attachment::NONE);
  EXPECT_EQ(wii->leftStick, WiiRemoteID::REMOTE_DPAD);

  // Made by name with an attachment, set_attachment runs before initValues.
  const Ref<gx::Object> made = gx::Registry::instance().create(
      "gx.input.gamepad.mappings.MayflashWiiRemoteMapping",
      std::vector<gx::Dynamic>{static_cast<std::int32_t>(Attachment::WII_CLASSIC_CONTROLLER)});
  // The registry hands back a plain Object. The cast gives null both for a missing object and for
  // one of another type, and the assertion below stops the test in either case. made owns the
  // object, so it must outlive this pointer.
  const auto* mayflash = dynamic_cast<GxGamepadMapping*>(made.get());
  ASSERT_NE(mayflash, nullptr);
  EXPECT_EQ(mayflash->attachment, Attachment::WII_CLASSIC_CONTROLLER);
  // The classic controller's right stick is still there, so the later initValues did not put the
  // bare remote's setup back.
  EXPECT_EQ(mayflash->rightStick, MayflashWiiRemoteID::RIGHT_ANALOG_STICK);
  // The flag is true even though the classic controller's table answers -1 for POINTER_X.
  EXPECT_TRUE(mayflash->supportsPointer);
  EXPECT_FALSE(mayflash->supportsMotion);
}

TEST(GxGamepadMappingTest, MotionFlipsAndTriggersReadAsButtons) {
  const auto wii = GxGamepadModel::WII_REMOTE;
  const auto mayflash = GxGamepadModel::MAYFLASH_WII_REMOTE;
  const Ref<GxGamepadMapping> remote = mappingOf(wii, Attachment::NONE);
  EXPECT_TRUE(remote->supportsMotion);
  // Axes 2 and 3 are the raw ids of TILT_PITCH and TILT_ROLL. With the classic controller axis 2
  // drives a button instead, so it no longer counts as motion.
  EXPECT_TRUE(remote->isAxisForMotion(2) && remote->isAxisForMotion(3));
  EXPECT_FALSE(remote->isAxisForMotion(0) || remote->isAxisForMotion(4));
  EXPECT_TRUE(mappingOf(wii, Attachment::WII_NUNCHUCK)->isAxisForMotion(2));
  EXPECT_FALSE(mappingOf(wii, Attachment::WII_CLASSIC_CONTROLLER)->isAxisForMotion(2));
  EXPECT_FALSE(mappingOf(mayflash, Attachment::NONE)->isAxisForMotion(2));

  for (Attachment a : {Attachment::NONE, Attachment::WII_CLASSIC_CONTROLLER}) {
    // This is only the mapping's answer. GxGamepad::getAxisValue leaves axis 4 of the Wii Remote
    // unflipped, because no stick uses it.
    EXPECT_TRUE(mappingOf(wii, a)->isAxisFlipped(4));
    EXPECT_FALSE(mappingOf(wii, a)->isAxisFlipped(1));
  }
  const Ref<GxGamepadMapping> vita = mappingOf(GxGamepadModel::PSVITA);
  EXPECT_TRUE(vita->isAxisFlipped(1) && vita->isAxisFlipped(3));
  EXPECT_FALSE(vita->isAxisFlipped(0) || vita->isAxisFlipped(2));

  // left and right are the raw buttons that stand in for the trigger axes, or -1 where there is no
  // such button.
  struct Fake {
    Ref<GxGamepadMapping> mapping;
    std::int32_t left, right;
  };
  const Fake fakes[] = {
      {mappingOf(wii, Attachment::NONE), -1, -1},
      {mappingOf(wii, Attachment::WII_NUNCHUCK), 3, -1},
      {mappingOf(wii, Attachment::WII_CLASSIC_CONTROLLER), -1, -1},
      {mappingOf(mayflash, Attachment::WII_NUNCHUCK), 6, -1},
      {mappingOf(mayflash, Attachment::WII_CLASSIC_CONTROLLER), 22, 23},
      {mappingOf(GxGamepadModel::XINPUT), -1, -1},
  };
  for (const Fake& f : fakes) {
    EXPECT_EQ(f.mapping->checkForFakeAxis(I::LEFT_TRIGGER), f.left);
    EXPECT_EQ(f.mapping->checkForFakeAxis(I::RIGHT_TRIGGER), f.right);
    EXPECT_EQ(f.mapping->checkForFakeAxis(I::A), -1);
  }
}

}  // namespace
