// kestrane_content: makes every picture, sound and text file of the game from
// the sources in tools/content, and the manifest that lists them.
//
//   kestrane_content [--root DIR] [--source DIR] [--check] [--no-audio]
//
// --root    the repository (files go to DIR/assets, DIR/manifest, DIR/docs)
// --source  the folder of this tool's text sources (default: built in)
// --check   write nothing; compare every picture and text with the files on
//           disk and require every sound to exist; exit 1 on a difference
// --no-audio keep the sound files as they are (synthesis is the slow part)
#include <chrono>
#include <cstring>
#include <exception>
#include <iostream>
#include <string>

#include "Generators.h"

#ifndef CONTENT_SOURCE_DIR
#define CONTENT_SOURCE_DIR "."
#endif
#ifndef CONTENT_ROOT_DIR
#define CONTENT_ROOT_DIR "."
#endif

int main(int argc, char** argv) {
  std::string root = CONTENT_ROOT_DIR, source = CONTENT_SOURCE_DIR;
  bool check = false, audio = true;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if (a == "--root" && i + 1 < argc) {
      root = argv[++i];
    } else if (a == "--source" && i + 1 < argc) {
      source = argv[++i];
    } else if (a == "--check") {
      check = true;
    } else if (a == "--no-audio") {
      audio = false;
    } else {
      std::cerr << "usage: kestrane_content [--root DIR] [--source DIR] [--check] [--no-audio]\n";
      return 2;
    }
  }
  auto start = std::chrono::steady_clock::now();
  try {
    content::Output out(root, check, audio);
    content::makeTexts(out, source);
    content::makeTiles(out);
    content::makeBackgrounds(out);
    content::makeHeroes(out);
    content::makeOrc(out);
    content::makeLevelObjects(out);
    content::makeHazards(out);
    content::makeSkeletonBoss(out);
    content::makeMortarBoss(out);
    content::makeHud(out);
    content::makeMenus(out);
    content::makeSplash(out);
    content::makeComics(out);
    content::makeSounds(out);
    content::listFonts(out);
    content::makeManifest(out);
    content::makeContactSheet(out, "docs/contact-sheet.png");
    double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    std::cout << out.records().size() << " files, " << out.written() << " written, "
              << out.problems() << " problems, " << secs << " s\n";
    return out.problems() ? 1 : 0;
  } catch (const std::exception& e) {
    std::cerr << "kestrane_content: " << e.what() << "\n";
    return 1;
  }
}
