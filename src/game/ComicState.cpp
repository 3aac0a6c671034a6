/*
 * Runs a comic as a substate that takes over the screen in create and hands it back in destroy.
 * Each update lays out caption, art and buttons afresh, then reads the controller and the keys. A
 * change of cell goes through the overlay: it fades to opaque, the cell is swapped, and it fades
 * away again. While overlayTween is set, requests to turn or skip are ignored, which keeps one
 * change from running into another. After the last cell or a skip, finish picks what follows from
 * the context.
 */
#include "game/ComicState.h"
#include "runtime/ClassBuilder.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "game/PlayState.h"
#include "game/Reg.h"
#include "game/Translation.h"
#include "game/menu/LvlData.h"
#include "game/menu/MainMenu.h"
#include "game/util/QBGamePad.h"
#include "gx/GxCamera.h"
#include "gx/GxG.h"
#include "gx/GxGFrontEnds.h"
#include "gx/GxGInput.h"
#include "gx/GxGTime.h"
#include "gx/GxGWorld.h"
#include "gx/GxSprite.h"
#include "gx/input/gamepad/GxGamepadManager.h"
#include "gx/input/keyboard/GxKeyList.h"
#include "gx/input/keyboard/GxKeyboard.h"
#include "gx/input/mouse/GxMouse.h"
#include "gx/system/frontEnds/BitmapFrontEnd.h"
#include "gx/system/frontEnds/CameraFrontEnd.h"
#include "gx/system/scaleModes/PixelPerfectScaleMode.h"
#include "gx/system/scaleModes/StageSizeScaleMode.h"
#include "gx/tweens/misc/VarTween.h"
#include "platform/Sprite.h"
#include "platform/Stage.h"
#include "runtime/ClassBuilder.h"

namespace game {

// Out of line: the sprite member needs the whole sprite class.
ComicState::ComicState() = default;
ComicState::~ComicState() = default;

namespace GxG = gx::GxG;

namespace {

constexpr std::uint32_t BLACK = 0xFF000000;
constexpr std::uint32_t WHITE = 0xFFFFFFFF;
constexpr std::int32_t WIDTH = 640;
constexpr std::int32_t HEIGHT = 360;
const std::string FONT = "assets/fonts/Kingthings_Petrock.ttf";
const std::string RUSSIAN_FONT = "assets/fonts/Bukyvede-Bold.ttf";
// Room kept beside the art for the arrows.
constexpr double SIDE_ROOM = 96;
constexpr double POINTER_ALPHA = 0.6;
constexpr double POINTER_FADE = 0.15;
// Seconds the mouse must rest before the pointer fades out.
constexpr double POINTER_REST = 1.5;

// The caption's margin and text size for a camera of that size.
struct CaptionLook {
  double border;
  double size;
};
// The look steps with the mean of the two sides: 640 x 360 gives 500 and so size 22, 1280 x 720
// gives 1000 and so size 40.
CaptionLook captionLook(double cameraWidth, double cameraHeight) {
  const double mean = (cameraWidth + cameraHeight) * 0.5;
  if (mean <= 640) return {8, 22};
  if (mean <= 960) return {12, 28};
  return {16, 40};
}

const char* const SKIP_PICTURE = "assets/comics/close.png";
const char* const PREVIOUS_PICTURE = "assets/comics/left.png";
const char* const NEXT_PICTURE = "assets/comics/right.png";
const char* const POINTER_PICTURE = "assets/comics/arrow.png";

// Scale 0.35 and name "3" give assets/comics/0.35/3.png, so a picture must exist in the folder of
// each scale that artScale can return.
std::string cellPicture(double scale, const std::string& fileName) {
  return "assets/comics/" + ComicState::scaleFolder(scale) + "/" + fileName + ".png";
}

// The complete entry is set only when there is a callback. The wrapper drops the tween argument,
// so callers can pass functions that take nothing.
gx::tweens::GxTween::Options completing(std::function<void()> onComplete) {
  auto options = gx::make<gx::Record>();
  if (onComplete)
    options->set(
        "complete",
        gx::Convert<gx::tweens::GxTween::Complete>::to(gx::delegate(
            [onComplete = std::move(onComplete)](gx::tweens::GxTween*) { onComplete(); })));
  return options;
}

}  // namespace

void ComicState::construct(std::int32_t ctx) {
  GxSubState::construct(0);
  curCell = 0;
  captions.clear();
  isFirstUpdate = true;
  noMovementTime = 0;
  dpadBuffer = 0;
  context = ctx;
  canSkip = context == MENU;
}

// In the menu a total of 63 still gives the intro and 64 gives the ending; the other contexts
// ignore the total.
bool ComicState::showsEnding() const {
  return context == END || (context == MENU && menu::LvlData::getTotal() >= 64);
}

// Takes the tighter of the height and width limits and rounds it down to a twentieth, so the art
// fits its room unless the floor of 0.2 applies. For 1024 x 768 with 60 under the art, height
// gives 708 / 720 = 0.983 and width 928 / 1280 = 0.725, so the result is 0.7.
double ComicState::artScale(double cameraWidth, double cameraHeight, double captionSpace) {
  double scale = 1;
  if (cameraHeight - captionSpace < COMIC_HEIGHT)
    scale = (cameraHeight - captionSpace) / COMIC_HEIGHT;
  if (cameraWidth - SIDE_ROOM <= COMIC_WIDTH)
    scale = std::min(scale, (cameraWidth - SIDE_ROOM) / COMIC_WIDTH);
  // Dividing a whole number by 20 gives the double nearest to the decimal, which scaleFolder
  // prints as "0.35". Multiplying 7 by 0.05 would give 0.35000000000000003 and so the name of
  // another folder.
  return std::max(std::floor(scale * 20) / 20, 0.2);
}

std::string ComicState::scaleFolder(double scale) {
  char buffer[32];
  // to_chars ignores the locale, so the separator is a point everywhere. It writes no terminator,
  // hence the string is built from the end pointer.
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, scale).ptr;
  return std::string(buffer, end);
}

