#include "gx/util/GxSave.h"

#include "gx/util/GxSaveWriter.h"
#include "platform/Lib.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Delegate.h"
#include "runtime/Dynamic.h"
#include "runtime/Enum.h"
#include "runtime/Error.h"
#include "runtime/Make.h"
#include "runtime/Object.h"
#include "runtime/Record.h"

namespace gx::util {

platform::SharedObject::Codec GxSave::codec(GxSaveReader::Allowed allowed) {
  platform::SharedObject::Codec c;
  c.read = [allowed](const std::string& text) {
    Dynamic v = GxSaveReader::read(text, allowed);
    // Callers read and add fields by name: anything but a record at the top
    // would fail them, on every later save too, so it is as unreadable as a
    // damaged file. Listed classes belong inside the record.
    if (!v.isRecord()) throw Error("Invalid object");
    return v;
  };
  c.write = [](const Dynamic& v) { return GxSaveWriter::write(v); };
  return c;
}

bool GxSave::bind(const std::string& slotName, std::vector<const Class*> classes,
                  std::vector<const EnumType*> enums) {
  destroy();
  name = slotName;
  try {
    _sharedObject =
        platform::SharedObject::getLocal(slotName, codec({std::move(classes), std::move(enums)}));
  } catch (const std::exception& e) {
    report("Could not open the save slot " + slotName + ": " + e.what());
    destroy();
    return false;
  }
  data = _sharedObject->data;
  return true;
}

bool GxSave::flush(std::int32_t minFileSize, Delegate<void(bool)> onComplete) {
  if (!_sharedObject) return false;
  _onComplete = std::move(onComplete);
  platform::SharedObjectFlushStatus status;
  try {
    status = _sharedObject->flush(minFileSize);
  } catch (const std::exception& e) {
    report("Could not save the slot " + name + ": " + e.what());
    return onDone(ERROR);
  }
  _lastFailure.clear();
  return onDone(status == platform::SharedObjectFlushStatus::FLUSHED ? SUCCESS : PENDING);
}

bool GxSave::close(std::int32_t minFileSize, Delegate<void(bool)> onComplete) {
  _closeRequested = true;
  return flush(minFileSize, std::move(onComplete));
}

void GxSave::report(const std::string& failure) {
  // Every save of a full or read-only disk fails alike: the line is written
  // once, and again only after a save worked or the failure changed.
  if (failure == _lastFailure) return;
  _lastFailure = failure;
  platform::Lib::trace(failure);
}

bool GxSave::onDone(std::int32_t result) {
  if (_onComplete) _onComplete(result == SUCCESS);
  if (_closeRequested) destroy();
  return result == SUCCESS;
}

bool GxSave::erase() {
  if (!_sharedObject) return false;
  _sharedObject->clear();
  data = make<Record>();
  // The store writes its own data object on the next flush; it must be the
  // new empty one, or that flush would bring back what was erased and drop
  // what was written since.
  _sharedObject->data = data;
  return true;
}

void GxSave::destroy() {
  _sharedObject = nullptr;
  name.clear();
  data = Dynamic();
  _onComplete = nullptr;
  _closeRequested = false;
}

void GxSave::registerClass() {
  ClassBuilder<GxSave>("gx.util.GxSave")
      .constructor<>()
      .field("data", &GxSave::data)
      .field("name", &GxSave::name)
      .method("bind", &GxSave::bind, {Dynamic(), Dynamic()})
      .method("flush", &GxSave::flush, {0, Dynamic()})
      .method("close", &GxSave::close, {0, Dynamic()})
      .method("erase", &GxSave::erase)
      .method("destroy", &GxSave::destroy);
}

}  // namespace gx::util
