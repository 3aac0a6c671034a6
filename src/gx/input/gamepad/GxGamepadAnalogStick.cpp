/*
 * Builds a stick's record from two axis numbers and optional settings, prints it, and registers it
 * with the runtime. Settings given by name are first read into the typed Settings, and the typed
 * construct then fills in the defaults, so both ways of making a stick end in the same
 * assignments. The runtime factory takes the by-name way.
 */
#include "gx/input/gamepad/GxGamepadAnalogStick.h"

#include "gx/util/GxStringUtil.h"
#include "runtime/ClassBuilder.h"

namespace gx::input::gamepad {

namespace {
template <class T>
std::optional<T> settingOf(const Dynamic& settings, const char* name) {
  // A null record, a missing field and a field holding null all give nullopt, so the default
  // applies in each case.
  if (settings.isNull() || !hasField(settings, name)) return std::nullopt;
  const Dynamic value = getField(settings, name);
  if (value.isNull()) return std::nullopt;
  return value.to<T>();
}

std::optional<GxAnalogToDigitalMode> modeOf(const Dynamic& settings) {
  if (settings.isNull() || !hasField(settings, "mode")) return std::nullopt;
  const Dynamic value = getField(settings, "mode");
  if (value.isNull()) return std::nullopt;
  return enumFromDynamic<GxAnalogToDigitalMode>(value);
}
}  // namespace

// Assigns every field, so nothing of earlier settings survives. With only right = 7 given,
// rawRight is 7, the other directions are -1, the threshold is 0.5 and the mode is ONLY_ANALOG.
void GxGamepadAnalogStick::construct(std::int32_t xAxis, std::int32_t yAxis,
                                     const Settings& settings) {
  x = xAxis;
  y = yAxis;
  rawUp = settings.up.value_or(-1);
  rawDown = settings.down.value_or(-1);
  rawLeft = settings.left.value_or(-1);
  rawRight = settings.right.value_or(-1);
  digitalThreshold = settings.threshold.value_or(0.5);
  mode = settings.mode.value_or(GxAnalogToDigitalMode::ONLY_ANALOG);
}

void GxGamepadAnalogStick::construct(std::int32_t xAxis, std::int32_t yAxis,
                                     const Dynamic& settings) {
  // Settings is filled by position, so this order must follow the struct. The four directions
  // share a type, so a swap would still compile.
  construct(
      xAxis, yAxis,
      Settings{settingOf<std::int32_t>(settings, "up"), settingOf<std::int32_t>(settings, "down"),
               settingOf<std::int32_t>(settings, "left"),
               settingOf<std::int32_t>(settings, "right"), settingOf<double>(settings, "threshold"),
               modeOf(settings)});
}

std::string GxGamepadAnalogStick::toString() const {
  using util::LabelValuePair;
  return util::GxStringUtil::getDebugString({
      LabelValuePair::weak("x", x),
      LabelValuePair::weak("y", y),
      LabelValuePair::weak("rawUp", rawUp),
      LabelValuePair::weak("rawDown", rawDown),
      LabelValuePair::weak("rawLeft", rawLeft),
      LabelValuePair::weak("rawRight", rawRight),
      LabelValuePair::weak("digitalThreshold", digitalThreshold),
      LabelValuePair::weak("mode", std::string(nameOf(mode))),
  });
}

void GxGamepadAnalogStick::registerClass() {
  registerEnum("gx.input.gamepad.GxAnalogToDigitalMode", enumNames(kGxAnalogToDigitalModeNames));
  using Self = GxGamepadAnalogStick;
  ClassBuilder<Self>("gx.input.gamepad.GxGamepadAnalogStick")
      .factory([](Args args) -> Ref<Object> {
        // The error names the limit that was broken: one argument reports 2, four report 3.
        if (args.size() < 2 || args.size() > 3)
          throw ArgumentCountError(args.size() < 2 ? 2 : 3, static_cast<int>(args.size()));
        // Without a third argument a null Dynamic is passed, which the readers above turn into
        // absent settings.
        return make<Self>(args[0].to<std::int32_t>(), args[1].to<std::int32_t>(),
                          args.size() > 2 ? args[2] : Dynamic());
      })
      .field("x", &Self::x)
      .field("y", &Self::y)
      .field("rawUp", &Self::rawUp)
      .field("rawDown", &Self::rawDown)
      .field("rawLeft", &Self::rawLeft)
      .field("rawRight", &Self::rawRight)
      .field("digitalThreshold", &Self::digitalThreshold)
      .field("mode", &Self::mode)
      .method("toString", &Self::toString);
}

}  // namespace gx::input::gamepad
