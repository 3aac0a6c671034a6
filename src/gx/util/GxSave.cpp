#include "gx/util/GxSave.h"

#include <algorithm>

#include "gx/util/GxSaveWriter.h"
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
    // Callers read fields by name: anything but a record or an instance of a
    // listed class would fail them later, so it is as unreadable as a
    // damaged file.
    if (!v.isRecord() && !isAllowedInstance(v, allowed)) throw Error("Invalid object");
    return v;
  };
  c.write = [](const Dynamic& v) { return GxSaveWriter::write(v); };
  return c;
}

bool GxSave::isAllowedInstance(const Dynamic& v, const GxSaveReader::Allowed& allowed) {
  if (v.kind() != Dynamic::Kind::Object) return false;
  const Class* cls = v.asObject()->getClass();
  return cls &&
         std::find(allowed.classes.begin(), allowed.classes.end(), cls) != allowed.classes.end();
}

bool GxSave::bind(const std::string& slotName, std::vector<const Class*> classes,
                  std::vector<const EnumType*> enums) {
  destroy();
  name = slotName;
  try {
    _sharedObject =
        platform::SharedObject::getLocal(slotName, codec({std::move(classes), std::move(enums)}));
  } catch (const std::exception&) {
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
  } catch (const std::exception&) {
    return onDone(ERROR);
  }
  return onDone(status == platform::SharedObjectFlushStatus::FLUSHED ? SUCCESS : PENDING);
}

bool GxSave::close(std::int32_t minFileSize, Delegate<void(bool)> onComplete) {
  _closeRequested = true;
  return flush(minFileSize, std::move(onComplete));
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