void ComicState::create() {
  GxSubState::create();
  // The parent neither updates nor draws while the comic covers it. Its own settings are kept so
  // that destroy can put them back.
  if (_parentState) {
    parentUpdate = _parentState->persistentUpdate;
    parentDraw = _parentState->persistentDraw;
    _parentState->persistentUpdate = false;
    _parentState->persistentDraw = false;
  }
  if (GxG::mouse) {
    // The comic's own pointer stands in for the engine's.
    GxG::mouse->set_visible(true);
    if (platform::Sprite* container = GxG::mouse->cursorContainer.get()) container->alpha = 0;
    oldMouseX = GxG::mouse->screenX;
    oldMouseY = GxG::mouse->screenY;
  }
  // Copied before the cameras are reset below, because the reset replaces the camera that holds
  // this scroll.
  oldCamScroll = GxG::camera
                     ? gx::util::GxPoint::get(GxG::camera->scroll->x, GxG::camera->scroll->y)
                     : gx::util::GxPoint::get();
  auto camera = gx::make<gx::GxCamera>(0, 0, WIDTH, HEIGHT, 1);
  camera->bgColor = WHITE;
  GxG::cameras->reset(camera);
  oldCamWidth = camera->width;
  oldCamHeight = camera->height;
  GxG::width = WIDTH;
  GxG::height = HEIGHT;
  GxG::set_scaleMode(gx::make<gx::system::scaleModes::StageSizeScaleMode>());
  GxG::camera->fade(WHITE, 0.5, true, nullptr, true);

  captions = showsEnding() ? CellData::loadEndCells() : CellData::loadIntroCells();
  setOverlayColor();

  comic = gx::make<gx::GxSprite>();
  comic->set_pixelPerfectRender(true);
  add(comic);
  caption = makeCaption();
  add(caption);
  // The caption must exist by now, as its height decides the scale. It has no text and
  // captionBorder is still 0, so this scale can differ from the one the first update finds;
  // preloadEnding loads the picture for both.
  refocusComic();
  caption->set_text(captions[static_cast<std::size_t>(curCell)].caption);

  const auto button = [this](void (ComicState::*action)(), const char* image) {
    auto made = gx::make<AlphaButton>(gx::delegate([this, action] { (this->*action)(); }));
    add(made);
    made->loadGraphic(gx::Dynamic(std::string(image)));
    return made;
  };
  skipBtn = button(&ComicState::onSkip, SKIP_PICTURE);
  prevBtn = button(&ComicState::onPrev, PREVIOUS_PICTURE);
  nextBtn = button(&ComicState::onNext, NEXT_PICTURE);

  cursor = gx::make<gx::GxSprite>(0, 0, gx::Dynamic(std::string(POINTER_PICTURE)));
  add(cursor);
  cursor->set_alpha(0);

  // Added last so that its fades cover the art, the caption, the buttons and the pointer.
  overlay = gx::make<gx::GxSprite>();
  add(overlay);
  resizeOverlay();
  fadeIn();
  resizeOverlay();
}

