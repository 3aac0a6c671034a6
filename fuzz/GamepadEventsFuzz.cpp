// Feeds arbitrary joystick events to the gamepad manager, as a broken or
// hostile device (or driver) could send them, with the per-frame update,
// model and attachment changes and the game's queries between them. Nothing
// may crash, and memory stays bounded whatever numbers the events carry.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "gx/EngineRegistration.h"
#include "gx/input/gamepad/GxGamepad.h"
#include "gx/input/gamepad/GxGamepadManager.h"
#include "platform/JoystickEvent.h"

namespace {

using gx::input::gamepad::GxGamepad;
using gx::input::gamepad::GxGamepadAttachment;
using gx::input::gamepad::GxGamepadManager;
using gx::input::gamepad::GxGamepadModel;
using platform::JoystickEvent;

// Turns the fuzz input into typed values, front to back. Past the end it yields zero bytes, so an
// event cut short by the input's end is still completed and sent.
class Reader {
 public:
  Reader(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool more() const { return at_ < size_; }
  std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
  std::int32_t int32() {
    // Builds the value unsigned, first byte highest, so shifting into the top bit is well defined.
    std::uint32_t v = 0;
    for (int i = 0; i < 4; ++i) v = (v << 8) | byte();
    return static_cast<std::int32_t>(v);
  }
  double real() {
    std::uint64_t bits = 0;
    for (int i = 0; i < 8; ++i) bits = (bits << 8) | byte();
    double v;
    // Copies the raw bits, so NaN, infinities and denormals can all reach the handlers as axis or
    // ball positions.
    std::memcpy(&v, &bits, sizeof v);
    return v;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

// Small numbers most of the time, so events meet the same devices and
// buttons, and any number now and then.
std::int32_t number(Reader& in) {
  // Bytes below 0xF0 map to -2 through 37: 41 gives 41 % 40 - 2 = -1. The top 16 byte values
  // instead read four more bytes as a full 32-bit number.
  const std::uint8_t b = in.byte();
  return b < 0xF0 ? static_cast<std::int32_t>(b % 40) - 2 : in.int32();
}

// Calls the game-side getters and discards their results, as only a crash matters here. The one id
// serves as device, button and axis number alike, in range or not.
void query(GxGamepadManager& manager, std::int32_t id) {
  manager.anyButton();
  manager.anyInput();
  manager.anyJustPressed(id);
  manager.getFirstActiveGamepadID();
  if (GxGamepad* g = manager.lastActive.get()) {
    g->getAxis(id);
    g->getXAxis(id);
    g->analog->justMoved->checkXY(id);
    g->analog->value->get_LEFT_TRIGGER();
    g->pressed->get_ANY();
    g->firstPressedID();
    g->motion->getAxis(id);
    g->pointer->get_X();
    g->toString();
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  gx::registerEngineClasses();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Reader in(data, size);
  // A new manager for each input keeps devices from one run out of the next, so a failing input
  // can be replayed alone.
  const gx::Ref<GxGamepadManager> manager = gx::make<GxGamepadManager>();
  static const char* const kTypes[] = {JoystickEvent::AXIS_MOVE,     JoystickEvent::BALL_MOVE,
                                       JoystickEvent::BUTTON_DOWN,   JoystickEvent::BUTTON_UP,
                                       JoystickEvent::HAT_MOVE,      JoystickEvent::DEVICE_ADDED,
                                       JoystickEvent::DEVICE_REMOVED};
  // Each round consumes at least the op byte, so the loop ends with the input.
  while (in.more()) {
    const std::uint8_t op = in.byte();
    // The type comes from op % 7 but the handler from op % 12, so the two can disagree: op 4 sends
    // a hat event to the hat handler, while op 12 sends a DEVICE_ADDED event to the axis handler.
    JoystickEvent e(kTypes[op % 7]);
    e.device = number(in);
    switch (op % 12) {
      case 0: {
        // Gives 0 to 23 axes, so successive events for one device can differ in length, and the
        // list may be empty.
        const std::size_t count = in.byte() % 24;
        for (std::size_t i = 0; i < count; ++i) e.axis.push_back(in.real());
        manager->handleAxisMove(&e);
        break;
      }
      case 1:
      case 4:
        e.x = in.real();
        e.y = in.real();
        op % 12 == 1 ? manager->handleBallMove(&e) : manager->handleHatMove(&e);
        break;
      case 2:
        e.id = number(in);
        manager->handleButtonDownEvent(&e);
        break;
      case 3:
        e.id = number(in);
        manager->handleButtonUpEvent(&e);
        break;
      case 5:
        e.x = in.real();
        manager->handleDeviceAdded(&e);
        break;
      case 6:
        manager->handleDeviceRemoved(&e);
        break;
      case 7:
        manager->update();
        break;
      case 8:
        // Without an active gamepad the model byte stays unread and becomes the next op.
        if (GxGamepad* g = manager->lastActive.get())
          g->set_model(static_cast<GxGamepadModel>(in.byte() % 9));
        break;
      case 9:
        if (GxGamepad* g = manager->lastActive.get())
          g->set_attachment(static_cast<GxGamepadAttachment>(in.byte() % 3));
        break;
      case 10:
        manager->reset();
        break;
      default:
        // Only op % 12 == 11 gets here.
        query(*manager, number(in));
    }
  }
  manager->destroy();
  return 0;
}
