/*
 * Holds the rows that tie logical ids to raw numbers, one array per model or Wii attachment, each
 * wrapped in a MappingTable that the mapping classes query. A lookup scans its array from the top
 * and skips rows of the other direction, so order matters where an id or a raw number occurs
 * twice. Button rows work both ways. Axis rows are TO_RAW, because an axis index can equal the
 * number of an unrelated button, and getID would then report the wrong input for that button.
 */
#include "gx/input/gamepad/mappings/ModelTables.h"

#include "gx/input/gamepad/GxGamepadInputID.h"
#include "gx/input/gamepad/id/LogitechID.h"
#include "gx/input/gamepad/id/MFiID.h"
#include "gx/input/gamepad/id/MayflashWiiRemoteID.h"
#include "gx/input/gamepad/id/OUYAID.h"
#include "gx/input/gamepad/id/PS4ID.h"
#include "gx/input/gamepad/id/PSVitaID.h"
#include "gx/input/gamepad/id/WiiRemoteID.h"
#include "gx/input/gamepad/id/XInputID.h"
#include "gx/input/gamepad/mappings/PS4Mapping.h"
#include "gx/input/gamepad/mappings/XInputMapping.h"

namespace gx::input::gamepad::mappings {

namespace {
using I = GxGamepadInputID;
// For axis indices, and for second ids of a button that getID must not return.
constexpr auto TO_RAW = MappingRow::TO_RAW;
// Used by kXInput alone, for raw buttons whose logical id already leads to an axis.
constexpr auto TO_ID = MappingRow::TO_ID;

namespace x = id;

// Each trigger has three rows. Going to raw, LEFT_TRIGGER gives the axis index, while
// LEFT_TRIGGER_FAKE gives the button XInputMapping::LEFT_TRIGGER_FAKE. Coming back, that button
// gives LEFT_TRIGGER, through the TO_ID row. Without the directions, getRawID and getID would each
// see rows meant for the other.
constexpr MappingRow kXInput[] = {
    {I::A, x::XInputID::A},
    {I::B, x::XInputID::B},
    {I::X, x::XInputID::X},
    {I::Y, x::XInputID::Y},
    {I::LEFT_SHOULDER, x::XInputID::LB},
    {I::RIGHT_SHOULDER, x::XInputID::RB},
    {I::BACK, x::XInputID::BACK},
    {I::START, x::XInputID::START},
    {I::LEFT_STICK_CLICK, x::XInputID::LEFT_STICK_CLICK},
    {I::RIGHT_STICK_CLICK, x::XInputID::RIGHT_STICK_CLICK},
    {I::GUIDE, x::XInputID::GUIDE},
    {I::DPAD_UP, x::XInputID::DPAD_UP},
    {I::DPAD_DOWN, x::XInputID::DPAD_DOWN},
    {I::DPAD_LEFT, x::XInputID::DPAD_LEFT},
    {I::DPAD_RIGHT, x::XInputID::DPAD_RIGHT},
    {I::LEFT_TRIGGER, x::XInputID::LEFT_TRIGGER, TO_RAW},
    {I::RIGHT_TRIGGER, x::XInputID::RIGHT_TRIGGER, TO_RAW},
    {I::LEFT_TRIGGER_FAKE, XInputMapping::LEFT_TRIGGER_FAKE, TO_RAW},
    {I::RIGHT_TRIGGER_FAKE, XInputMapping::RIGHT_TRIGGER_FAKE, TO_RAW},
    {I::LEFT_TRIGGER, XInputMapping::LEFT_TRIGGER_FAKE, TO_ID},
    {I::RIGHT_TRIGGER, XInputMapping::RIGHT_TRIGGER_FAKE, TO_ID},
};

// Mind the names: PS4ID::X is the logical A, and the logical X is SQUARE. L2 and R2 are axis
// indices, which PS4Mapping compares with axes, so their rows are TO_RAW. The FAKE ids give the
// buttons that PS4Mapping::axisIndexToRawID returns for the same two axes, and the numbers must
// stay the same on both sides.
constexpr MappingRow kPS4[] = {
    {I::A, x::PS4ID::X},
    {I::B, x::PS4ID::CIRCLE},
    {I::X, x::PS4ID::SQUARE},
    {I::Y, x::PS4ID::TRIANGLE},
    {I::LEFT_SHOULDER, x::PS4ID::L1},
    {I::RIGHT_SHOULDER, x::PS4ID::R1},
    {I::BACK, x::PS4ID::SHARE},
    {I::START, x::PS4ID::OPTIONS},
    {I::LEFT_STICK_CLICK, x::PS4ID::LEFT_STICK_CLICK},
    {I::RIGHT_STICK_CLICK, x::PS4ID::RIGHT_STICK_CLICK},
    {I::GUIDE, x::PS4ID::PS},
    {I::DPAD_UP, x::PS4ID::DPAD_UP},
    {I::DPAD_DOWN, x::PS4ID::DPAD_DOWN},
    {I::DPAD_LEFT, x::PS4ID::DPAD_LEFT},
    {I::DPAD_RIGHT, x::PS4ID::DPAD_RIGHT},
    {I::LEFT_TRIGGER, x::PS4ID::L2, TO_RAW},
    {I::RIGHT_TRIGGER, x::PS4ID::R2, TO_RAW},
    {I::LEFT_TRIGGER_FAKE, PS4Mapping::LEFT_TRIGGER_FAKE, TO_RAW},
    {I::RIGHT_TRIGGER_FAKE, PS4Mapping::RIGHT_TRIGGER_FAKE, TO_RAW},
};

// No BACK, START or trigger-as-button ids: the controller has none.
constexpr MappingRow kOUYA[] = {
    {I::A, x::OUYAID::O},
    {I::B, x::OUYAID::A},
    {I::X, x::OUYAID::U},
    {I::Y, x::OUYAID::Y},
    {I::LEFT_SHOULDER, x::OUYAID::LB},
    {I::RIGHT_SHOULDER, x::OUYAID::RB},
    {I::LEFT_STICK_CLICK, x::OUYAID::LEFT_STICK_CLICK},
    {I::RIGHT_STICK_CLICK, x::OUYAID::RIGHT_STICK_CLICK},
    {I::GUIDE, x::OUYAID::HOME},
    {I::DPAD_UP, x::OUYAID::DPAD_UP},
    {I::DPAD_DOWN, x::OUYAID::DPAD_DOWN},
    {I::DPAD_LEFT, x::OUYAID::DPAD_LEFT},
    {I::DPAD_RIGHT, x::OUYAID::DPAD_RIGHT},
    {I::LEFT_TRIGGER, x::OUYAID::LEFT_TRIGGER},
    {I::RIGHT_TRIGGER, x::OUYAID::RIGHT_TRIGGER},
};

// The triggers are real buttons here, so their rows work both ways. The FAKE ids share those
// buttons but are TO_RAW: LEFT_TRIGGER and LEFT_TRIGGER_FAKE both give SEVEN, while SEVEN leads
// back to LEFT_TRIGGER.
constexpr MappingRow kLogitech[] = {
    {I::A, x::LogitechID::TWO},
    {I::B, x::LogitechID::THREE},
    {I::X, x::LogitechID::ONE},
    {I::Y, x::LogitechID::FOUR},
    {I::LEFT_SHOULDER, x::LogitechID::FIVE},
    {I::RIGHT_SHOULDER, x::LogitechID::SIX},
    {I::BACK, x::LogitechID::NINE},
    {I::START, x::LogitechID::TEN},
    {I::LEFT_STICK_CLICK, x::LogitechID::LEFT_STICK_CLICK},
    {I::RIGHT_STICK_CLICK, x::LogitechID::RIGHT_STICK_CLICK},
    {I::GUIDE, x::LogitechID::LOGITECH},
    {I::DPAD_UP, x::LogitechID::DPAD_UP},
    {I::DPAD_DOWN, x::LogitechID::DPAD_DOWN},
    {I::DPAD_LEFT, x::LogitechID::DPAD_LEFT},
    {I::DPAD_RIGHT, x::LogitechID::DPAD_RIGHT},
    {I::LEFT_TRIGGER, x::LogitechID::SEVEN},
    {I::RIGHT_TRIGGER, x::LogitechID::EIGHT},
    {I::LEFT_TRIGGER_FAKE, x::LogitechID::SEVEN, TO_RAW},
    {I::RIGHT_TRIGGER_FAKE, x::LogitechID::EIGHT, TO_RAW},
};

// A trigger's plain id and its FAKE id give the same number, because MFiMapping lets a trigger
// axis drive the button of its own index. All four rows are TO_RAW, so getID finds no trigger
// through them.
constexpr MappingRow kMFi[] = {
    {I::A, x::MFiID::A},
    {I::B, x::MFiID::B},
    {I::X, x::MFiID::X},
    {I::Y, x::MFiID::Y},
    {I::LEFT_SHOULDER, x::MFiID::LB},
    {I::RIGHT_SHOULDER, x::MFiID::RB},
    {I::BACK, x::MFiID::BACK},
    {I::START, x::MFiID::START},
    {I::LEFT_STICK_CLICK, x::MFiID::LEFT_STICK_CLICK},
    {I::RIGHT_STICK_CLICK, x::MFiID::RIGHT_STICK_CLICK},
    {I::GUIDE, x::MFiID::GUIDE},
    {I::DPAD_UP, x::MFiID::DPAD_UP},
    {I::DPAD_DOWN, x::MFiID::DPAD_DOWN},
    {I::DPAD_LEFT, x::MFiID::DPAD_LEFT},
    {I::DPAD_RIGHT, x::MFiID::DPAD_RIGHT},
    {I::LEFT_TRIGGER, x::MFiID::LEFT_TRIGGER, TO_RAW},
    {I::RIGHT_TRIGGER, x::MFiID::RIGHT_TRIGGER, TO_RAW},
    {I::LEFT_TRIGGER_FAKE, x::MFiID::LEFT_TRIGGER, TO_RAW},
    {I::RIGHT_TRIGGER_FAKE, x::MFiID::RIGHT_TRIGGER, TO_RAW},
};

// There are no rows for triggers, stick clicks or GUIDE, so getRawID answers -1 for those ids.
constexpr MappingRow kPSVita[] = {
    {I::A, x::PSVitaID::X},
    {I::B, x::PSVitaID::CIRCLE},
    {I::X, x::PSVitaID::SQUARE},
    {I::Y, x::PSVitaID::TRIANGLE},
    {I::LEFT_SHOULDER, x::PSVitaID::L},
    {I::RIGHT_SHOULDER, x::PSVitaID::R},
    {I::BACK, x::PSVitaID::SELECT},
    {I::START, x::PSVitaID::START},
    {I::DPAD_UP, x::PSVitaID::DPAD_UP},
    {I::DPAD_DOWN, x::PSVitaID::DPAD_DOWN},
    {I::DPAD_LEFT, x::PSVitaID::DPAD_LEFT},
    {I::DPAD_RIGHT, x::PSVitaID::DPAD_RIGHT},
};

using W = x::WiiRemoteID;

// The remote alone: ONE and TWO serve as X and Y. There are no shoulder or trigger rows, so those
// ids give -1. The tilt rows hold axis indices and are therefore TO_RAW.
constexpr MappingRow kWiiDefault[] = {
    {I::A, W::REMOTE_A},
    {I::B, W::REMOTE_B},
    {I::X, W::REMOTE_ONE},
    {I::Y, W::REMOTE_TWO},
    {I::BACK, W::REMOTE_MINUS},
    {I::START, W::REMOTE_PLUS},
    {I::GUIDE, W::REMOTE_HOME},
    {I::DPAD_UP, W::REMOTE_DPAD_UP},
    {I::DPAD_DOWN, W::REMOTE_DPAD_DOWN},
    {I::DPAD_LEFT, W::REMOTE_DPAD_LEFT},
    {I::DPAD_RIGHT, W::REMOTE_DPAD_RIGHT},
    {I::TILT_PITCH, W::REMOTE_TILT_PITCH, TO_RAW},
    {I::TILT_ROLL, W::REMOTE_TILT_ROLL, TO_RAW},
};

// C and Z become the left shoulder and left trigger; the right-hand ids have no row and give -1. Z
// is a button, so its trigger row works both ways, unlike the tilt axes below it.
constexpr MappingRow kWiiNunchuk[] = {
    {I::A, W::NUNCHUK_A},
    {I::B, W::NUNCHUK_B},
    {I::X, W::NUNCHUK_ONE},
    {I::Y, W::NUNCHUK_TWO},
    {I::LEFT_SHOULDER, W::NUNCHUK_C},
    {I::BACK, W::NUNCHUK_MINUS},
    {I::START, W::NUNCHUK_PLUS},
    {I::GUIDE, W::NUNCHUK_HOME},
    {I::DPAD_UP, W::NUNCHUK_DPAD_UP},
    {I::DPAD_DOWN, W::NUNCHUK_DPAD_DOWN},
    {I::DPAD_LEFT, W::NUNCHUK_DPAD_LEFT},
    {I::DPAD_RIGHT, W::NUNCHUK_DPAD_RIGHT},
    {I::LEFT_TRIGGER, W::NUNCHUK_Z},
    {I::TILT_PITCH, W::NUNCHUK_TILT_PITCH, TO_RAW},
    {I::TILT_ROLL, W::NUNCHUK_TILT_ROLL, TO_RAW},
};

// The letters are crossed: the button CLASSIC_B is the logical A and CLASSIC_A the logical B, and
// X and Y are swapped likewise. ZL and ZR are the shoulders, L and R the triggers. ONE and TWO go
// to the EXTRA ids, since X and Y are taken by the letter buttons.
constexpr MappingRow kWiiClassic[] = {
    {I::A, W::CLASSIC_B},
    {I::B, W::CLASSIC_A},
    {I::X, W::CLASSIC_Y},
    {I::Y, W::CLASSIC_X},
    {I::LEFT_SHOULDER, W::CLASSIC_ZL},
    {I::RIGHT_SHOULDER, W::CLASSIC_ZR},
    {I::BACK, W::CLASSIC_SELECT},
    {I::START, W::CLASSIC_START},
    {I::GUIDE, W::CLASSIC_HOME},
    {I::DPAD_UP, W::CLASSIC_DPAD_UP},
    {I::DPAD_DOWN, W::CLASSIC_DPAD_DOWN},
    {I::DPAD_LEFT, W::CLASSIC_DPAD_LEFT},
    {I::DPAD_RIGHT, W::CLASSIC_DPAD_RIGHT},
    {I::LEFT_TRIGGER, W::CLASSIC_L},
    {I::RIGHT_TRIGGER, W::CLASSIC_R},
    {I::EXTRA_0, W::CLASSIC_ONE},
    {I::EXTRA_1, W::CLASSIC_TWO},
};

using M = x::MayflashWiiRemoteID;

// It has the same buttons as kWiiDefault under the adapter's own numbers, but no tilt rows, so
// TILT_PITCH and TILT_ROLL give -1.
constexpr MappingRow kMayflashDefault[] = {
    {I::A, M::REMOTE_A},
    {I::B, M::REMOTE_B},
    {I::X, M::REMOTE_ONE},
    {I::Y, M::REMOTE_TWO},
    {I::BACK, M::REMOTE_MINUS},
    {I::START, M::REMOTE_PLUS},
    {I::GUIDE, M::REMOTE_HOME},
    {I::DPAD_UP, M::REMOTE_DPAD_UP},
    {I::DPAD_DOWN, M::REMOTE_DPAD_DOWN},
    {I::DPAD_LEFT, M::REMOTE_DPAD_LEFT},
    {I::DPAD_RIGHT, M::REMOTE_DPAD_RIGHT},
};

// LEFT_TRIGGER gives NUNCHUK_Z, the same button that the mapping's checkForFakeAxis names for this
// attachment, so change both together. The pointer rows hold axis indices and are TO_RAW.
constexpr MappingRow kMayflashNunchuk[] = {
    {I::A, M::NUNCHUK_A},
    {I::B, M::NUNCHUK_B},
    {I::X, M::NUNCHUK_ONE},
    {I::Y, M::NUNCHUK_TWO},
    {I::LEFT_SHOULDER, M::NUNCHUK_C},
    {I::BACK, M::NUNCHUK_MINUS},
    {I::START, M::NUNCHUK_PLUS},
    {I::GUIDE, M::NUNCHUK_HOME},
    {I::DPAD_UP, M::NUNCHUK_DPAD_UP},
    {I::DPAD_DOWN, M::NUNCHUK_DPAD_DOWN},
    {I::DPAD_LEFT, M::NUNCHUK_DPAD_LEFT},
    {I::DPAD_RIGHT, M::NUNCHUK_DPAD_RIGHT},
    {I::LEFT_TRIGGER, M::NUNCHUK_Z},
    {I::POINTER_X, M::NUNCHUK_POINTER_X, TO_RAW},
    {I::POINTER_Y, M::NUNCHUK_POINTER_Y, TO_RAW},
};

// The letters are crossed as in kWiiClassic, so CLASSIC_B is the logical A. There are no EXTRA
// rows here.
constexpr MappingRow kMayflashClassic[] = {
    {I::A, M::CLASSIC_B},
    {I::B, M::CLASSIC_A},
    {I::X, M::CLASSIC_Y},
    {I::Y, M::CLASSIC_X},
    {I::LEFT_SHOULDER, M::CLASSIC_ZL},
    {I::RIGHT_SHOULDER, M::CLASSIC_ZR},
    {I::BACK, M::CLASSIC_SELECT},
    {I::START, M::CLASSIC_START},
    {I::GUIDE, M::CLASSIC_HOME},
    {I::DPAD_UP, M::CLASSIC_DPAD_UP},
    {I::DPAD_DOWN, M::CLASSIC_DPAD_DOWN},
    {I::DPAD_LEFT, M::CLASSIC_DPAD_LEFT},
    {I::DPAD_RIGHT, M::CLASSIC_DPAD_RIGHT},
    {I::LEFT_TRIGGER, M::CLASSIC_L},
    {I::RIGHT_TRIGGER, M::CLASSIC_R},
};
}  // namespace

// constinit makes the compiler build the tables, so they are ready before any start-up code runs.
// A table only views its rows, which must live as long as it does; the arrays above are static and
// do.
constinit const MappingTable ModelTables::XINPUT{kXInput};
constinit const MappingTable ModelTables::PS4{kPS4};
constinit const MappingTable ModelTables::OUYA{kOUYA};
constinit const MappingTable ModelTables::LOGITECH{kLogitech};
constinit const MappingTable ModelTables::MFI{kMFi};
constinit const MappingTable ModelTables::PSVITA{kPSVita};
constinit const MappingTable ModelTables::WII_DEFAULT{kWiiDefault};
constinit const MappingTable ModelTables::WII_NUNCHUK{kWiiNunchuk};
constinit const MappingTable ModelTables::WII_CLASSIC_CONTROLLER{kWiiClassic};
// MayflashWiiRemoteMapping::TABLES points to these three in the order remote alone, nunchuk,
// classic controller.
constinit const MappingTable ModelTables::MAYFLASH_DEFAULT{kMayflashDefault};
constinit const MappingTable ModelTables::MAYFLASH_NUNCHUK{kMayflashNunchuk};
constinit const MappingTable ModelTables::MAYFLASH_CLASSIC_CONTROLLER{kMayflashClassic};

}  // namespace gx::input::gamepad::mappings
