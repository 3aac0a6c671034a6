/*
 * Makes the game's classes known to the runtime and gives its class-wide values their start
 * values. registerGameClasses does its work once per process and must come first, because
 * initGameStatics makes pools that are bound to registered classes. initGameStatics has no such
 * guard: the program entry calls it at the start and again at the end, where the reset lets go of
 * what the statics held. A new class needs its header and a registration call here, and a reset
 * call too if it keeps class-wide values.
 */
#include "game/Registration.h"

#include "game/AchievementsMgr.h"
#include "game/AchievementsSaveData.h"
#include "game/AlphaButton.h"
#include "game/Audio.h"
#include "game/ComicState.h"
#include "game/DebugTools.h"
#include "game/DefaultAssetLibrary.h"
#include "game/DocumentClass.h"
#include "game/Main.h"
#include "game/NinebellGamesPreloaderState.h"
#include "game/OstrovaGamesPreloaderState.h"
#include "game/OverlayPauseState.h"
#include "game/PlayState.h"
#include "game/Pool.h"
#include "game/Pools.h"
#include "game/Reg.h"
#include "game/Registration.h"
#include "game/Steam.h"
#include "game/SteamUtils.h"
#include "game/Translation.h"
#include "game/ent/Booster.h"
#include "game/ent/Cloud.h"
#include "game/ent/Clouds.h"
#include "game/ent/Darkness.h"
#include "game/ent/Elevator.h"
#include "game/ent/ElevatorSupport.h"
#include "game/ent/EntGroup.h"
#include "game/ent/Entity.h"
#include "game/ent/FlamePit.h"
#include "game/ent/FlamePitFlame.h"
#include "game/ent/FlamePitMarker.h"
#include "game/ent/Gib.h"
#include "game/ent/Hint.h"
#include "game/ent/Hut.h"
#include "game/ent/JumpPad.h"
#include "game/ent/LavaSteam.h"
#include "game/ent/Lightning.h"
#include "game/ent/Platform.h"
#include "game/ent/Portal.h"
#include "game/ent/PortalEmitter.h"
#include "game/ent/Rain.h"
#include "game/ent/Saw.h"
#include "game/ent/SignPost.h"
#include "game/ent/Snow.h"
#include "game/ent/SpikyThumper.h"
#include "game/ent/Switcher.h"
#include "game/ent/Teleporter.h"
#include "game/ent/Thumper.h"
#include "game/ent/ThumperDustEmitter.h"
#include "game/ent/ThumperMid.h"
#include "game/ent/ThumperTop.h"
#include "game/ent/ThumperTopSpiky.h"
#include "game/ent/Timer.h"
#include "game/ent/Wall.h"
#include "game/ent/char/Char.h"
#include "game/ent/char/FSM.h"
#include "game/ent/char/FSMState.h"
#include "game/ent/char/dorc/DeadState.h"
#include "game/ent/char/dorc/DumbOrc.h"
#include "game/ent/char/dorc/IdleState.h"
#include "game/ent/char/dorc/RunState.h"
#include "game/ent/char/qb/CrownCounter.h"
#include "game/ent/char/qb/CtrlState.h"
#include "game/ent/char/qb/DeadState.h"
#include "game/ent/char/qb/Quelbrand.h"
#include "game/ent/char/qb/QuelbrandDustEmitter.h"
#include "game/ent/char/qb/QuelbrandJumpEmitter.h"
#include "game/ent/char/qb/ShakeHeadState.h"
#include "game/ent/char/qb/TeleportState.h"
#include "game/ent/char/qb/UnlockEmitter.h"
#include "game/ent/mortar/AmmoGroup.h"
#include "game/ent/mortar/Mortar.h"
#include "game/ent/mortar/MortarBall.h"
#include "game/ent/mortar/MortarBase.h"
#include "game/ent/mortar/MortarDebrisExplosion.h"
#include "game/ent/mortar/MortarFence.h"
#include "game/ent/mortar/MortarFireExplosion.h"
#include "game/ent/mortar/MortarFireTrail.h"
#include "game/ent/mortar/MortarMarker.h"
#include "game/ent/mortar/MortarOrc.h"
#include "game/ent/mortar/MortarSmokeExplosion.h"
#include "game/ent/mortar/MortarSmokeTrail1.h"
#include "game/ent/mortar/MortarSmokeTrail2.h"
#include "game/ent/mortar/TorchFireTrail.h"
#include "game/ent/skeleton/Action.h"
#include "game/ent/skeleton/Body.h"
#include "game/ent/skeleton/Hand.h"
#include "game/ent/skeleton/HandEmitter.h"
#include "game/ent/skeleton/Jaw.h"
#include "game/ent/skeleton/JawHolder.h"
#include "game/ent/skeleton/Sequence.h"
#include "game/ent/skeleton/Skeleton.h"
#include "game/ent/skeleton/ThumperSprite.h"
#include "game/ent/skeleton/UpperJaw.h"
#include "game/ent/skeleton/Wizard.h"
#include "game/menu/Button.h"
#include "game/menu/CreditsMenu.h"
#include "game/menu/Cursor.h"
#include "game/menu/DeathChallengeLabel.h"
#include "game/menu/DustEmitter.h"
#include "game/menu/EndMenu.h"
#include "game/menu/GamePadPauseMenu.h"
#include "game/menu/Gem.h"
#include "game/menu/KeybindUI.h"
#include "game/menu/KeysControl.h"
#include "game/menu/LevelIntroState.h"
#include "game/menu/LvlData.h"
#include "game/menu/LvlGfx.h"
#include "game/menu/LvlMenu.h"
#include "game/menu/MainMenu.h"
#include "game/menu/Menu.h"
#include "game/menu/MenuBackground.h"
#include "game/menu/OptionsMenu.h"
#include "game/menu/PauseMenu.h"
#include "game/menu/PlayerDisplay.h"
#include "game/menu/PortalMenu.h"
#include "game/menu/PreLevelMenu.h"
#include "game/menu/ScrollIcon.h"
#include "game/menu/Slider.h"
#include "game/menu/TouchControlsMenu.h"
#include "game/menu/UnlockEmitter.h"
#include "game/menu/WidgetText.h"
#include "game/menu/WinElevator.h"
#include "game/menu/WinElevatorSupport.h"
#include "game/menu/WinState.h"
#include "game/menu/multi/CharacterSelector.h"
#include "game/menu/multi/ControlsMenu.h"
#include "game/menu/multi/FlyText.h"
#include "game/menu/multi/GameModeMenu.h"
#include "game/menu/multi/ImpactEmitter.h"
#include "game/menu/multi/KeybindUI.h"
#include "game/menu/multi/MultiMenu.h"
#include "game/menu/multi/MultiMenuSubMenu.h"
#include "game/menu/multi/PlayerSetup.h"
#include "game/menu/multi/Skin.h"
#include "game/menu/multi/SkinDisplay.h"
#include "game/util/AutoDestroyGxEmitter.h"
#include "game/util/GamePad.h"
#include "game/util/KeyBinding.h"
#include "game/util/MultiScaleMode.h"
#include "game/util/MusicManager.h"
#include "game/util/TiledLoader.h"
#include "game/util/TrackFader.h"
#include "gx/EngineRegistration.h"

