/*
 * Runs one player's slot in the lobby: a join notice, a ready button, two arrows and the character
 * on display. A press on the pad joins; after that the pad and the buttons lead to the same
 * changes of skin and readiness. Joining and leaving cross-fade the notice and the button in two
 * steps, the second begun by the first one's completion. Leaving or taking back readiness replaces
 * the display with a new one that keeps the same setup.
 */
#include "game/menu/multi/CharacterSelector.h"

#include <string>

#include "game/Audio.h"
#include "game/Translation.h"
#include "game/menu/Button.h"
#include "game/menu/Tweens.h"
#include "game/menu/UIText.h"
#include "game/menu/multi/PlayerSetup.h"
#include "game/menu/multi/Skin.h"
#include "game/menu/multi/SkinDisplay.h"
#include "game/util/GamePad.h"
#include "game/util/KeyLabel.h"
#include "runtime/ClassBuilder.h"

namespace game::menu::multi {

namespace {

constexpr double WIDTH = 76;
constexpr double HEIGHT = 146;
constexpr double FLOOR_Y = 76;
constexpr double FADE = 0.33;
constexpr double NOTICE_INSET = 2;

// A key without a translation gives an empty caption.
std::string text(const std::string& key) {
  return Translation::get(key).value_or("");
}

// The join line with the three key names in place of its markers.
std::string joinLine(const util::GamePad& gp) {
  const std::string line = text("PRESS_JOIN_PC");
  const std::string names[] = {util::KeyLabel::of(gp.getStopKeyName()),
                               util::KeyLabel::of(gp.getJumpKeyName()),
                               util::KeyLabel::of(gp.getStopRightKeyName())};
  std::string out;
  std::size_t from = 0;
  // With the names A, B and C, "%s, %s or %s" becomes "A, B or C". The search runs over the
  // original line and skips past each marker, so a "%s" inside a name is not replaced. A fourth
  // marker would stay as it is, and with fewer markers the spare names go unused.
  for (std::size_t n = 0;; ++n) {
    const std::size_t at = line.find("%s", from);
    if (at == std::string::npos || n >= 3) {
      out += line.substr(from);
      return out;
    }
    out += line.substr(from, at - from) + names[n];
    from = at + 2;
  }
}

// Fades from whatever alpha the sprite has now, so callers that fade in set it to 0 first.
void fadeTo(const gx::Ref<gx::GxSprite>& sprite, double alpha,
            gx::tweens::GxTween::Complete complete = nullptr) {
  auto values = gx::make<gx::Record>();
  values->set("alpha", alpha);
  Tweens::fields(gx::Dynamic(sprite), gx::Dynamic(values), FADE, &gx::tweens::GxEase::circIn,
                 std::move(complete));
}

}  // namespace

void CharacterSelector::construct(std::int32_t idx, gx::Ref<util::GamePad> gamePad,
                                  gx::Ref<PlayerSetup> setup) {
  GxSpriteGroup::construct();
  gp = std::move(gamePad);
  tempWidth = WIDTH;
  tempHeight = HEIGHT;
  joined = false;
  // Kept so that leave() can put back the character the slot began with.
  initialIdx = idx;

  // Centred and kept off the slot's edges, so that no line of it runs up to
  // the next slot's.
  notice = gx::make<UIText>(NOTICE_INSET, 0, WIDTH - 2 * NOTICE_INSET, "");
  notice->set_alignment("center");
  add(notice);

  ready = gx::make<Button>(Button::STYLE_PRETTY_SMALL, 0, 0, "Ready",
                           gx::delegate([this] { onReady(); }));
  ready->set_x((WIDTH - ready->get_width()) / 2);
  add(ready);
  // The button and the display stay hidden until join().
  ready->set_visible(false);

  display = gx::make<SkinDisplay>(idx, std::move(setup));
  display->set_x((WIDTH - display->get_width()) / 2);
  display->set_y(FLOOR_Y);
  add(display);
  display->onCancelReady = [this] { onCancelReady(); };
  display->set_visible(false);

  prev = gx::make<Button>(Button::STYLE_VERY_SMALL, 0, 0, "<-", gx::delegate([this] { onPrev(); }));
  prev->set_y(HEIGHT - prev->get_height());
  add(prev);
  next = gx::make<Button>(Button::STYLE_VERY_SMALL, 0, 0, "->", gx::delegate([this] { onNext(); }));
  next->set_x(WIDTH - next->get_width());
  next->set_y(HEIGHT - next->get_height());
  add(next);
}

// Takes the setup from the old display before letting go of it. The old one is not removed from
// the group here, so it can still play its exit beside its replacement. The new one needs its own
// cancel callback, as the callback belongs to the display and not to the slot.
void CharacterSelector::newDisplay(std::int32_t idx) {
  gx::Ref<PlayerSetup> setup = display->setup;
  display = gx::make<SkinDisplay>(idx, setup);
  // Members are placed relative to the slot's corner.
  display->set_x(x + (WIDTH - display->get_width()) / 2);
  display->set_y(y + FLOOR_Y);
  add(display);
  display->onCancelReady = [this] { onCancelReady(); };
}

bool CharacterSelector::onCancelEntry() const {
  return display->idx == Skin::cancelIdx();
}

void CharacterSelector::join() {
  joined = true;
  // The setup carries the flag out of the slot: the results scene picks its players by it.
  if (display->setup) display->setup->joined = true;
  display->set_visible(true);
  // The ready button appears only once the notice is gone: 0.33 seconds out, then 0.33 in.
  fadeTo(notice, 0, gx::delegate([this](gx::tweens::GxTween* t) { onNoticeTweenOut(t); }));
  display->drop();
}

void CharacterSelector::onNoticeTweenOut(gx::tweens::GxTween*) {
  notice->set_visible(false);
  ready->set_visible(true);
  // Set to transparent before the fade, or the button would show at its former alpha.
  ready->set_alpha(0);
  fadeTo(ready, 1);
}

void CharacterSelector::leave() {
  joined = false;
  if (display->setup) display->setup->joined = false;
  fadeTo(ready, 0, gx::delegate([this](gx::tweens::GxTween* t) { onReadyTweenOut(t); }));
  // Must come before newDisplay, after which display is the replacement. That one is only prepared
  // by initDrop here; its drop() waits for the next join().
  display->flyAway();
  newDisplay(initialIdx);
  display->initDrop();
}

void CharacterSelector::onReadyTweenOut(gx::tweens::GxTween*) {
  ready->set_visible(false);
  notice->set_visible(true);
  notice->set_alpha(0);
  fadeTo(notice, 1);
}

void CharacterSelector::onCancelReady() {
  display->letRunAway();
  // The index is passed by value, so it survives the replacement of the display it is read from.
  // Unlike in leave(), the player is still joined, so the new character drops at once.
  newDisplay(display->idx);
  display->initDrop();
  display->drop();
}

void CharacterSelector::onPrev() {
  display->prev();
}

void CharacterSelector::onNext() {
  display->next();
}

// Serves both the button and the pad's jump. On the cancel entry it leaves the slot; on another
// entry it switches between chosen and not chosen.
void CharacterSelector::onReady() {
  if (onCancelEntry())
    leave();
  else
    display->setChosen(!display->chosen);
}

void CharacterSelector::updateTexts() {
  // Without a pad the notice keeps the empty text it was built with.
  if (gp) notice->set_text(joinLine(*gp));
  // The arrows work only for a joined player who has not settled on a character. This is worked
  // out anew on each update, so the handlers need not touch the buttons.
  const bool arrows = joined && !display->chosen;
  prev->set_enabled(arrows);
  next->set_enabled(arrows);
  // Being chosen is tested first, so CANCEL wins over LEAVE.
  ready->set_text(text(display->chosen ? "CANCEL" : onCancelEntry() ? "LEAVE" : "READY"));
}

void CharacterSelector::readInput() {
  if (!gp) return;
  // One press does one thing: the press that joins is not also taken as a change of skin or as
  // ready, and of several keys pressed together the first in the chain counts.
  if (joined) {
    if (gp->justPressedStop()) {
      display->prev();
    } else if (gp->justPressedRightStop()) {
      display->next();
    } else if (gp->justPressedJump()) {
      onReady();
      Audio::play("button");
    }
  } else if (gp->justPressedStop() || gp->justPressedJump() || gp->justPressedRightStop()) {
    join();
    Audio::play("button");
  }
}

// Input is read last, so a press on the pad shows in the captions and arrows from the next update
// on.
void CharacterSelector::update() {
  updateTexts();
  GxSpriteGroup::update();
  readInput();
}

void CharacterSelector::registerClass() {
  gx::ClassBuilder<CharacterSelector>("menu.multi.CharacterSelector")
      .extends<gx::group::GxSpriteGroup>()
      .implements<Widget>()
      .constructor<std::int32_t, gx::Ref<util::GamePad>, gx::Ref<PlayerSetup>>(
          {0, nullptr, nullptr})
      .field("notice", &CharacterSelector::notice)
      .field("display", &CharacterSelector::display)
      .field("prev", &CharacterSelector::prev)
      .field("next", &CharacterSelector::next)
      .field("ready", &CharacterSelector::ready)
      .field("gp", &CharacterSelector::gp)
      .field("joined", &CharacterSelector::joined)
      .field("tempWidth", &CharacterSelector::tempWidth)
      .field("tempHeight", &CharacterSelector::tempHeight)
      .field("initialIdx", &CharacterSelector::initialIdx)
      .method("join", &CharacterSelector::join)
      .method("leave", &CharacterSelector::leave)
      .method("onCancelReady", &CharacterSelector::onCancelReady)
      .method("onPrev", &CharacterSelector::onPrev)
      .method("onNext", &CharacterSelector::onNext)
      .method("onReady", &CharacterSelector::onReady);
}

}  // namespace game::menu::multi
