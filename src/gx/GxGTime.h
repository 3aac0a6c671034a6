#pragma once

// The time of the current step (part of GxG, see gx/GxG.h).
namespace gx::GxG {

// Seconds of game time in the current step.
extern double elapsed;
// Factor applied to elapsed.
extern double timeScale;
// Cap (before timeScale) of elapsed with variable steps.
extern double maxElapsed;
extern bool fixedTimestep;
extern bool autoPause;

}  // namespace gx::GxG
