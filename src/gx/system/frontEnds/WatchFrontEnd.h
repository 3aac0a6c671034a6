#pragma once

#include <string>

#include "runtime/Dynamic.h"
#include "runtime/Object.h"

namespace gx::system::frontEnds {

// The debugger's value watch list, GxG::watch. There is no watch window in
// this program: the operations do nothing.
class WatchFrontEnd : public Object {
  GX_CLASS(WatchFrontEnd, Object)
 public:
  void construct() {}

  void add(const Dynamic& anyObject, const std::string& variableName,
           const std::string& displayName = "");
  void remove(const Dynamic& anyObject, const std::string& variableName);
  void addQuick(const std::string& name, const Dynamic& newValue);
  void removeQuick(const std::string& name);
  void addMouse();
  void removeMouse();

  static void registerClass();
};

}  // namespace gx::system::frontEnds
