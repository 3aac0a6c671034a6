/*
 * Plays sounds drawn from a shared pool and keeps one music track apart from it. load and play
 * take a GxSound from list, load it, set its volume and then start it if asked; stream is load
 * with a null source. playMusic reuses the single music object, which the pause, resume, update,
 * destroy and focus calls visit before the pool. The master volume is separate: it is held between
 * 0 and 1 and reported to volumeHandler before it is stored. construct must run first, since most
 * methods use list unchecked.
 */
#include "gx/system/frontEnds/SoundFrontEnd.h"

#include <algorithm>

#include "gx/GxGFrontEnds.h"
#include "gx/util/GxSave.h"
#include "platform/SoundAssets.h"
#include "runtime/ClassBuilder.h"

namespace gx::system::frontEnds {

void SoundFrontEnd::construct() {
  list = make<SoundList>();
}

Ref<platform::Sound> SoundFrontEnd::cache(const std::string& id) {
  if (auto it = _soundCache.find(id); it != _soundCache.end()) return it->second;
  Ref<platform::Sound> sound = platform::SoundAssets::getSound(id);
  // Whatever getSound returned is stored, even null, so an id is looked up once.
  _soundCache[id] = sound;
  return sound;
}

Ref<GxSound> SoundFrontEnd::recycled() {
  return list->recycle(GxSound::staticClass());
}

Ref<GxSound> SoundFrontEnd::load(const Dynamic& source, double volume_, bool looped,
                                 bool autoDestroy, bool autoPlay, const std::string& url,
                                 GxSound::Callback onComplete) {
  // Without a source or a url, no sound is taken from the pool. When both are given, source wins
  // and url is ignored.
  if (source.isNull() && url.empty()) return nullptr;
  Ref<GxSound> sound = recycled();
  if (!source.isNull())
    sound->loadEmbedded(source, looped, autoDestroy, std::move(onComplete));
  else
    sound->loadStream(url, looped, autoDestroy, std::move(onComplete));
  // Set before play, so that the sound does not start at another level.
  sound->set_volume(volume_);
  if (autoPlay) sound->play();
  return sound;
}

Ref<GxSound> SoundFrontEnd::play(const std::string& id, double volume_, bool looped,
                                 bool autoDestroy, GxSound::Callback onComplete) {
  // Repeated plays of an id share one platform::Sound through the cache.
  Ref<platform::Sound> platformSound = cache(id);
  Ref<GxSound> sound = recycled();
  sound->loadEmbedded(Dynamic(platformSound), looped, autoDestroy, std::move(onComplete));
  sound->set_volume(volume_);
  sound->play();
  return sound;
}

Ref<GxSound> SoundFrontEnd::stream(const std::string& url, double volume_, bool looped,
                                   bool autoDestroy, GxSound::Callback onComplete) {
  // The null source sends load down its url branch, so an empty url gives null.
  return load(Dynamic(), volume_, looped, autoDestroy, true, url, std::move(onComplete));
}

void SoundFrontEnd::playMusic(const Dynamic& source, double volume_, bool looped) {
  // The same GxSound serves one track after another, so an active one is stopped before it is
  // loaded again.
  if (!music)
    music = make<GxSound>();
  else if (music->active)
    music->stop();
  // The local reference keeps the object alive even if music is reassigned during these calls.
  Ref<GxSound> m = music;
  m->loadEmbedded(source, looped);
  m->set_volume(volume_);
  // This is what lets the music outlive destroy(false); only a forced destroy ends it.
  m->persist = true;
  m->play();
}

void SoundFrontEnd::pause() {
  if (Ref<GxSound> m = music; m && m->exists && m->active) m->pause();
  // The bound is the group's length, not the size of members, and it is read again at each step in
  // case a call changes the group.
  for (std::int32_t i = 0; i < list->length; ++i) {
    Ref<GxSound> s = list->members[static_cast<std::size_t>(i)];
    if (s && s->exists && s->active) s->pause();
  }
}

// Does not test active as pause does, so inactive sounds are reached as well.
void SoundFrontEnd::resume() {
  if (Ref<GxSound> m = music; m && m->exists) m->resume();
  for (std::int32_t i = 0; i < list->length; ++i) {
    Ref<GxSound> s = list->members[static_cast<std::size_t>(i)];
    if (s && s->exists) s->resume();
  }
}

void SoundFrontEnd::update() {
  if (Ref<GxSound> m = music; m && m->active) m->update();
  if (Ref<SoundList> l = list; l && l->active) l->update();
}

void SoundFrontEnd::destroy(bool forceDestroy) {
  if (music && (forceDestroy || !music->persist)) {
    // The field is emptied before destroy runs, so code called from there finds no music, and the
    // next playMusic makes a new object.
    Ref<GxSound> m = std::move(music);
    m->destroy();
  }
  for (std::int32_t i = 0; i < list->length; ++i) {
    Ref<GxSound> s = list->members[static_cast<std::size_t>(i)];
    // Persistent sounds are spared unless forced. This loop does not take the destroyed ones out
    // of the list.
    if (s && (forceDestroy || !s->persist)) s->destroy();
  }
}

// Every non-null sound is told, whatever its exists and active flags say; onFocusLost does the
// same.
void SoundFrontEnd::onFocus() {
  if (Ref<GxSound> m = music) m->onFocus();
  for (std::int32_t i = 0; i < list->length; ++i)
    if (Ref<GxSound> s = list->members[static_cast<std::size_t>(i)]) s->onFocus();
}

void SoundFrontEnd::onFocusLost() {
  if (Ref<GxSound> m = music) m->onFocusLost();
  for (std::int32_t i = 0; i < list->length; ++i)
    if (Ref<GxSound> s = list->members[static_cast<std::size_t>(i)]) s->onFocusLost();
}

void SoundFrontEnd::informHandler(double level) {
  if (!volumeHandler) return;
  // The copy lets the handler replace or clear volumeHandler while it runs. While muted it is told
  // 0: set_volume(0.7) then reports 0 but still stores 0.7.
  std::function<void(double)> handler = volumeHandler;
  handler(muted ? 0 : level);
}

double SoundFrontEnd::set_volume(double value) {
  // Only NaN differs from itself; it becomes 0 here because std::clamp would let it through. 1.4
  // gives 1 and -0.2 gives 0.
  const double clamped = value == value ? std::clamp(value, 0.0, 1.0) : 0.0;
  // The volume field still holds the old value during this call, so a handler must go by its
  // argument.
  informHandler(clamped);
  return volume = clamped;
}

void SoundFrontEnd::loadSavedPrefs() {
  double v = 0.5;
  bool mute = false;
  // Without a save object the data is null, and both defaults stand.
  const Dynamic data = GxG::save ? GxG::save->data : Dynamic();
  // Values come from a file: anything of the wrong kind counts as absent.
  if (data.isObject() && hasField(data, "volume")) {
    const Dynamic saved = getField(data, "volume");
    // A saved 3 becomes 1, while a saved NaN or string leaves v at 0.5.
    if (saved.isNumber() && saved.toFloat() == saved.toFloat())
      v = std::clamp(saved.toFloat(), 0.0, 1.0);
  }
  if (data.isObject() && hasField(data, "mute")) {
    const Dynamic saved = getField(data, "mute");
    if (saved.isBool()) mute = saved.toBool();
  }
  informHandler(v);
  volume = v;
  muted = mute;
}

void SoundFrontEnd::registerClass() {
  SoundList::registerAs("gx.group.GxTypedGroup<gx.system.GxSound>");
  // The defaults differ by method: load neither starts nor auto-destroys the sound, play and
  // stream auto-destroy it, and playMusic loops.
  ClassBuilder<SoundFrontEnd>("gx.system.frontEnds.SoundFrontEnd")
      .constructor<>()
      .field("music", &SoundFrontEnd::music)
      .field("muted", &SoundFrontEnd::muted)
      .field("volumeUpKeys", &SoundFrontEnd::volumeUpKeys)
      .field("volumeDownKeys", &SoundFrontEnd::volumeDownKeys)
      .field("muteKeys", &SoundFrontEnd::muteKeys)
      .field("list", &SoundFrontEnd::list)
      .property("volume", &SoundFrontEnd::volume, &SoundFrontEnd::set_volume)
      .method("cache", &SoundFrontEnd::cache)
      .method("load", &SoundFrontEnd::load,
              {Dynamic(), 1.0, false, false, false, std::string(), nullptr})
      .method("play", &SoundFrontEnd::play, {1.0, false, true, nullptr})
      .method("stream", &SoundFrontEnd::stream, {1.0, false, true, nullptr})
      .method("playMusic", &SoundFrontEnd::playMusic, {1.0, true})
      .method("pause", &SoundFrontEnd::pause)
      .method("resume", &SoundFrontEnd::resume)
      .method("update", &SoundFrontEnd::update)
      .method("destroy", &SoundFrontEnd::destroy, {false})
      .method("onFocus", &SoundFrontEnd::onFocus)
      .method("onFocusLost", &SoundFrontEnd::onFocusLost)
      .method("loadSavedPrefs", &SoundFrontEnd::loadSavedPrefs);
}

}  // namespace gx::system::frontEnds
