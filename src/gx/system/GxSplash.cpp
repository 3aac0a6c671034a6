/*
 * Runs the start-up logo as a chain of timers and tweens. create saves and changes the engine
 * settings, starts one timer per piece and puts the sprite and the name on the stage; each timer
 * then calls timerCallback, which moves _curPart on. The fifth call starts the fades, and the end
 * of the sprite's fade reaches onComplete, which restores the settings and requests the next
 * state. restore is shared with destroy, so leaving early takes the same way back.
 */
#include "gx/system/GxSplash.h"

#include "gx/GxG.h"
#include "gx/GxGFrontEnds.h"
#include "gx/GxGGame.h"
#include "gx/GxGInput.h"
#include "gx/GxGTime.h"
#include "gx/GxGame.h"
#include "gx/input/keyboard/GxKeyboard.h"
#include "gx/system/EngineStart.h"
#include "gx/system/GxAssets.h"
#include "gx/system/GxSound.h"
#include "gx/system/GxVersion.h"
#include "gx/system/frontEnds/CameraFrontEnd.h"
#include "gx/system/frontEnds/SoundFrontEnd.h"
#include "gx/tweens/misc/NumTween.h"
#include "platform/Stage.h"
#include "platform/TextFormat.h"
#include "runtime/ClassBuilder.h"