namespace game {

void registerGameClasses() {
  static bool done = false;
  if (done) return;
  // Set before the calls below, so a call that comes in while they run returns at once instead of
  // registering everything a second time.
  done = true;
  // The engine's classes are the bases of game classes: Pool derives from gx::Object and PlayState
  // from gx::GxState. They therefore have to be known before the first game class.
  gx::registerEngineClasses();
  // Each game class adds its registration call here, bases before subclasses.
  DefaultAssetLibrary::registerClass();
  // The second argument of a class's GX_CLASS line names its base. Look there before moving a
  // call, since a class's name or namespace does not tell which earlier call it depends on.
  ent::Entity::registerClass();
  ent::EntGroup::registerClass();
  // Any state class that names this one as its base relies on it standing above both groups of
  // states, the one in qb and the one in dorc.
  ent::chr::FSMState::registerClass();
  ent::chr::FSM::registerClass();
  ent::chr::Char::registerClass();
  // PlayState keeps its players as a list of this class.
  ent::chr::qb::Quelbrand::registerClass();
  ent::chr::qb::CtrlState::registerClass();
  // There are two classes called DeadState, this one and the one in dorc. Both need their call,
  // and only the namespace tells them apart.
  ent::chr::qb::DeadState::registerClass();
  ent::chr::qb::TeleportState::registerClass();
  ent::chr::qb::ShakeHeadState::registerClass();
  ent::chr::qb::QuelbrandDustEmitter::registerClass();
  ent::Portal::registerClass();
  // Traps and movers.
  ent::Saw::registerClass();
  ent::FlamePit::registerClass();
  ent::FlamePitMarker::registerClass();
  ent::FlamePitFlame::registerClass();
  ent::Platform::registerClass();
  ent::Elevator::registerClass();
  ent::ElevatorSupport::registerClass();
  ent::JumpPad::registerClass();
  ent::Booster::registerClass();
  ent::Teleporter::registerClass();
  ent::Switcher::registerClass();
  ent::Wall::registerClass();
  ent::SignPost::registerClass();
  ent::Hut::registerClass();
  ent::Thumper::registerClass();
  ent::SpikyThumper::registerClass();
  ent::ThumperMid::registerClass();
  ent::ThumperTop::registerClass();
  ent::ThumperTopSpiky::registerClass();
  ent::chr::dorc::DumbOrc::registerClass();
  ent::chr::dorc::IdleState::registerClass();
  ent::chr::dorc::RunState::registerClass();
  ent::chr::dorc::DeadState::registerClass();
  util::MultiScaleMode::registerClass();
  // This call registers the Poolable interface as well. The eight emitter classes that
  // Pools::initStatics binds to pools all follow below, so the interface is known before any of
  // them.
  Pool::registerClass();
  util::AutoDestroyGxEmitter::registerClass();
  // Pool makes its instances through the registered class with an empty argument list. A pooled
  // emitter must therefore be registered in a way that lets it be created without arguments.
  ent::chr::qb::QuelbrandJumpEmitter::registerClass();
  ent::ThumperDustEmitter::registerClass();
  // From here to MortarDebrisExplosion stand the six classes whose pools are filled only for a
  // level with a boss, 8 instances each, which makes 48 in all.
  ent::mortar::MortarSmokeTrail1::registerClass();
  ent::mortar::MortarSmokeTrail2::registerClass();
  ent::mortar::MortarFireTrail::registerClass();
  ent::mortar::MortarSmokeExplosion::registerClass();
  ent::mortar::MortarFireExplosion::registerClass();
  ent::mortar::MortarDebrisExplosion::registerClass();
  ent::mortar::MortarFence::registerClass();
  ent::mortar::MortarBase::registerClass();
  ent::mortar::MortarOrc::registerClass();
  ent::mortar::AmmoGroup::registerClass();
  ent::mortar::Mortar::registerClass();
  ent::mortar::MortarBall::registerClass();
  ent::mortar::MortarMarker::registerClass();
  ent::mortar::TorchFireTrail::registerClass();
  ent::skeleton::Action::registerClass();
  ent::skeleton::Sequence::registerClass();
  ent::skeleton::ThumperSprite::registerClass();
  ent::skeleton::Hand::registerClass();
  ent::skeleton::Jaw::registerClass();
  ent::skeleton::JawHolder::registerClass();
  ent::skeleton::Body::registerClass();
  ent::skeleton::UpperJaw::registerClass();
  ent::skeleton::HandEmitter::registerClass();
  ent::skeleton::Skeleton::registerClass();
  ent::skeleton::Wizard::registerClass();
  ent::PortalEmitter::registerClass();
  ent::LavaSteam::registerClass();
  ent::Gib::registerClass();
  ent::Lightning::registerClass();
  util::TrackFader::registerClass();
  util::MusicManager::registerClass();
  util::KeyBinding::registerClass();
  util::GamePad::registerClass();
  // PlayState hands one of these to the private steps that take over tilemaps, make layers, sort
  // the entities and choose the music.
  util::TiledLoader::registerClass();
  menu::LvlData::registerClass();
  menu::multi::PlayerSetup::registerClass();
  // Reg::bindSave names this class as the only one the save slot may create. It has to be
  // registered before the options are first loaded or saved, as both bind the slot.
  AchievementsSaveData::registerClass();
  AchievementsMgr::registerClass();
  ent::Cloud::registerClass();
  ent::Clouds::registerClass();
  ent::Rain::registerClass();
  ent::Snow::registerClass();
  ent::Darkness::registerClass();
  ent::Timer::registerClass();
  // The game classes that PlayState holds as members are all registered above: Quelbrand, Portal,
  // Timer, Darkness, Clouds and EntGroup.
  PlayState::registerClass();
  // Reg::openPlayState switches to this state, in place of the level itself, when a single player
  // starts the level with idx 1.
  ComicState::registerClass();
  menu::WidgetText::registerClass();
  // A hint is a caption of the menus standing in the level.
  ent::Hint::registerClass();
  menu::Button::registerClass();
  menu::Cursor::registerClass();
  menu::KeysControl::registerClass();
  // Menu classes that name this one as their base have to stay below it.
  menu::Menu::registerClass();
  menu::Gem::registerClass();
  menu::LvlGfx::registerClass();
  menu::DeathChallengeLabel::registerClass();
  menu::MainMenu::registerClass();
  menu::LvlMenu::registerClass();
  menu::CreditsMenu::registerClass();
  menu::EndMenu::registerClass();
  menu::LevelIntroState::registerClass();
  menu::ScrollIcon::registerClass();
  menu::PreLevelMenu::registerClass();
  menu::PauseMenu::registerClass();
  menu::PortalMenu::registerClass();
  menu::GamePadPauseMenu::registerClass();
  OverlayPauseState::registerClass();
  // Reg::m points to the running instance of this class, and the camera transitions take its
  // clouds along when no level is being played.
  menu::MenuBackground::registerClass();
  menu::Slider::registerClass();
  menu::KeybindUI::registerClass();
  menu::OptionsMenu::registerClass();
  menu::TouchControlsMenu::registerClass();
  menu::multi::FlyText::registerClass();
  menu::multi::ImpactEmitter::registerClass();
  menu::multi::Skin::registerClass();
  ent::chr::qb::CrownCounter::registerClass();
  // Not the same class as menu::UnlockEmitter, which has its own call further down.
  ent::chr::qb::UnlockEmitter::registerClass();
  menu::WinState::registerClass();
  menu::PlayerDisplay::registerClass();
  menu::WinElevator::registerClass();
  menu::WinElevatorSupport::registerClass();
  menu::multi::SkinDisplay::registerClass();
  menu::multi::CharacterSelector::registerClass();
  menu::multi::MultiMenu::registerClass();
  menu::multi::MultiMenuSubMenu::registerClass();
  // Shares its short name with menu::KeybindUI above; dropping the namespace here would name the
  // wrong class.
  menu::multi::KeybindUI::registerClass();
  menu::multi::ControlsMenu::registerClass();
  menu::multi::GameModeMenu::registerClass();
  menu::DustEmitter::registerClass();
  menu::UnlockEmitter::registerClass();
  AlphaButton::registerClass();
  DebugTools::registerClass();
  OstrovaGamesPreloaderState::registerClass();
  NinebellGamesPreloaderState::registerClass();
  Main::registerClass();
  // A new class can go at the end of the list, where every base registered above already precedes
  // it. Placed higher up, it still has to come after its own base.
  DocumentClass::registerClass();
}

// Can run any number of times, but only after registerGameClasses. Reg, Audio, Translation, Steam,
// SteamUtils and Pools have no registration call above and take part in the set-up through this
// function alone.
void initGameStatics() {
  DefaultAssetLibrary::initStatics();
  // Clears Reg::s, among others. Until a play state sets it again, Pools::preAllocate counts one
  // player and no boss.
  Reg::initStatics();
  Audio::initStatics();
  Translation::initStatics();
  AchievementsMgr::initStatics();
  Steam::initStatics();
  SteamUtils::initStatics();
  // Reg::openPlayState reads the number of setups from this class to decide whether the comic is
  // shown.
  menu::multi::MultiMenu::initStatics();
  // Replaces all eight pools with new, empty ones. At the end of the program this is what lets go
  // of the emitters still stored in the old pools.
  Pools::initStatics();
  // The entity classes from here on are registered above as well. Registering describes a class
  // and leaves its class-wide values alone, so each of them needs this second call.
  ent::Gib::initStatics();
  ent::Lightning::initStatics();
  ent::LavaSteam::initStatics();
  ent::Rain::initStatics();
  ent::Saw::initStatics();
  ent::FlamePit::initStatics();
  // The reset of this class goes by another name than initStatics but belongs to the same list, so
  // a search for initStatics alone does not find it.
  ent::Teleporter::resetTeleporters();
}

}  // namespace game
