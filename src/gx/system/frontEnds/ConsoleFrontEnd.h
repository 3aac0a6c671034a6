#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "runtime/Dynamic.h"
#include "runtime/Function.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace gx::system::frontEnds {

// The debugger's command console, GxG::console. There is no console in this
// program: registrations are accepted and dropped.
class ConsoleFrontEnd : public Object {
  GX_CLASS(ConsoleFrontEnd, Object)
 public:
  void construct();

  void addCommand(const std::vector<std::string>& aliases, const Ref<Function>& processFunction,
                  const std::string& help = "", const std::string& paramsHelp = "",
                  std::int32_t numParams = 0, std::int32_t paramCutoff = -1);
  void registerObject(const std::string& objectAlias, const Dynamic& anyObject);
  void registerFunction(const std::string& functionAlias, const Ref<Function>& function);

  static void registerClass();

  bool autoPause = true;
};

}  // namespace gx::system::frontEnds
