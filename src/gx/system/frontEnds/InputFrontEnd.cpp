/*
 * Passes each engine-wide input call on to the listed inputs through each(), which walks in list
 * order, holds a reference during the call and also reaches an input appended meanwhile.
 */
#include "gx/system/frontEnds/InputFrontEnd.h"
#include "runtime/ClassBuilder.h"

namespace gx::system::frontEnds {

void InputFrontEnd::reset() {
  each([](interfaces::IGxInput& i) { i.reset(); });
}
void InputFrontEnd::update() {
  each([](interfaces::IGxInput& i) { i.update(); });
}
void InputFrontEnd::onFocus() {
  each([](interfaces::IGxInput& i) { i.onFocus(); });
}
void InputFrontEnd::onFocusLost() {
  each([](interfaces::IGxInput& i) { i.onFocusLost(); });
}
// The list is not emptied, so a later update or reset still calls the destroyed inputs.
void InputFrontEnd::destroy() {
  each([](interfaces::IGxInput& i) { i.destroy(); });
}

void InputFrontEnd::registerClass() {
  registerInterface<interfaces::IGxInput>("gx.interfaces.IGxInput");
  // add and replace are templates, with no single member pointer to register.
  ClassBuilder<InputFrontEnd>("gx.system.frontEnds.InputFrontEnd")
      .constructor<>()
      .field("list", &InputFrontEnd::list)
      .method("reset", &InputFrontEnd::reset)
      .method("update", &InputFrontEnd::update)
      .method("onFocus", &InputFrontEnd::onFocus)
      .method("onFocusLost", &InputFrontEnd::onFocusLost)
      .method("destroy", &InputFrontEnd::destroy);
}

}  // namespace gx::system::frontEnds
