#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gx/util/GxSaveReader.h"
#include "platform/SharedObject.h"
#include "runtime/Class.h"
#include "runtime/Delegate.h"
#include "runtime/Dynamic.h"
#include "runtime/Enum.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace gx::util {

// A named save slot. While bound, data is the slot's data object, whose
// fields callers read and write by name; flush writes it to the slot's file,
// close writes it and unbinds. Failures never raise: they show in the
// results, and a slot that cannot be opened or written is logged with the
// cause (the same failure once, until a save works again).
class GxSave : public Object {
  GX_CLASS(GxSave, Object)
 public:
  // What a completion callback is told, through (result == SUCCESS).
  static constexpr std::int32_t SUCCESS = 0;
  static constexpr std::int32_t PENDING = 1;
  static constexpr std::int32_t ERROR = 2;

  // Drops any earlier binding without writing it, then opens the slot. False
  // when the store cannot be opened (an unusable name among others). A file
  // that cannot be read, or is empty, leaves data empty and the bind succeeds
  // (the file is kept aside). The slot's data is a record, which may hold instances of the
  // listed classes and values of the listed enum types, nothing else: the
  // engine's own slot lists none, the game lists its save records.
  bool bind(const std::string& name, std::vector<const Class*> classes = {},
            std::vector<const EnumType*> enums = {});
  // True when the data was written. Unbound: false, the callback not called.
  bool flush(std::int32_t minFileSize = 0, Delegate<void(bool)> onComplete = nullptr);
  // As flush, and unbinds once the write ran.
  bool close(std::int32_t minFileSize = 0, Delegate<void(bool)> onComplete = nullptr);
  // Deletes the slot's file and starts data empty; false when unbound.
  bool erase();
  // Unbinds without writing; no file is touched.
  void destroy();

  static void registerClass();

  // The slot's data object while bound, null otherwise.
  Dynamic data;
  // The bound slot name, empty while unbound.
  std::string name;

 private:
  bool onDone(std::int32_t result);
  void report(const std::string& failure);
  static platform::SharedObject::Codec codec(GxSaveReader::Allowed allowed);

  Ref<platform::SharedObject> _sharedObject;
  Delegate<void(bool)> _onComplete;
  bool _closeRequested = false;
  // The failure last logged; kept across bindings, cleared by a good write.
  std::string _lastFailure;
};

}  // namespace gx::util
