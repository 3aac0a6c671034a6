/*
 * Places a thumper's fixed base and, at set-up, the shaft and the head above it. construct only
 * sets defaults; doneSetup does the building, so the delays and extraWidth must have their final
 * values by then, as the head receives copies. setupTop is virtual so that a subclass can supply
 * another head.
 */
#include "game/ent/Thumper.h"

#include "game/PlayState.h"
#include "game/Reg.h"
#include "game/ent/EntGroup.h"
#include "game/ent/ThumperMid.h"
#include "game/ent/ThumperTop.h"
#include "runtime/ClassBuilder.h"

namespace game::ent {

void Thumper::construct(double X, double Y) {
  GxSprite::construct(X, Y, gx::Dynamic("assets/images/thumper_bot.png"));
  startDelay = 0;
  loopDelay = 0.5;
  extraWidth = false;
}

void Thumper::destroy() {
  // The base built the head: its running tween must not outlive the base
  // (the play state destroys the head too; a second destroy does nothing).
  if (top) top->destroy();
  top = nullptr;
  GxSprite::destroy();
}

void Thumper::doneSetup() {
  auto mid = gx::make<ThumperMid>(0.0, 0.0);
  if (Reg::s) Reg::s->ents->add(mid);
  // Centres the shaft: 24 px wide on a base of 32, it sits at x + 4.
  mid->set_x(x - (mid->width - width) * 0.5);
  mid->set_y(y - mid->height);
  setupTop();
}

void Thumper::setupTop() {
  // The head adds itself to the play state's groups, so only the reference is kept here.
  top = gx::make<ThumperTop>(x, y, startDelay, loopDelay, extraWidth);
}

void Thumper::registerClass() {
  gx::ClassBuilder<Thumper>("ent.Thumper")
      .extends<gx::GxSprite>()
      .implements<Entity>()
      .constructor<double, double>({0.0, 0.0})
      .field("top", &Thumper::top)
      .field("startDelay", &Thumper::startDelay)
      .field("loopDelay", &Thumper::loopDelay)
      .field("extraWidth", &Thumper::extraWidth)
      .method("doneSetup", &Thumper::doneSetup)
      .method("resetEnt", &Thumper::resetEnt)
      .method("setupTop", &Thumper::setupTop)
      .dataFields({"startDelay", "loopDelay", "extraWidth"});
}

}  // namespace game::ent
