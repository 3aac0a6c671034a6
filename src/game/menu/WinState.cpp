/*
 * Runs the results scene from the joined player setups and their scores. create() builds the
 * scenery and the groups, then buildPlayers fills them with one waiting player and one podium per
 * setup. From there a chain of timers drives it: launchPlayer wakes a player, its display calls
 * onPlayerDone, and that schedules the next player or the ending. scoreOrder decides who runs when
 * and positionOrder who stands where; both hold the same setup references.
 */
#include "game/menu/WinState.h"

#include <algorithm>

#include "game/Audio.h"
#include "game/PlayState.h"
#include "game/Reg.h"
#include "game/ent/Clouds.h"
#include "game/menu/DustEmitter.h"
#include "game/menu/MenuBackground.h"
#include "game/menu/PlayerDisplay.h"
#include "game/menu/WinElevator.h"
#include "game/menu/multi/MultiMenu.h"
#include "gx/GxCamera.h"
#include "gx/GxGFrontEnds.h"
#include "gx/GxGGame.h"
#include "gx/GxGInput.h"
#include "gx/GxGWorld.h"
#include "gx/GxSprite.h"
#include "gx/input/mouse/GxMouse.h"
#include "gx/system/frontEnds/CameraFrontEnd.h"
#include "gx/util/GxRect.h"
#include "gx/util/GxTimer.h"
#include "runtime/ClassBuilder.h"

