#pragma once

#include <cstdint>
#include <string>

#include "runtime/Ref.h"

namespace platform {
class Stage;
}

namespace gx {
class GxGame;
namespace system {
class GxVersion;
}
namespace system::scaleModes {
class BaseScaleMode;
}
}  // namespace gx

// GxG is the engine's global access point: a namespace of the engine's
// shared values and requests, reached from most of the engine and the game.
// Its members are declared over a few headers by what they are for, and a
// source includes the parts it names, so a change to one part rebuilds only
// its users:
//   GxG.h           start-up, reset and the window (stage, scale mode, full
//                   screen, framerates, version, web addresses);
//   GxGGame.h       the game object and its states;
//   GxGTime.h       the time of the current step;
//   GxGWorld.h      the default camera, the game's size, the world and its
//                   overlap tests;
//   GxGInput.h      mouse, keyboard, gamepads, swipes;
//   GxGFrontEnds.h  the front ends (sound, bitmaps, cameras, log, debugger,
//                   replay, plugins, signals) and the engine's save slot.
// The front ends are made by the engine's initialisation (initStatics),
// bound to the game object by init, and the per-game settings are restored
// by reset. Each part names only the types it holds: a source includes the
// header of each type it uses.
namespace gx::GxG {

// Restores every value of GxG to its program-start value with fresh front
// ends (the plugin front end makes and publishes fresh path, timer and tween
// managers), and every class-wide state of the engine's classes: object
// pools, free lists, default cameras, random seeds and their source, tables
// and scratch values. Run once at start-up by the engine's registration; a
// headless runner runs it again to start from a clean engine, so runs in one
// process do not depend on each other.
void initStatics();

// Binds the engine to the game object; called once by its constructor.
void init(GxGame* game, std::int32_t width, std::int32_t height, double zoom);
// Restores the per-game settings; run when the game starts and at every
// game reset. The pools and free lists start empty again too, so a reset
// game runs as a fresh one does.
void reset();

void resizeGame(std::int32_t width, std::int32_t height);

// Puts "http://" in front unless the address starts with "http://" or
// "https://" (in any case), then opens it through the platform's URL opener
// (never a shell).
void openURL(const std::string& url, const std::string& target = "_blank");

// 1000 / the step length in ms, cut: 60 reads back 62.
std::int32_t get_updateFramerate();
// A rate of 0 or one above 1000 would make the step length 0 or infinite;
// such rates are clamped to 1..1000.
std::int32_t set_updateFramerate(std::int32_t rate);
std::int32_t set_drawFramerate(std::int32_t rate);
bool set_fullscreen(bool value);
Ref<system::scaleModes::BaseScaleMode> set_scaleMode(
    const Ref<system::scaleModes::BaseScaleMode>& mode);
system::scaleModes::BaseScaleMode* get_scaleMode();
platform::Stage* get_stage();

extern Ref<system::GxVersion> VERSION;
extern std::int32_t drawFramerate;
extern bool fullscreen;
// The scale mode in force.
extern Ref<system::scaleModes::BaseScaleMode> _scaleMode;

}  // namespace gx::GxG
