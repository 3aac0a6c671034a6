/*
 * Enters the engine's classes in the runtime's registry, one call after another, and then sets up
 * the statics of GxG. Each class describes itself in its own registerClass, so this list decides
 * only which classes are entered and in what order. That order matters wherever a class names an
 * earlier one as its base. Some calls do more than describe a class: the one of GxCamera also
 * hands its reset functions to EngineStart.
 */
#include "gx/EngineRegistration.h"

#include "gx/GxBasic.h"
#include "gx/GxG.h"
#include "gx/GxGame.h"
#include "gx/GxObject.h"
#include "gx/GxSprite.h"
#include "gx/GxState.h"
#include "gx/GxSubState.h"
#include "gx/addons/GxStar.h"
#include "gx/addons/GxStarField.h"
#include "gx/addons/GxStarField2D.h"
#include "gx/addons/GxStarField3D.h"
#include "gx/addons/GxTrailArea.h"
#include "gx/animation/GxAnimation.h"
#include "gx/animation/GxAnimationController.h"
#include "gx/animation/GxBaseAnimation.h"
#include "gx/animation/GxPrerotatedAnimation.h"
#include "gx/effects/GxFlicker.h"
#include "gx/effects/particles/GxEmitter.h"
#include "gx/group/GxGroup.h"
#include "gx/group/GxSpriteGroup.h"
#include "gx/input/GxInput.h"
#include "gx/input/GxSwipe.h"
#include "gx/input/gamepad/GamepadRegistration.h"
#include "gx/input/keyboard/GxKey.h"
#include "gx/input/keyboard/GxKeyList.h"
#include "gx/input/keyboard/GxKeyboard.h"
#include "gx/input/mouse/GraphicCursor.h"
#include "gx/input/mouse/GxMouse.h"
#include "gx/input/mouse/GxMouseButton.h"
#include "gx/input/touch/GxTouch.h"
#include "gx/plugin/GxPlugin.h"
#include "gx/plugin/PathManager.h"
#include "gx/plugin/TimerManager.h"
#include "gx/plugin/TweenManager.h"
#include "gx/system/GraphicDefault.h"
#include "gx/system/GxBGSprite.h"
#include "gx/system/GxList.h"
#include "gx/system/GxQuadTree.h"
#include "gx/system/GxSound.h"
#include "gx/system/GxSplash.h"
#include "gx/system/GxVersion.h"
#include "gx/system/debug/ConsoleUtil.h"
#include "gx/system/debug/GraphicCloseButton.h"
#include "gx/system/debug/GraphicWindowHandle.h"
#include "gx/system/debug/LogStyle.h"
#include "gx/system/debug/Tracker.h"
#include "gx/system/debug/TrackerProfile.h"
#include "gx/system/debug/Watch.h"
#include "gx/system/debug/Window.h"
#include "gx/system/frontEnds/BitmapFrontEnd.h"
#include "gx/system/frontEnds/BitmapLogFrontEnd.h"
#include "gx/system/frontEnds/CameraFrontEnd.h"
#include "gx/system/frontEnds/ConsoleFrontEnd.h"
#include "gx/system/frontEnds/DebuggerFrontEnd.h"
#include "gx/system/frontEnds/InputFrontEnd.h"
#include "gx/system/frontEnds/LogFrontEnd.h"
#include "gx/system/frontEnds/PluginFrontEnd.h"
#include "gx/system/frontEnds/SignalFrontEnd.h"
#include "gx/system/frontEnds/SoundFrontEnd.h"
#include "gx/system/frontEnds/VCRFrontEnd.h"
#include "gx/system/frontEnds/WatchFrontEnd.h"
#include "gx/system/layer/DrawStackItem.h"
#include "gx/system/layer/Region.h"
#include "gx/system/layer/TileSheetData.h"
#include "gx/system/layer/frames/GxFrame.h"
#include "gx/system/layer/frames/GxRotatedFrame.h"
#include "gx/system/layer/frames/GxSpriteFrames.h"
#include "gx/system/replay/CodeValuePair.h"
#include "gx/system/replay/FrameRecord.h"
#include "gx/system/replay/GxReplay.h"
#include "gx/system/replay/MouseRecord.h"
#include "gx/system/scaleModes/BaseScaleMode.h"
#include "gx/system/scaleModes/PixelPerfectScaleMode.h"
#include "gx/system/scaleModes/RatioScaleMode.h"
#include "gx/system/scaleModes/StageSizeScaleMode.h"
#include "gx/system/ui/GxFocusLostScreen.h"
#include "gx/system/ui/GxSystemButton.h"
#include "gx/text/GxText.h"
#include "gx/text/GxTextFormat.h"
#include "gx/text/pxText/PxBitmapFont.h"
#include "gx/text/pxText/PxFontSymbol.h"
#include "gx/tile/GxTile.h"
#include "gx/tile/GxTileblock.h"
#include "gx/tile/GxTilemap.h"
#include "gx/tile/GxTilemapBuffer.h"
#include "gx/tweens/GxTween.h"
#include "gx/tweens/misc/AngleTween.h"
#include "gx/tweens/misc/ColorTween.h"
#include "gx/tweens/misc/NumTween.h"
#include "gx/tweens/misc/VarTween.h"
#include "gx/tweens/motion/CircularMotion.h"
#include "gx/tweens/motion/CubicMotion.h"
#include "gx/tweens/motion/LinearMotion.h"
#include "gx/tweens/motion/LinearPath.h"
#include "gx/tweens/motion/Motion.h"
#include "gx/tweens/motion/QuadMotion.h"
#include "gx/tweens/motion/QuadPath.h"
#include "gx/ui/GxBar.h"
#include "gx/ui/GxButton.h"
#include "gx/util/GxBitmapDataPool.h"
#include "gx/util/GxCallbackPoint.h"
#include "gx/util/GxPath.h"
#include "gx/util/GxPoint.h"
#include "gx/util/GxRect.h"
#include "gx/util/GxSave.h"
#include "gx/util/GxSignal.h"
#include "gx/util/GxTimer.h"
#include "gx/util/GxVector.h"
#include "gx/util/LabelValuePair.h"
#include "gx/util/loaders/CachedGraphics.h"
#include "gx/util/loaders/TextureAtlasFrame.h"
#include "gx/util/loaders/TexturePackerData.h"
#include "gx/util/loaders/TextureRegion.h"
#include "platform/Lib.h"

