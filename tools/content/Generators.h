#pragma once

#include <string>

#include "Output.h"

namespace content {

// Each generator makes one family of files.
void makeTexts(Output& out, const std::string& sourceDir);
void makeTiles(Output& out);
void makeBackgrounds(Output& out);
void makeHeroes(Output& out);
void makeOrc(Output& out);
void makeLevelObjects(Output& out);
void makeHazards(Output& out);
void makeSkeletonBoss(Output& out);
void makeMortarBoss(Output& out);
void makeHud(Output& out);
void makeMenus(Output& out);
void makeSplash(Output& out);
void makeComics(Output& out);
void makeSounds(Output& out);
void listFonts(Output& out);
// Last: one record for every file recorded so far.
void makeManifest(Output& out);
// A picture of every image at twice its size, for people to look at.
void makeContactSheet(Output& out, const std::string& path);

}  // namespace content