gx::Ref<gx::text::GxText> ComicState::makeCaption() {
  auto made = gx::make<gx::text::GxText>();
  made->set_pixelPerfectRender(true);
  made->setFormat(gx::Dynamic(Translation::isRussian() ? RUSSIAN_FONT : FONT), 24,
                  static_cast<std::int32_t>(BLACK), gx::Dynamic(std::string("center")));
  made->set_wordWrap(true);
  return made;
}

// Works without a running comic by measuring a throwaway caption as create and update would. The
// font, size, field width and border sums here must stay in step with makeCaption, layOutCaption
// and refocusComic, or the height leads to another scale and the wrong picture is cached.
void ComicState::preloadEnding() {
  if (!GxG::bitmap) return;
  // Without a stage, the 640 x 360 that create starts from stands in for the window.
  const platform::Stage* stage = GxG::get_stage();
  const double width = stage ? stage->stageWidth() : WIDTH;
  const double height = stage ? stage->stageHeight() : HEIGHT;
  const CellData first = CellData::loadEndCells().front();
  // The art is placed twice in the first frame: under the bare caption of
  // the comic's creation, then under the first caption laid out.
  gx::Ref<gx::text::GxText> text = makeCaption();
  std::vector<std::string> pictures = {
      cellPicture(artScale(width, height, text->get_height()), first.fileName)};
  const CaptionLook look = captionLook(width, height);
  text->set_text(first.caption);
  text->set_size(look.size);
  text->set_fieldWidth(width - 2 * look.border);
  pictures.push_back(
      cellPicture(artScale(width, height, text->get_height() + 2 * look.border), first.fileName));
  text->destroy();
  for (const char* part : {SKIP_PICTURE, PREVIOUS_PICTURE, NEXT_PICTURE, POINTER_PICTURE})
    pictures.emplace_back(part);
  for (const std::string& picture : pictures) GxG::bitmap->add(gx::Dynamic(picture));
}

// Uses the caption's height and position and captionBorder, so update calls layOutCaption first.
// The picture is chosen again on each call, because a new window size or a longer caption can lead
// to another scale.
void ComicState::refocusComic() {
  const double captionSpace = caption->get_height() + 2 * captionBorder;
  const double scale = artScale(GxG::camera->width, GxG::camera->height, captionSpace);
  const std::string& name = captions[static_cast<std::size_t>(curCell)].fileName;
  comic->loadGraphic(gx::Dynamic(cellPicture(scale, name)));
  comic->set_x((GxG::width - comic->get_width()) * 0.5);
  comic->set_y((GxG::height - comic->get_height()) * 0.5);
  // Art centred in the full height that reaches the caption moves up by half the caption space,
  // which centres it in the room above. At 1280 x 720 with a caption space of 100, the art at 0.85
  // is 612 high: y goes from 54 to 4, and the art ends at 616, short of the 620 where that space
  // begins.
  if (comic->y + comic->get_height() >= caption->y - captionBorder)
    comic->set_y(comic->y - captionSpace * 0.5);
  if (comic->y <= 1) comic->set_y(-8);
}