namespace game::menu {

// Out of line: the sprite member needs the whole sprite class.
WinState::WinState() = default;
WinState::~WinState() = default;

namespace GxG = gx::GxG;

namespace {

constexpr double GROUND_Y = 85;

// A setup without a pad reads the first score. An index outside the list gives 0, and so does a
// negative one, which becomes huge as an unsigned value.
std::int32_t scoreOf(const multi::PlayerSetup& setup) {
  const auto idx = setup.gp ? static_cast<std::size_t>(setup.gp->idx) : 0;
  return idx < Reg::scores.size() ? Reg::scores[idx] : 0;
}

}  // namespace

void WinState::construct(gx::Ref<PlayState> playState) {
  GxState::construct();
  state = std::move(playState);
  curPlayer = 0;
}

// Each entry is an index into the list sorted by score, lowest first. For three, {0, 2, 1} puts
// the lowest on the left, the winner in the middle and the second on the right. One or two players
// keep their sorted order, so the winner of two stands on the right.
std::vector<std::size_t> WinState::podiumOrder(std::size_t n) {
  switch (n) {
    case 3:
      return {0, 2, 1};
    case 4:
      return {0, 1, 3, 2};
    default: {
      std::vector<std::size_t> order(n);
      for (std::size_t i = 0; i < n; ++i) order[i] = i;
      return order;
    }
  }
}

void WinState::create() {
  GxState::create();
  PlayState::resetCams();
  Audio::playMusic("menu_theme");
  if (GxG::mouse) GxG::mouse->set_visible(false);
  // Running effects are stopped before the fade in from white starts; the other way round, the new
  // fade would be stopped too.
  if (GxG::camera) GxG::camera->stopFX();
  if (GxG::cameras) GxG::cameras->fade(0xFFFFFFFF, 0.5, true);

  auto background = gx::make<gx::GxSprite>(
      -16, -16, gx::Dynamic(std::string("assets/images/background_720p.png")));
  background->scrollFactor->set(0, 0);
  add(background);
  add(gx::make<ent::Clouds>());
  // Groups are drawn in the order they are added: dust at the back, then poles, podiums and
  // players, with the ground tiles over them all.
  for (auto* group : {&emitters, &supports, &elevators, &players}) {
    *group = gx::make<gx::group::GxGroup>();
    add(*group);
  }
  tiles =
      gx::make<gx::GxSprite>(0, 0, gx::Dynamic(std::string("assets/images/multi_menu_tiles.png")));
  add(tiles);
  tiles->set_immovable(true);
  // The image's width is read before the box is resized. The box is then widened by 32 on each
  // side while the offset of -32 keeps the picture at 0: an image 320 wide gets a floor from -32
  // to 352.
  const double imageWidth = tiles->get_width();
  tiles->set_height(16);
  tiles->offset->y = 16;
  tiles->set_y(GROUND_Y);
  tiles->set_width(imageWidth + 64);
  tiles->offset->x = -32;
  tiles->set_x(-32);
  // Collisions are only checked inside these bounds, so they reach one screen beyond each edge to
  // cover players waiting off to the left.
  GxG::worldBounds->set(-GxG::width, -GxG::height, 3 * GxG::width, 3 * GxG::height);
  buildPlayers();
  after(1, [this] { launchPlayer(curPlayer); });
}

void WinState::buildPlayers() {
  for (const auto& setup : multi::MultiMenu::setups)
    if (setup && setup->joined) scoreOrder.push_back(setup);
  // Stable, so players with equal scores keep their order in the setups.
  std::stable_sort(scoreOrder.begin(), scoreOrder.end(),
                   [](const auto& a, const auto& b) { return scoreOf(*a) < scoreOf(*b); });
  for (std::size_t i : podiumOrder(scoreOrder.size())) positionOrder.push_back(scoreOrder[i]);

  const auto n = static_cast<double>(positionOrder.size());
  // An equal column for each podium inside margins of 8; the check avoids dividing by zero. On a
  // 320-wide screen four players get 76 each, with centres at 46, 122, 198 and 274.
  const double w = (GxG::width - 16) / (n > 0 ? n : 1);
  for (std::size_t i = 0; i < positionOrder.size(); ++i) {
    auto player = gx::make<PlayerDisplay>(positionOrder[i], [this] { onPlayerDone(); });
    players->add(player);
    player->set_x(-2 * player->get_width());
    player->set_y(tiles->y - player->get_height());
    // Held still until launchPlayer activates it.
    player->active = false;
    emitters->add(gx::make<DustEmitter>(player.get()));

    auto podium = gx::make<WinElevator>(this, 8 + (static_cast<double>(i) + 0.5) * w, tiles->y);
    // The podium was built with its left edge on the column's centre, as its width was not known
    // before; this shifts it back by half.
    podium->set_x(podium->x - podium->get_width() / 2);
    // From the initial 48 this makes 24 pixels a win, or 12 in a marathon: three wins rise 72 or
    // 36. A score of 0 leaves the podium down.
    podium->maxExtension *= scoreOf(*positionOrder[i]) * 0.5;
    if (Reg::gameMode == Reg::MARATHON) podium->maxExtension *= 0.5;
    player->limit = podium->x + podium->get_width() / 2;
  }
}

// The timer's callback holds a reference to the scene, so the plain this captured by the callers
// stays valid. destroy() clears players, which turns a timer that fires later into a no-op.
void WinState::after(double seconds, std::function<void()> then) {
  gx::make<gx::util::GxTimer>(seconds, gx::delegate([self = gx::Ref<WinState>(this),
                                                     then = std::move(then)](gx::util::GxTimer*) {
                                if (self->players) then();
                              }));
}

void WinState::update() {
  GxState::update();
  GxG::collide(players.get(), tiles.get());
  // separate decides whether a pair really touched, and only then is the callback run. The pair
  // may come in either order, so the podium is looked for on both sides.
  GxG::overlap(
      players.get(), elevators.get(),
      [](gx::GxObject* a, gx::GxObject* b) {
        auto* podium = dynamic_cast<WinElevator*>(b);
        gx::GxObject* player = a;
        if (!podium) {
          podium = dynamic_cast<WinElevator*>(a);
          player = b;
        }
        if (podium) podium->onCollide(player);
      },
      &gx::GxObject::separate);
}

// Turns a place in the score order into a place on screen by finding the same setup in
// positionOrder, whose indexes match those of the players group. An index out of range is ignored,
// as when nobody has joined.
void WinState::launchPlayer(std::int32_t i) {
  if (i < 0 || static_cast<std::size_t>(i) >= scoreOrder.size()) return;
  for (std::size_t j = 0; j < positionOrder.size(); ++j)
    if (positionOrder[j] == scoreOrder[static_cast<std::size_t>(i)] && j < players->members.size())
      players->members[j]->active = true;
}

// With three players the first two calls each launch the next one after 1.5 seconds. The third
// finds curPlayer at 3 and starts the ending: the win sound at 2.25 seconds, the fade at 3.5 and
// the lobby when that one-second fade is over.
void WinState::onPlayerDone() {
  ++curPlayer;
  if (static_cast<std::size_t>(curPlayer) < scoreOrder.size()) {
    after(1.5, [this] { launchPlayer(curPlayer); });
    return;
  }
  after(2.25, [] { Audio::play("win", true); });
  after(3.5, [] {
    if (!GxG::camera) return;
    GxG::camera->fade(0xFFFFFFFF, 1, false, [] {
      GxG::switchState(gx::make<MenuBackground>(gx::make<multi::MultiMenu>(true, true)));
    });
  });
}

void WinState::destroy() {
  emitters = supports = elevators = players = nullptr;
  tiles = nullptr;
  state = nullptr;
  GxState::destroy();
}

void WinState::registerClass() {
  gx::ClassBuilder<WinState>("menu.WinState")
      .extends<gx::GxState>()
      .constructor<gx::Ref<PlayState>>({nullptr})
      .field("emitters", &WinState::emitters)
      .field("supports", &WinState::supports)
      .field("elevators", &WinState::elevators)
      .field("players", &WinState::players)
      .field("tiles", &WinState::tiles)
      .field("curPlayer", &WinState::curPlayer)
      .field("state", &WinState::state)
      .method("launchPlayer", &WinState::launchPlayer)
      .method("onPlayerDone", &WinState::onPlayerDone);
}

}  // namespace game::menu
