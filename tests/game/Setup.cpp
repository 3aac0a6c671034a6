/*
 * Gives the test program one function that registers the game's classes.
 */
#include "game/Registration.h"

void kestraneTestSetup() {
  game::registerGameClasses();
}