// The picture is sized while the outgoing caption is still in place. The next update lays out the
// new text and corrects the scale if its height differs.
void ComicState::loadCurCell() {
  refocusComic();
  caption->set_text(captions[static_cast<std::size_t>(curCell)].caption);
}

void ComicState::layOutCaption() {
  const CaptionLook look = captionLook(GxG::camera->width, GxG::camera->height);
  captionBorder = look.border;
  // Size and field width come before the height is read, since both decide how the text wraps and
  // so how tall it is.
  caption->set_size(look.size);
  caption->set_x(captionBorder);
  caption->set_fieldWidth(GxG::camera->width - 2 * captionBorder);
  caption->set_y(GxG::height - caption->get_height() - captionBorder);
  // The art still has its place from the previous pass, so after a change of window size the
  // caption settles one update later.
  const double bottom = comic->y + comic->get_height();
  // Centred in the space under the art when there is more than a border.
  if (caption->y - bottom > captionBorder)
    caption->set_y(bottom + (GxG::height - bottom - caption->get_height()) * 0.5);
}

void ComicState::placeButtons() {
  const double width = GxG::camera->width;
  skipBtn->set_x(width - skipBtn->get_width() - captionBorder);
  skipBtn->set_y(captionBorder);
  const double centreY = comic->y + comic->get_height() * 0.5;
  prevBtn->set_x(captionBorder);
  prevBtn->set_y(centreY - prevBtn->get_height() * 0.5);
  nextBtn->set_x(width - nextBtn->get_width() - captionBorder);
  nextBtn->set_y(centreY - nextBtn->get_height() * 0.5);
  // The skip button is made in each context but shown and active only where skipping is allowed.
  // The previous button is merely dimmed on the first cell; previous() is what refuses the request
  // there.
  skipBtn->set_visible(canSkip);
  skipBtn->active = canSkip;
  prevBtn->enabled = curCell > 0;
}

void ComicState::fadePointer() {
  const bool moved = GxG::mouse->screenX != oldMouseX || GxG::mouse->screenY != oldMouseY;
  // The first update never counts as movement, so the pointer stays hidden when the comic opens
  // with a mouse button still held. After that, a held button keeps the pointer visible just as
  // movement does.
  if (!isFirstUpdate && (moved || GxG::mouse->get_pressed())) {
    if (cursorTween) cursorTween->cancel();
    cursorTween = tweenAlpha(cursor.get(), POINTER_ALPHA, POINTER_FADE, nullptr);
    noMovementTime = 0;
  } else {
    noMovementTime += GxG::elapsed;
    if (noMovementTime > POINTER_REST) {
      if (cursorTween) cursorTween->cancel();
      cursorTween = tweenAlpha(cursor.get(), 0, POINTER_FADE, nullptr);
    }
  }
  oldMouseX = GxG::mouse->screenX;
  oldMouseY = GxG::mouse->screenY;
}

// Returns 0 without a pad or while the buffer runs, which leaves the keys free to act. A request
// sets the buffer to 16 and each update ends by lowering it by one, so a direction held down is
// read again 16 updates later and does not race through the cells.
int ComicState::readController() {
  gx::input::gamepad::GxGamepad* pad = GxG::gamepads ? GxG::gamepads->lastActive.get() : nullptr;
  if (!pad || dpadBuffer != 0) return 0;
  int request = 0;
  if (util::QBGamePad::startBtn(pad)) {
    request = 2;
  } else if (util::QBGamePad::menuAxisX(pad) > 0 || util::QBGamePad::menuOkBtn_justPressed(pad)) {
    request = 1;
  } else if (util::QBGamePad::menuAxisX(pad) < 0) {
    previous();
    request = -1;
  }
  if (request != 0) dpadBuffer = DPAD_BUFFER;
  return request;
}

