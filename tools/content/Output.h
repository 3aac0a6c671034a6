#pragma once

#include <string>
#include <vector>

#include "Canvas.h"

namespace content {

// Where generated files go. In write mode files are written under the root
// (only when their bytes change); in check mode nothing is written and every
// file is compared with the one on disk. Each file beside the executable is
// recorded for the manifest, and each picture for the contact sheet.
class Output {
 public:
  struct Record {
    std::string path;
    std::string type;
  };
  struct Picture {
    std::string path;
    Canvas canvas;
    int frameW;
    int frameH;
  };

  Output(std::string root, bool check, bool audio);

  bool check() const { return check_; }
  // Whether sounds are synthesized and written this run; otherwise the
  // existing files are only required to be there.
  bool audio() const { return audio_; }
  const std::string& root() const { return root_; }

  // A picture beside the executable; frame sizes only label the contact sheet.
  void image(const std::string& path, const Canvas& c, int frameW = 0, int frameH = 0,
             bool onSheet = true);
  // A text file; type is its manifest type, or empty for files carried inside
  // the executable (not in the manifest).
  void text(const std::string& path, const std::string& bytes, const std::string& type);
  // A sound: written when synthesized (bytes not empty), else required to exist.
  void sound(const std::string& path, const std::string& bytes, const std::string& type);
  // A file made elsewhere (fonts): recorded; required to exist unless it is
  // optional, which only warns when it is missing.
  void existing(const std::string& path, const std::string& type, bool required = true);
  // A file outside assets/ (manifest, contact sheet).
  void raw(const std::string& path, const std::string& bytes, bool compare);

  const std::vector<Record>& records() const { return records_; }
  const std::vector<Picture>& pictures() const { return pictures_; }
  // A picture made earlier in this run; throws when there is none.
  const Canvas& picture(const std::string& path) const;
  int problems() const { return problems_; }
  int written() const { return written_; }

 private:
  void put(const std::string& path, const std::string& bytes, bool compare);
  void problem(const std::string& text);

  std::string root_;
  bool check_;
  bool audio_;
  std::vector<Record> records_;
  std::vector<Picture> pictures_;
  int problems_ = 0;
  int written_ = 0;
};

}  // namespace content
