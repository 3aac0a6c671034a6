#include "levels/LevelSession.h"

#include "game/Reg.h"
#include "game/Registration.h"
#include "game/Translation.h"
#include "game/menu/LvlData.h"
#include "game/util/GamePad.h"
#include "gx/GxG.h"
#include "gx/GxGGame.h"
#include "gx/GxSubState.h"

namespace levels {

using game::Reg;

LevelSession::LevelSession(const std::string& title, const std::string& levelText,
                           const gx::system::HeadlessRunner::Options& options) {
  gx::GxG::initStatics();
  game::initGameStatics();
  // Hints, menus and the end comic show the game's texts, set up as the game
  // sets them up.
  game::Translation::setUp(Reg::langIdx);
  run_ = std::make_unique<gx::system::HeadlessRunner>(options);
  run_->frame();
  Reg::singlePlayerGP = gx::make<game::util::GamePad>(0, "A", "W", "D", "S");
  Reg::singlePlayerGP->isSinglePlayer = true;
  auto level = gx::make<game::menu::LvlData>();
  level->load(title, 1, 0);
  Reg::curLvl = level;
  Reg::lvlText = levelText;
  gx::GxG::switchState(gx::make<game::PlayState>(false));
  run_->frame();
  play_ = run_->state<game::PlayState>();
  if (play_ && play_->players.empty()) play_ = nullptr;
  skipIntro();
}

void LevelSession::skipIntro() {
  // The level is played from its first frame, as its solutions were
  // recorded: the intro closes before its camera slide would open the
  // look-around (a closed intro opens nothing), and one frame lets the level
  // take its first, still step.
  if (!play_ || !play_->subState) return;
  play_->subState->close();
  run_->frame();
}

LevelSession::~LevelSession() {
  play_ = nullptr;
  run_.reset();
  game::initGameStatics();
}

double LevelSession::limit() const {
  return Reg::curLvl ? Reg::curLvl->minTime : 0;
}

}  // namespace levels
