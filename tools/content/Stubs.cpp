/*
 * Empty definitions that satisfy the linker and produce no output when called.
 */
#include "Generators.h"
namespace content {
void makeSkeletonBoss(Output&) {}
void makeMortarBoss(Output&) {}
void makeHud(Output&) {}
void makeMenus(Output&) {}
void makeSplash(Output&) {}
void makeComics(Output&) {}
}  // namespace content
