/*
 * Makes the gamepad types known to the runtime by name, in one straight pass with no branches and
 * no return value. Enums go in first, then the button and stick classes, the static data of the
 * raw-id tables, the mappings, the lists, and last the gamepad and its manager. Types that others
 * are built from therefore come before the types that hold them, and a new class belongs beside
 * its own kind.
 */
#include "gx/input/gamepad/GamepadRegistration.h"

#include "gx/input/gamepad/GxGamepad.h"
#include "gx/input/gamepad/GxGamepadManager.h"
#include "gx/input/gamepad/id/LogitechID.h"
#include "gx/input/gamepad/id/MFiID.h"
#include "gx/input/gamepad/id/MayflashWiiRemoteID.h"
#include "gx/input/gamepad/id/OUYAID.h"
#include "gx/input/gamepad/id/PS4ID.h"
#include "gx/input/gamepad/id/PSVitaID.h"
#include "gx/input/gamepad/id/WiiRemoteID.h"
#include "gx/input/gamepad/id/XInputID.h"
#include "gx/input/gamepad/lists/GxGamepadAnalogList.h"
#include "gx/input/gamepad/lists/GxGamepadButtonList.h"
#include "gx/input/gamepad/lists/GxGamepadMotionValueList.h"
#include "gx/input/gamepad/lists/GxGamepadPointerValueList.h"
#include "gx/input/gamepad/mappings/LogitechMapping.h"
#include "gx/input/gamepad/mappings/MFiMapping.h"
#include "gx/input/gamepad/mappings/MayflashWiiRemoteMapping.h"
#include "gx/input/gamepad/mappings/OUYAMapping.h"
#include "gx/input/gamepad/mappings/PS4Mapping.h"
#include "gx/input/gamepad/mappings/PSVitaMapping.h"
#include "gx/input/gamepad/mappings/WiiRemoteMapping.h"
#include "gx/input/gamepad/mappings/XInputMapping.h"
#include "runtime/ClassBuilder.h"

namespace gx::input::gamepad {

void registerGamepadClasses() {
  // Names must stay in declaration order, because enumFromDynamic casts a value's index straight
  // to the C++ enum.
  registerEnum("gx.input.gamepad.GxGamepadModel", enumNames(kGxGamepadModelNames));
  registerEnum("gx.input.gamepad.GxGamepadAttachment", enumNames(kGxGamepadAttachmentNames));
  registerEnum("gx.input.gamepad.GxGamepadDeadZoneMode", enumNames(kGxGamepadDeadZoneModeNames));
  GxGamepadButton::registerClass();
  GxGamepadAnalogStick::registerClass();
  // These calls fill static data and follow the stick class's registration, since the tables
  // include stick records.
  id::XInputID::initStatics();
  id::WiiRemoteID::initStatics();
  id::PSVitaID::initStatics();
  id::PS4ID::initStatics();
  id::OUYAID::initStatics();
  id::MayflashWiiRemoteID::initStatics();
  id::MFiID::initStatics();
  id::LogitechID::initStatics();
  // The common mapping type precedes the eight model mappings, each of which converts to it in
  // GxGamepad::createMappingForModel.
  mappings::GxGamepadMapping::registerClass();
  mappings::XInputMapping::registerClass();
  mappings::PS4Mapping::registerClass();
  mappings::OUYAMapping::registerClass();
  mappings::LogitechMapping::registerClass();
  mappings::MFiMapping::registerClass();
  mappings::PSVitaMapping::registerClass();
  mappings::WiiRemoteMapping::registerClass();
  mappings::MayflashWiiRemoteMapping::registerClass();
  lists::GxBaseGamepadList::registerClass();
  lists::GxGamepadButtonList::registerClass();
  lists::GxGamepadAnalogValueList::registerClass();
  lists::GxGamepadAnalogStateList::registerClass();
  lists::GxGamepadAnalogList::registerClass();
  lists::GxGamepadMotionValueList::registerClass();
  lists::GxGamepadPointerValueList::registerClass();
  GxGamepad::registerClass();
  GxGamepadManager::registerClass();
}

}  // namespace gx::input::gamepad