namespace gx::system {

namespace {
// The times (s) at which the pieces appear, in showing order.
constexpr double kTimes[GxSplash::PARTS] = {0.041, 0.184, 0.334, 0.495, 0.636};
constexpr double kFadeSeconds = 3.0;

// Does nothing for a null object or one without a parent, which is the case when create found no
// stage to add it to.
void takeOffStage(platform::DisplayObject* object) {
  if (object && object->parent()) object->parent()->removeChild(object);
}
}  // namespace

void GxSplash::construct(std::int32_t maxSize) {
  GxState::construct(maxSize);
  _curPart = 0;
}

void GxSplash::create() {
  _cachedBgColor = GxG::cameras->get_bgColor();
  GxG::cameras->set_bgColor(0xFF000000u);
  _cachedTimestep = GxG::fixedTimestep;
  GxG::fixedTimestep = false;
  _cachedAutoPause = GxG::autoPause;
  GxG::autoPause = false;
  if (GxG::keys) GxG::keys->enabled = false;
  // Set once the old values are saved; before that, restore would write back values that were
  // never read.
  _changedSettings = true;

  _times.assign(std::begin(kTimes), std::end(kTimes));
  _colors.clear();
  // _colors, _functions and the piece numbers in the drawers share one index, so a change of order
  // must be made in all of them.
  for (int piece = 0; piece < PARTS; ++piece)
    _colors.push_back(static_cast<std::int32_t>(GxAssets::logoPieceColor(piece)));
  // Borrowed: the splash owns its drawers.
  using Drawer = Delegate<void()>;
  _functions = {Drawer::bindBorrowed(this, &GxSplash::drawGreen),
                Drawer::bindBorrowed(this, &GxSplash::drawYellow),
                Drawer::bindBorrowed(this, &GxSplash::drawRed),
                Drawer::bindBorrowed(this, &GxSplash::drawBlue),
                Drawer::bindBorrowed(this, &GxSplash::drawLightBlue)};
  // The timers carry no piece number. If two of them fire in the same frame, timerCallback simply
  // runs twice and shows the next two pieces in order.
  for (double time : _times)
    make<util::GxTimer>(time, util::GxTimer::Callback::bind(this, &GxSplash::timerCallback));

  platform::Stage* stage = GxG::get_stage();
  _sprite = make<platform::Sprite>();
  _gfx = _sprite->graphics;
  _text = make<platform::TextField>();
  _text->selectable = false;
  _text->embedFonts = true;
  auto format = make<platform::TextFormat>(GxAssets::FONT_DEFAULT, 16.0, 0xFFFFFFu);
  format->align = platform::TextFormatAlign::CENTER;
  // The format is set before the text, as setTextColor also does, so that the text is laid out
  // with it.
  _text->set_defaultTextFormat(*format);
  _text->set_text(GxVersion::ENGINE_NAME);
  if (stage) {
    stage->addChild(_sprite);
    stage->addChild(_text);
    // The first layout is done by hand, because no resize need come while the splash is showing.
    onResize(stage->stageWidth(), stage->stageHeight());
  }

  // A missing jingle is only missing sound: the splash runs all the same.
  if (Ref<GxSound> jingle = GxG::sound->load(Dynamic(std::string("assets/sounds/gx") + ".ogg")))
    jingle->play();
}

void GxSplash::onResize(std::int32_t width, std::int32_t height) {
  // A resize may arrive before create or after destroy, when there is nothing to lay out.
  if (!_sprite || !_text || !GxG::game) return;
  // The game's scale for this size: the frame loop sets it only after its
  // states have heard of the resize.
  GxG::resizeGame(width, height);
  const double scaleX = GxG::game->scaleX;
  const double scaleY = GxG::game->scaleY;
  _sprite->x = width * 0.5;
  _sprite->y = height * 0.5 - 20 * scaleY;
  // The width is divided by the scale because scaleX stretches the field again. In a 640 by 480
  // window at scale 2 the field is 320 wide and shows as 640, the logo stands at (320, 200) and
  // the name at y 360.
  _text->set_width(width / scaleX);
  _text->x = 0;
  _text->y = _sprite->y + 80 * scaleY;
  _text->scaleX = _sprite->scaleX = scaleX;
  _text->scaleY = _sprite->scaleY = scaleY;
}

void GxSplash::setTextColor(std::uint32_t color) {
  platform::TextFormat format;
  format.color = color;
  _text->set_defaultTextFormat(format);
  // The same name is set again so that the text already shown takes the new colour.
  _text->set_text(GxVersion::ENGINE_NAME);
}

void GxSplash::timerCallback(util::GxTimer*) {
  // A timer may still fire after destroy, which empties _functions and drops _text; the call then
  // ends here.
  if (_curPart < 0 || _curPart >= static_cast<std::int32_t>(_functions.size()) || !_text) return;
  const auto part = static_cast<std::size_t>(_curPart);
  _functions[part]();
  setTextColor(static_cast<std::uint32_t>(_colors[part]));
  // Only the step from 4 to 5 goes on, so the fades start once. Any further call is stopped by the
  // range check above.
  if (++_curPart != PARTS) return;

  // Builds a separate record for each tween. Only the sprite's carries a completion callback, as a
  // second one would run onComplete twice.
  auto fadeOptions = [](tweens::GxTween::Complete complete) {
    auto options = make<Record>();
    options->set("ease", Convert<tweens::EaseCurve>::to(&tweens::GxEase::quadOut));
    if (complete) options->set("complete", Convert<tweens::GxTween::Complete>::to(complete));
    return options;
  };
  // The lambdas hold these local references rather than this object's members, so a fade still
  // running after destroy writes to live objects and not through null.
  Ref<platform::Sprite> sprite = _sprite;
  Ref<platform::TextField> text = _text;
  tweens::GxTween::num(sprite->alpha, 0, kFadeSeconds,
                       fadeOptions(tweens::GxTween::Complete::bind(this, &GxSplash::onComplete)),
                       delegate([sprite](double alpha) { sprite->alpha = alpha; }));
  tweens::GxTween::num(text->alpha, 0, kFadeSeconds, fadeOptions(nullptr),
                       delegate([text](double alpha) { text->alpha = alpha; }));
}

void GxSplash::restore() {
  if (!_changedSettings) return;
  // Cleared before the work, so the destroy that follows a finished splash does not put the old
  // settings over those the next state has chosen.
  _changedSettings = false;
  GxG::cameras->set_bgColor(_cachedBgColor);
  GxG::fixedTimestep = _cachedTimestep;
  GxG::autoPause = _cachedAutoPause;
  if (GxG::keys) GxG::keys->enabled = true;
  takeOffStage(_sprite.get());
  takeOffStage(_text.get());
}

void GxSplash::onComplete(tweens::GxTween*) {
  // The settings go back before the next state is created, so its constructor already sees the
  // game's own values.
  restore();
  Ref<GxState> next = nextState ? cast<GxState>(nextState->create({})) : Ref<GxState>();
  // An empty request would leave the game without a state to switch to.
  if (!next)
    throw Error("The splash's next state must be a gx.GxState: " +
                (nextState ? nextState->name() : std::string("null")));
  // The state is only requested here; the switch itself is left to the game object.
  GxG::game->_requestedState = next;
  GxG::game->_gameJustStarted = true;
}

// The five drawers differ only in the piece number, which equals their place in _functions. They
// need _gfx, so they may run only between create and destroy.
void GxSplash::drawGreen() {
  GxAssets::drawLogoPiece(*_gfx, 0);
}

void GxSplash::drawYellow() {
  GxAssets::drawLogoPiece(*_gfx, 1);
}

void GxSplash::drawRed() {
  GxAssets::drawLogoPiece(*_gfx, 2);
}

void GxSplash::drawBlue() {
  GxAssets::drawLogoPiece(*_gfx, 3);
}

void GxSplash::drawLightBlue() {
  GxAssets::drawLogoPiece(*_gfx, 4);
}

void GxSplash::destroy() {
  // Must come first: restore needs _sprite and _text to take them off the stage, and both are
  // dropped right after.
  restore();
  _sprite = nullptr;
  _gfx = nullptr;
  _text = nullptr;
  _times.clear();
  _colors.clear();
  _functions.clear();
  GxState::destroy();
}

void GxSplash::registerClass() {
  // The class-wide state this class keeps, put back at start-up and game reset.
  system::EngineStart::addModuleReset([] { nextState = nullptr; });
  ClassBuilder<GxSplash>("gx.system.GxSplash")
      .extends<GxState>()
      .constructor<std::int32_t>({0})
      .staticField("nextState", &nextState)
      .field("_sprite", &GxSplash::_sprite)
      .field("_gfx", &GxSplash::_gfx)
      .field("_text", &GxSplash::_text)
      .field("_times", &GxSplash::_times)
      .field("_colors", &GxSplash::_colors)
      .field("_functions", &GxSplash::_functions)
      .field("_curPart", &GxSplash::_curPart)
      .field("_cachedBgColor", &GxSplash::_cachedBgColor)
      .field("_cachedTimestep", &GxSplash::_cachedTimestep)
      .field("_cachedAutoPause", &GxSplash::_cachedAutoPause)
      .method("create", &GxSplash::create)
      .method("onResize", &GxSplash::onResize)
      .method("timerCallback", &GxSplash::timerCallback)
      .method("onComplete", &GxSplash::onComplete)
      .method("drawGreen", &GxSplash::drawGreen)
      .method("drawYellow", &GxSplash::drawYellow)
      .method("drawRed", &GxSplash::drawRed)
      .method("drawBlue", &GxSplash::drawBlue)
      .method("drawLightBlue", &GxSplash::drawLightBlue)
      .method("destroy", &GxSplash::destroy);
}

}  // namespace gx::system
