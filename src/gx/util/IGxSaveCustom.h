#pragma once

namespace gx::util {

class GxSaveWriter;
class GxSaveReader;

// A class that writes its own data into the save text instead of its fields.
// The class must be registered: the reader finds it by its full name, makes an
// empty instance and lets it read back exactly what it wrote.
class IGxSaveCustom {
 public:
  virtual ~IGxSaveCustom() = default;
  virtual void writeSaveData(GxSaveWriter& writer) const = 0;
  virtual void readSaveData(GxSaveReader& reader) = 0;
};

}  // namespace gx::util