// At most one action is taken per update. A key for previous wins over a request for next, and
// next wins over skip, when several arrive together.
void ComicState::readKeys(int request) {
  const auto pressed = [](const std::vector<std::string>& names) {
    return GxG::keys && GxG::keys->anyJustPressed(names);
  };
  if (pressed({"LEFT", "A"})) {
    previous();
  } else if (request == 1 || pressed({"RIGHT", "D", "ENTER"})) {
    onNext();
  } else if (request == 2 || pressed({"ESCAPE", "BACKSPACE"})) {
    onSkip();
  }
}

void ComicState::update() {
  layOutCaption();
  refocusComic();
  placeButtons();
  // The overlay is a graphic of fixed size, so it is made again when the camera changes; otherwise
  // a grown window would show uncovered edges during a fade.
  if (GxG::camera->width != oldCamWidth || GxG::camera->height != oldCamHeight) resizeOverlay();
  oldCamWidth = GxG::camera->width;
  oldCamHeight = GxG::camera->height;
  if (GxG::mouse) {
    gx::Ref<gx::util::GxPoint> at = GxG::mouse->getWorldPosition();
    cursor->set_x(at->x);
    cursor->set_y(at->y);
    at->put();
    fadePointer();
  }
  const int request = readController();
  // A negative request means the controller has already gone back a cell, so the keys are left out
  // to keep it to one action per update.
  if (request >= 0) readKeys(request);
  GxSubState::update();
  dpadBuffer = std::max(dpadBuffer - 1, 0);
  isFirstUpdate = false;
}

// The arrow button, the keys and the controller all come through here, so the guards against a
// running fade and an index below 0 hold for each of them.
void ComicState::previous() {
  if (!overlayTween && curCell > 0) fade(curCell - 1);
}

void ComicState::onPrev() {
  previous();
}

void ComicState::onNext() {
  if (overlayTween) return;
  // With five cells, indices 0 to 3 fade on to the next one and index 4 ends the comic.
  if (curCell < static_cast<std::int32_t>(captions.size()) - 1) {
    fade(curCell + 1);
    return;
  }
  // The comic leaves through white whatever colour its cells fade through, to match the white fade
  // that destroy starts on the camera.
  overlayColor = WHITE;
  resizeOverlay();
  fadeOut([self = gx::Ref<ComicState>(this)] { self->finish(); });
}

void ComicState::onSkip() {
  if (!canSkip || overlayTween) return;
  overlayColor = WHITE;
  resizeOverlay();
  fadeOut([self = gx::Ref<ComicState>(this)] { self->finish(); });
}

// The intro opens the play state in its own place. The other two contexts close the comic and then
// open a menu: the portal menu after the ending, a new main menu on the parent otherwise.
void ComicState::finish() {
  if (context == INTRO) {
    Reg::openPlayStateRedo();
    return;
  }
  // Held before close, since the link to the parent may be gone once the substate has closed.
  gx::Ref<gx::GxState> parent = _parentState;
  close();
  if (context == END) {
    if (Reg::s) Reg::s->openPortalMenu();
  } else if (parent) {
    parent->openSubState(gx::make<menu::MainMenu>());
  }
}

// The cell changes in the completion callback, when the overlay is opaque, so the swap is not
// seen. fadeIn then puts its own tween in overlayTween, which therefore stays set from the start
// of the first fade to the end of the second and blocks input throughout.
void ComicState::fade(std::int32_t index) {
  setOverlayColor();
  fadeOut([self = gx::Ref<ComicState>(this), index] {
    self->curCell = index;
    self->loadCurCell();
    self->fadeIn();
  });
}

gx::Ref<gx::tweens::GxTween> ComicState::tweenAlpha(gx::GxSprite* sprite, double to,
                                                    double duration,
                                                    std::function<void()> onComplete) {
  auto values = gx::make<gx::Record>();
  values->set("alpha", to);
  return gx::tweens::GxTween::tween(gx::Dynamic(gx::Ref<gx::GxSprite>(sprite)), gx::Dynamic(values),
                                    duration, completing(std::move(onComplete)));
}

