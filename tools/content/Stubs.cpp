#include "Generators.h"
namespace content {
void makeTiles(Output&) {}
void makeBackgrounds(Output&) {}
void makeHeroes(Output&) {}
void makeOrc(Output&) {}
void makeLevelObjects(Output&) {}
void makeHazards(Output&) {}
void makeSkeletonBoss(Output&) {}
void makeMortarBoss(Output&) {}
void makeHud(Output&) {}
void makeMenus(Output&) {}
void makeSplash(Output&) {}
void makeComics(Output&) {}
void makeSounds(Output&) {}
void makeContactSheet(Output&, const std::string&) {}
}  // namespace content