namespace gx {

void registerEngineClasses() {
  // The flag lives as long as the program and nothing here clears it, so a game reset does not
  // register the classes a second time.
  static bool done = false;
  if (done) return;
  // Set before the work rather than after it, so a registration that calls back into this function
  // returns at once and no class is entered twice.
  done = true;
  // Each engine class adds its registration call here, bases before subclasses.
  platform::Lib::registerClasses();
  // Goes ahead of the gx classes below because it is the base that others name: GxCamera, for one,
  // passes it to extends. The same call enters the interface IGxDestroyable, which has no line of
  // its own in this list.
  GxBasic::registerClass();
  // The small value classes come early. GxCamera later registers fields that hold a GxPoint
  // (scroll) and a GxRect (deadzone).
  util::GxPoint::registerClass();
  util::GxVector::registerClass();
  util::GxCallbackPoint::registerClass();
  util::GxBitmapDataPoolNode::registerClass();
  util::GxRect::registerClass();
  util::LabelValuePair::registerClass();
  // Stands before GxCamera, whose registered target field holds a GxObject.
  GxObject::registerClass();
  system::layer::Region::registerClass();
  system::layer::TileSheetData::registerClass();
  system::layer::DrawStackItem::registerClass();
  system::layer::frames::GxFrame::registerClass();
  system::layer::frames::GxRotatedFrame::registerClass();
  system::layer::frames::GxSpriteFrames::registerClass();
  util::loaders::CachedGraphics::registerClass();
  util::loaders::TextureRegion::registerClass();
  util::loaders::TextureAtlasFrame::registerClass();
  util::loaders::TexturePackerData::registerClass();
  system::frontEnds::BitmapFrontEnd::registerClass();
  system::GraphicDefault::registerClass();
  // Needs GxBasic to be registered, as its builder extends that class. The call also adds the
  // camera's resetStatics and clearStorage to the module resets, so leaving the line out would
  // cost the camera its start-up reset as well as its access by name. No include above names its
  // header; the declaration comes in through one of the others.
  GxCamera::registerClass();
  // GxBaseAnimation leads the animation classes; keep it ahead of them when adding another kind.
  animation::GxBaseAnimation::registerClass();
  animation::GxAnimation::registerClass();
  animation::GxPrerotatedAnimation::registerClass();
  animation::GxAnimationController::registerClass();
  // May follow GxCamera although the camera tests its target for this class: that test is a
  // dynamic_cast, which uses the language's own type information and not this registry.
  GxSprite::registerClass();
  system::GxBGSprite::registerClass();
  tile::GxTile::registerClass();
  tile::GxTilemapBuffer::registerClass();
  tile::GxTilemap::registerClass();
  tile::GxTileblock::registerClass();
  ui::GxBar::registerClass();
  system::GxList::registerClass();
  system::GxQuadTree::registerClass();
  // A free function instead of a registerClass, so the signal classes it enters are listed where
  // it is defined and not here.
  util::registerSignalClasses();
  group::GxGroup::registerClass();
  group::GxSpriteGroup::registerClass();
  effects::particles::GxEmitter::registerClass();
  addons::GxStar::registerClass();
  addons::GxStarField::registerClass();
  addons::GxStarField2D::registerClass();
  addons::GxStarField3D::registerClass();
  addons::GxTrailArea::registerClass();
  effects::GxFlicker::registerClass();
  // GxPlugin comes before the three managers of its namespace, which are spread over the lines
  // below between the timer, tween and path classes.
  plugin::GxPlugin::registerClass();
  plugin::TimerManager::registerClass();
  util::GxTimer::registerClass();
  // GxTween is entered before the tweens of the misc and motion namespaces. A new tween belongs
  // below this line, and a new motion below Motion as well.
  tweens::GxTween::registerClass();
  plugin::TweenManager::registerClass();
  tweens::misc::VarTween::registerClass();
  tweens::misc::NumTween::registerClass();
  tweens::misc::AngleTween::registerClass();
  tweens::misc::ColorTween::registerClass();
  tweens::motion::Motion::registerClass();
  tweens::motion::LinearMotion::registerClass();
  tweens::motion::QuadMotion::registerClass();
  tweens::motion::CubicMotion::registerClass();
  tweens::motion::CircularMotion::registerClass();
  tweens::motion::LinearPath::registerClass();
  tweens::motion::QuadPath::registerClass();
  util::GxPath::registerClass();
  plugin::PathManager::registerClass();
  util::GxSave::registerClass();
  system::frontEnds::InputFrontEnd::registerClass();
  system::replay::CodeValuePair::registerClass();
  system::replay::MouseRecord::registerClass();
  system::replay::FrameRecord::registerClass();
  system::replay::GxReplay::registerClass();
  // Another group call, made before the swipe, touch, keyboard and mouse classes that have lines
  // of their own.
  input::registerInputClasses();
  input::GxSwipe::registerClass();
  input::touch::GxTouch::registerClass();
  input::keyboard::GxKey::registerClass();
  input::keyboard::GxKeyList::registerClass();
  input::keyboard::GxKeyboard::registerClass();
  input::mouse::GraphicCursor::registerClass();
  input::mouse::GxMouseButton::registerClass();
  input::mouse::GxMouse::registerClass();
  // The gamepad classes are likewise entered by one function, so a new one is added there.
  input::gamepad::registerGamepadClasses();
  system::frontEnds::PluginFrontEnd::registerClass();
  system::frontEnds::SignalFrontEnd::registerClass();
  system::frontEnds::VCRFrontEnd::registerClass();
  system::frontEnds::CameraFrontEnd::registerClass();
  system::GxSound::registerClass();
  system::frontEnds::SoundFrontEnd::registerClass();
  // BaseScaleMode stands ahead of the three other scale modes; a further mode goes after it.
  system::scaleModes::BaseScaleMode::registerClass();
  system::scaleModes::RatioScaleMode::registerClass();
  system::scaleModes::PixelPerfectScaleMode::registerClass();
  system::scaleModes::StageSizeScaleMode::registerClass();
  system::GxVersion::registerClass();
  system::ui::GxFocusLostScreen::registerClass();
  system::ui::GxSystemButton::registerClass();
  system::debug::LogStyle::registerClass();
  system::debug::ConsoleUtil::registerClass();
  system::debug::TrackerProfile::registerClass();
  system::debug::GraphicCloseButton::registerClass();
  system::debug::GraphicWindowHandle::registerClass();
  system::debug::Window::registerClass();
  system::debug::Watch::registerClass();
  system::debug::Tracker::registerClass();
  system::frontEnds::LogFrontEnd::registerClass();
  system::frontEnds::ConsoleFrontEnd::registerClass();
  system::frontEnds::WatchFrontEnd::registerClass();
  system::frontEnds::BitmapLogFrontEnd::registerClass();
  system::frontEnds::DebuggerFrontEnd::registerClass();
  text::pxText::PxFontSymbol::registerClass();
  text::pxText::PxBitmapFont::registerClass();
  text::GxTextFormat::registerClass();
  text::GxText::registerClass();
  ui::GxButton::registerClass();
  // The state classes and the game class close the list, GxState ahead of GxSubState.
  GxState::registerClass();
  GxSubState::registerClass();
  system::GxSplash::registerClass();
  GxGame::registerClass();
  // Runs last, when the calls above have entered their classes, so the statics are set up with the
  // registry already filled. A class added to the list must go above this line.
  GxG::initStatics();
}

}  // namespace gx
