/*
 * Registers the plugin base by name, so its state switch and resize hooks can be reached that way.
 */
#include "gx/plugin/GxPlugin.h"
#include "runtime/ClassBuilder.h"

namespace gx::plugin {

void GxPlugin::registerClass() {
  ClassBuilder<GxPlugin>("gx.plugin.GxPlugin")
      .extends<GxBasic>()
      .constructor<>()
      .method("onStateSwitch", &GxPlugin::onStateSwitch)
      .method("onResize", &GxPlugin::onResize);
}

}  // namespace gx::plugin
