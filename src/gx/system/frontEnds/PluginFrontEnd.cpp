/*
 * Creates three plugin managers and passes frame, state and resize calls on to the plugins in list
 * order. construct stores each manager in a static field as well as in the list, so both refer to
 * the same object; taking a manager out of the list leaves the static field alone. The forwarding
 * walks hold a reference during each call, because a plugin may change the list from inside it.
 */
#include "gx/system/frontEnds/PluginFrontEnd.h"

#include "gx/plugin/PathManager.h"
#include "gx/plugin/TimerManager.h"
#include "gx/plugin/TweenManager.h"
#include "gx/tweens/GxTween.h"
#include "gx/util/GxPath.h"
#include "gx/util/GxTimer.h"
#include "runtime/ClassBuilder.h"

namespace gx::system::frontEnds {

void PluginFrontEnd::construct() {
  // Making another front end replaces the three static managers, while an older front end's list
  // keeps the ones it had.
  util::GxPath::manager = make<plugin::PathManager>();
  add(util::GxPath::manager);
  util::GxTimer::manager = make<plugin::TimerManager>();
  add(util::GxTimer::manager);
  tweens::GxTween::manager = make<plugin::TweenManager>();
  add(tweens::GxTween::manager);
}

plugin::GxPlugin* PluginFrontEnd::get(const Class* type) const {
  // A null type matches nothing. The result is a bare pointer, so the caller gets no ownership.
  for (const auto& p : list)
    if (type && type->isInstance(p.get())) return p.get();
  return nullptr;
}

Ref<plugin::GxPlugin> PluginFrontEnd::remove(const Ref<plugin::GxPlugin>& plugin) {
  // With [A, B, A], removing A leaves [A, B]. The argument is returned whether or not it was
  // listed.
  for (std::size_t i = list.size(); i-- > 0;) {
    if (list[i] == plugin) {
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      break;
    }
  }
  return plugin;
}

bool PluginFrontEnd::removeType(const Class* type) {
  bool removed = false;
  // Going backwards, an erase shifts only entries already tested; a forward walk would skip the
  // one after each removal.
  for (std::size_t i = list.size(); i-- > 0;) {
    if (type && type->isInstance(list[i].get())) {
      list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
      removed = true;
    }
  }
  return removed;
}

void PluginFrontEnd::update() {
  for (std::size_t i = 0; i < list.size(); ++i) {
    Ref<plugin::GxPlugin> p = list[i];
    if (p && p->exists && p->active) p->update();
  }
}

void PluginFrontEnd::draw() {
  for (std::size_t i = 0; i < list.size(); ++i) {
    Ref<plugin::GxPlugin> p = list[i];
    // Tests visible where update tests active, so an inactive plugin can still be drawn.
    if (p && p->exists && p->visible) p->draw();
  }
}

// Inactive and invisible plugins are told too; only exists counts, as in onResize.
void PluginFrontEnd::onStateSwitch() {
  for (std::size_t i = 0; i < list.size(); ++i) {
    Ref<plugin::GxPlugin> p = list[i];
    if (p && p->exists) p->onStateSwitch();
  }
}

void PluginFrontEnd::onResize(std::int32_t width, std::int32_t height) {
  for (std::size_t i = 0; i < list.size(); ++i) {
    Ref<plugin::GxPlugin> p = list[i];
    if (p && p->exists) p->onResize(width, height);
  }
}

void PluginFrontEnd::registerClass() {
  ClassBuilder<PluginFrontEnd>("gx.system.frontEnds.PluginFrontEnd")
      .constructor<>()
      .field("list", &PluginFrontEnd::list)
      .method(
          "add",
          [](PluginFrontEnd& f, Args a) {
            Ref<plugin::GxPlugin> p = Convert<Ref<plugin::GxPlugin>>::from(a[0]);
            return Convert<Ref<plugin::GxPlugin>>::to(f.add(p));
          },
          1)
      .method("get", &PluginFrontEnd::get)
      .method("remove", &PluginFrontEnd::remove)
      .method("removeType", &PluginFrontEnd::removeType)
      .method("update", &PluginFrontEnd::update)
      .method("draw", &PluginFrontEnd::draw)
      .method("onStateSwitch", &PluginFrontEnd::onStateSwitch)
      .method("onResize", &PluginFrontEnd::onResize);
}

}  // namespace gx::system::frontEnds
