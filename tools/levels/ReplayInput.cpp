/*
 * Advances a replay by one frame per update, recording or playing, and registers the class that
 * does so.
 */
#include "levels/ReplayInput.h"

#include "runtime/ClassBuilder.h"

namespace levels {

void ReplayInput::update() {
  // A step the gate holds back leaves the count unchanged too.
  if (!replay || (gate && !gate())) return;
  if (recording)
    replay->recordFrame();
  else
    replay->playNextFrame();
  ++played;
}

void ReplayInput::registerClass() {
  if (gx::Registry::instance().findClass("levels.ReplayInput")) return;
  gx::ClassBuilder<ReplayInput>("levels.ReplayInput")
      .implements<gx::interfaces::IGxInput>()
      .constructor<gx::Ref<gx::system::replay::GxReplay>>();
}

}  // namespace levels