void ComicState::fadeIn() {
  // Clearing overlayTween lets input in again. It also breaks a cycle, as the comic holds the
  // tween and the callback holds the comic.
  overlayTween = tweenAlpha(overlay.get(), 0, FADE_TIME,
                            [self = gx::Ref<ComicState>(this)] { self->overlayTween = nullptr; });
}

void ComicState::fadeOut(std::function<void()> onComplete) {
  // Stays set when done: the comic takes no input after its last fade.
  overlayTween = tweenAlpha(overlay.get(), 1, FADE_TIME, std::move(onComplete));
}

void ComicState::setOverlayColor() {
  overlayColor = showsEnding() ? WHITE : BLACK;
}

// The colour is drawn into the graphic, so a new overlayColor shows only once this has run.
void ComicState::resizeOverlay() {
  overlay->makeGraphic(GxG::camera->width, GxG::camera->height,
                       static_cast<std::int32_t>(overlayColor));
}

// Undoes what create changed. The game's size goes back before the cameras are reset, so the new
// camera starts with the right dimensions, and the saved scroll is applied only afterwards,
// because the reset would discard it.
void ComicState::destroy() {
  GxG::width = Reg::width;
  GxG::height = Reg::height;
  GxG::cameras->reset();
  GxG::set_scaleMode(gx::make<gx::system::scaleModes::PixelPerfectScaleMode>());
  if (_parentState) {
    _parentState->persistentUpdate = parentUpdate;
    _parentState->persistentDraw = parentDraw;
  }
  if (context == END && oldCamScroll) GxG::camera->scroll->set(oldCamScroll->x, oldCamScroll->y);
  // Cancelled before the references are dropped, so that neither tween goes on changing a sprite
  // of a comic that is gone.
  if (overlayTween) overlayTween->cancel();
  if (cursorTween) cursorTween->cancel();
  overlayTween = cursorTween = nullptr;
  // The point goes back to its pool, so the reference must be cleared at once and not used again.
  if (oldCamScroll) oldCamScroll->put();
  oldCamScroll = nullptr;
  comic = overlay = cursor = nullptr;
  caption = nullptr;
  skipBtn = prevBtn = nextBtn = nullptr;
  GxSubState::destroy();
  // Started on the new camera once the comic is torn down, so that what follows appears out of the
  // white the comic ended on.
  GxG::camera->fade(WHITE, 0.5, true, nullptr, true);
}

// The default argument 0 is INTRO. Members such as captions, overlayColor and the saved parent
// flags are not registered, so they cannot be reached by name through this table.
void ComicState::registerClass() {
  gx::ClassBuilder<ComicState>("ComicState")
      .extends<gx::GxSubState>()
      .constructor<std::int32_t>({0})
      .field("curCell", &ComicState::curCell)
      .field("oldCamWidth", &ComicState::oldCamWidth)
      .field("oldCamHeight", &ComicState::oldCamHeight)
      .field("comic", &ComicState::comic)
      .field("caption", &ComicState::caption)
      .field("captionBorder", &ComicState::captionBorder)
      .field("overlay", &ComicState::overlay)
      .field("overlayTween", &ComicState::overlayTween)
      .field("isFirstUpdate", &ComicState::isFirstUpdate)
      .field("noMovementTime", &ComicState::noMovementTime)
      .field("skipBtn", &ComicState::skipBtn)
      .field("prevBtn", &ComicState::prevBtn)
      .field("nextBtn", &ComicState::nextBtn)
      .field("cursor", &ComicState::cursor)
      .field("context", &ComicState::context)
      .field("canSkip", &ComicState::canSkip)
      .field("dpadBuffer", &ComicState::dpadBuffer)
      .method("fadeIn", &ComicState::fadeIn)
      .method("loadCurCell", &ComicState::loadCurCell)
      .method("refocusComic", &ComicState::refocusComic)
      .method("onNext", &ComicState::onNext)
      .method("onPrev", &ComicState::onPrev)
      .method("onSkip", &ComicState::onSkip)
      .method("setOverlayColor", &ComicState::setOverlayColor)
      .method("resizeOverlay", &ComicState::resizeOverlay);
}

}  // namespace game
