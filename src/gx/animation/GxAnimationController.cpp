/*
 * Holds a sprite's animations by name and decides which sprite frame is shown. The functions that
 * add or append turn names, prefixes or indices into positions in the sprite's frame list, then
 * hand them to store or appendTo. play picks the current animation, and set_frameIndex puts a
 * frame number on the sprite and notifies the callback. The sprite needs its frames first, since
 * the lists are resolved when an animation is added and not when it plays. The prefix and postfix
 * lengths used for sorting are shared by all controllers.
 */
#include "gx/animation/GxAnimationController.h"

#include <algorithm>
#include <cctype>

#include "gx/GxSprite.h"
#include "gx/system/EngineStart.h"
#include "gx/util/GxRandom.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Make.h"
#include "runtime/Num.h"
#include "runtime/Ref.h"

namespace gx::animation {

using system::layer::frames::GxFrame;

void GxAnimationController::construct(GxSprite* sprite) {
  // -1 matches no frame, so the first set_frameIndex(0) counts as a change and sets the sprite's
  // frame.
  frameIndex = -1;
  _sprite = sprite;
}

void GxAnimationController::updatePrerotated() {
  if (_prerotated && sprite()) _prerotated->set_angle(sprite()->angle);
}

// The sprite is only let go, not destroyed.
void GxAnimationController::destroy() {
  destroyAnimations();
  _animations.clear();
  callback = nullptr;
  _sprite = nullptr;
}

void GxAnimationController::clearAnimations() {
  for (auto& [name, anim] : _animations)
    if (anim) anim->destroy();
  _animations.clear();
  // The reference must go too, or _curAnim would keep a destroyed animation without name or
  // frames.
  _curAnim = nullptr;
}

void GxAnimationController::clearPrerotated() {
  if (_prerotated) _prerotated->destroy();
  _prerotated = nullptr;
}

void GxAnimationController::destroyAnimations() {
  clearAnimations();
  clearPrerotated();
}

// This controller's own animations go first, even when controller is null.
GxAnimationController* GxAnimationController::copyFrom(GxAnimationController* controller) {
  destroyAnimations();
  if (!controller) return this;
  for (auto& [name, anim] : controller->_animations) {
    if (!anim) continue;
    // The copy shares its frame list with the source, so a later append through either controller
    // reaches both.
    Ref<GxAnimation> copy =
        make<GxAnimation>(this, anim->name, anim->_frames, anim->frameRate, anim->looped);
    _animations[anim->name] = copy;
  }
  if (controller->_prerotated) createPrerotated();
  if (controller->_curAnim && !controller->_curAnim->name.empty()) play(controller->_curAnim->name);
  // play has just shown the copy's first frame, so the source's frame is put back on top. The
  // copy's position in its list still starts at 0.
  set_frameIndex(controller->frameIndex);
  return this;
}

void GxAnimationController::createPrerotated(GxAnimationController* controller) {
  // The existing animations go even when the sprite has no baked rotation and nothing replaces
  // them.
  destroyAnimations();
  // The controller passed in supplies the sprite and becomes the parent, but the result is stored
  // in this one.
  GxAnimationController* owner = controller ? controller : this;
  const double baked = owner->sprite() ? owner->sprite()->bakedRotationAngle : 0;
  if (baked <= 0) return;
  _prerotated = make<GxPrerotatedAnimation>(owner, baked);
}

// Name lookups need the atlas data behind the sprite's graphics. The functions that add or append
// by name, index or prefix do nothing without it.
bool GxAnimationController::hasAtlas() const {
  return sprite() && sprite()->cachedGraphics && sprite()->cachedGraphics->data;
}

void GxAnimationController::store(const std::string& name, Frames frames, std::int32_t frameRate,
                                  bool looped) {
  // An empty list stores nothing, so an earlier animation of the same name stays in place.
  if (frames.empty()) return;
  // A name already in use gets the new animation, but _curAnim holds on to the replaced one until
  // play or another call changes it.
  _animations[name] =
      make<GxAnimation>(this, name, std::make_shared<Frames>(std::move(frames)), frameRate, looped);
}

// Changes the list in place. Clones and copies made by copyFrom share it and grow as well.
void GxAnimationController::appendTo(const std::string& animName, const Frames& frames) {
  GxAnimation* anim = getByName(animName);
  if (!anim || !anim->_frames) return;
  anim->_frames->insert(anim->_frames->end(), frames.begin(), frames.end());
}

void GxAnimationController::add(const std::string& name, Frames frames, std::int32_t frameRate,
                                bool looped) {
  const std::int32_t count = get_frames();
  // With 4 sprite frames, the list 0, 3, 4, 9 keeps 0 and 3. Before the sprite has frames the
  // count is 0, and every number from 0 up is dropped.
  std::erase_if(frames, [count](std::int32_t f) { return f >= count; });
  store(name, std::move(frames), frameRate, looped);
}

void GxAnimationController::addByNames(const std::string& name,
                                       const std::vector<std::string>& frameNames,
                                       std::int32_t frameRate, bool looped) {
  if (!hasAtlas()) return;
  Frames list;
  // The order of the names is the order of play, and a repeated name gives a repeated frame.
  byNamesHelper(list, frameNames);
  store(name, std::move(list), frameRate, looped);
}

void GxAnimationController::addByStringIndices(const std::string& name, const std::string& prefix,
                                               const std::vector<std::string>& indices,
                                               const std::string& postfix, std::int32_t frameRate,
                                               bool looped) {
  if (!hasAtlas()) return;
  Frames list;
  // Indices are text here and must match the frame name exactly: "3" does not find "walk0003.png",
  // but "0003" does.
  byStringIndicesHelper(list, prefix, indices, postfix);
  store(name, std::move(list), frameRate, looped);
}

void GxAnimationController::addByIndices(const std::string& name, const std::string& prefix,
                                         const Frames& indices, const std::string& postfix,
                                         std::int32_t frameRate, bool looped) {
  if (!hasAtlas()) return;
  Frames list;
  // Indices are numbers here, so 3 finds "walk0003.png" whatever its leading zeros.
  byIndicesHelper(list, prefix, indices, postfix);
  store(name, std::move(list), frameRate, looped);
}

void GxAnimationController::addByPrefix(const std::string& name, const std::string& prefix,
                                        std::int32_t frameRate, bool looped) {
  if (!hasAtlas()) return;
  std::vector<Ref<GxFrame>> found;
  // The matches come in the order of the frame list; byPrefixHelper then sorts them by number.
  findByPrefix(found, prefix);
  if (found.empty()) return;
  Frames list;
  byPrefixHelper(list, found, prefix);
  store(name, std::move(list), frameRate, looped);
}

void GxAnimationController::append(const std::string& animName, const Frames& frames) {
  // Applies the same upper limit as add, so an append cannot bring in numbers past the sprite's
  // last frame.
  const std::int32_t count = get_frames();
  Frames kept;
  for (std::int32_t f : frames)
    if (f < count) kept.push_back(f);
  appendTo(animName, kept);
}

void GxAnimationController::appendByNames(const std::string& animName,
                                          const std::vector<std::string>& frameNames) {
  // Looks for the animation first, which saves the name search when there is nothing to append to.
  if (!hasAtlas() || !getByName(animName)) return;
  Frames list;
  byNamesHelper(list, frameNames);
  appendTo(animName, list);
}

void GxAnimationController::appendByStringIndices(const std::string& animName,
                                                  const std::string& prefix,
                                                  const std::vector<std::string>& indices,
                                                  const std::string& postfix) {
  if (!hasAtlas() || !getByName(animName)) return;
  Frames list;
  byStringIndicesHelper(list, prefix, indices, postfix);
  appendTo(animName, list);
}

void GxAnimationController::appendByIndices(const std::string& animName, const std::string& prefix,
                                            const Frames& indices, const std::string& postfix) {
  if (!hasAtlas() || !getByName(animName)) return;
  Frames list;
  byIndicesHelper(list, prefix, indices, postfix);
  appendTo(animName, list);
}

void GxAnimationController::appendByPrefix(const std::string& animName, const std::string& prefix) {
  if (!hasAtlas() || !getByName(animName)) return;
  std::vector<Ref<GxFrame>> found;
  findByPrefix(found, prefix);
  if (found.empty()) return;
  Frames list;
  // Only the new frames are sorted among themselves; those already in the animation keep their
  // places in front.
  byPrefixHelper(list, found, prefix);
  appendTo(animName, list);
}

void GxAnimationController::byNamesHelper(Frames& addition,
                                          const std::vector<std::string>& frameNames) {
  if (!sprite() || !sprite()->framesData) return;
  const auto& hash = sprite()->framesData->framesHash;
  for (const std::string& n : frameNames) {
    auto found = hash.find(n);
    // A name missing from the atlas is skipped, so the animation gets shorter rather than showing
    // a blank step.
    if (found != hash.end()) addition.push_back(getFrameIndex(found->second.get()));
  }
}

void GxAnimationController::byStringIndicesHelper(Frames& addition, const std::string& prefix,
                                                  const std::vector<std::string>& indices,
                                                  const std::string& postfix) {
  std::vector<std::string> names;
  names.reserve(indices.size());
  // Prefix "walk", index "0003" and postfix ".png" give "walk0003.png".
  for (const std::string& s : indices) names.push_back(prefix + s + postfix);
  byNamesHelper(addition, names);
}

void GxAnimationController::byIndicesHelper(Frames& addition, const std::string& prefix,
                                            const Frames& indices, const std::string& postfix) {
  for (std::int32_t i : indices) {
    const std::int32_t f = findSpriteFrame(prefix, i, postfix);
    // An index without a frame is left out, and the ones after it move up.
    if (f != -1) addition.push_back(f);
  }
}

namespace {

// The characters of name between the prefix and the postfix.
std::string middleOf(const std::string& name, std::size_t prefixLength, std::size_t postfixLength) {
  // The sizes are unsigned: without this check, the subtraction below would wrap round for a short
  // name.
  if (prefixLength + postfixLength > name.size()) return "";
  // "walk0003.png" with lengths 4 and 4 leaves "0003".
  return name.substr(prefixLength, name.size() - prefixLength - postfixLength);
}

// Whether a number is read: after blanks and a sign, a digit (or "0x" and a
// hex digit).
bool hasDigits(const std::string& text) {
  std::size_t i = 0;
  while (i < text.size() && std::isspace(static_cast<unsigned char>(text[i]))) ++i;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  // The 0 of "0x" is a digit itself, so hexadecimal text needs no case of its own.
  return i < text.size() && std::isdigit(static_cast<unsigned char>(text[i]));
}

}  // namespace

void GxAnimationController::byPrefixHelper(Frames& addition, std::vector<Ref<GxFrame>>& animFrames,
                                           const std::string& prefix) {
  if (animFrames.empty()) return;
  const std::string& first = animFrames[0]->name;
  // The postfix runs from the first dot after the prefix: "walk0003.png" with prefix "walk" gives
  // ".png". The first frame's postfix sets the length used for all the others.
  const std::size_t dot = first.find('.', prefix.size());
  const std::string postfix = dot == std::string::npos ? "" : first.substr(dot);
  // Both lengths must be set before the sort, because frameSortFunction takes only two frames and
  // reads the lengths from the class.
  prefixLength = static_cast<std::int32_t>(prefix.size());
  postfixLength = static_cast<std::int32_t>(postfix.size());
  // Sorting by number puts walk2 before walk10, which sorting by text would not. Being stable, it
  // keeps frames with equal numbers in the order of the frame list.
  std::stable_sort(animFrames.begin(), animFrames.end(),
                   [](const Ref<GxFrame>& a, const Ref<GxFrame>& b) {
                     return frameSortFunction(a.get(), b.get()) < 0;
                   });
  for (const Ref<GxFrame>& f : animFrames) addition.push_back(getFrameIndex(f.get()));
}

void GxAnimationController::findByPrefix(std::vector<Ref<GxFrame>>& animFrames,
                                         const std::string& prefix) {
  if (!sprite() || !sprite()->framesData) return;
  for (const Ref<GxFrame>& f : sprite()->framesData->frames)
    if (f && f->name.compare(0, prefix.size(), prefix) == 0) animFrames.push_back(f);
}

std::int32_t GxAnimationController::findSpriteFrame(const std::string& prefix, std::int32_t index,
                                                    const std::string& postfix) {
  if (!sprite() || !sprite()->framesData) return -1;
  const auto& frames = sprite()->framesData->frames;
  // The sprite's count and the list's size may differ; the smaller one keeps the index valid for
  // both.
  const std::int32_t count =
      std::min<std::int32_t>(get_frames(), static_cast<std::int32_t>(frames.size()));
  for (std::int32_t i = 0; i < count; ++i) {
    const std::string& n = frames[static_cast<std::size_t>(i)]->name;
    // Must come before the postfix comparison, whose start would wrap round for a name shorter
    // than the postfix. It also keeps prefix and postfix from overlapping.
    if (n.size() < prefix.size() + postfix.size()) continue;
    if (n.compare(0, prefix.size(), prefix) != 0) continue;
    if (n.compare(n.size() - postfix.size(), postfix.size(), postfix) != 0) continue;
    const std::string middle = middleOf(n, prefix.size(), postfix.size());
    // The digits are checked first so that a name with no number in the middle, such as
    // "walk.png", cannot match through whatever parseInt makes of it. The first match in the list
    // wins.
    if (hasDigits(middle) && parseInt(middle) == index) return i;
  }
  return -1;
}

std::int32_t GxAnimationController::frameSortFunction(GxFrame* frame1, GxFrame* frame2) {
  const auto number = [](const GxFrame* f) {
    return parseInt(middleOf(f->name, static_cast<std::size_t>(prefixLength),
                             static_cast<std::size_t>(postfixLength)));
  };
  const std::int32_t a = number(frame1), b = number(frame2);
  // Comparing instead of subtracting cannot overflow, however far apart the numbers are.
  return a > b ? 1 : (a < b ? -1 : 0);
}

void GxAnimationController::play(const std::string& animName, bool force, std::int32_t frame) {
  // An empty name means no animation: the sprite keeps the frame it shows.
  if (animName.empty()) {
    if (_curAnim) _curAnim->stop();
    _curAnim = nullptr;
    return;
  }
  auto found = _animations.find(animName);
  // An unknown name leaves the current animation running.
  if (found == _animations.end() || !found->second) return;
  // An animation asked for again is not stopped, because stop marks it finished, and one that does
  // not loop would then restart instead of going on.
  if (_curAnim && _curAnim->name != animName) _curAnim->stop();
  _curAnim = found->second;
  _curAnim->play(force, frame);
}

void GxAnimationController::pause() {
  // Only holds the time. stop would also set finished, and resume does not clear that.
  if (_curAnim) _curAnim->paused = true;
}

void GxAnimationController::resume() {
  if (_curAnim) _curAnim->paused = false;
}

void GxAnimationController::randomFrame() {
  // The animation is dropped because its next step would replace the random frame.
  if (_curAnim) {
    _curAnim->stop();
    _curAnim = nullptr;
  }
  set_frameIndex(util::GxRandom::intRanged(0, get_frames() - 1));
}

GxAnimation* GxAnimationController::getByName(const std::string& name) const {
  auto found = _animations.find(name);
  return found != _animations.end() ? found->second.get() : nullptr;
}

// Finds the frame by identity, not by name, walking the list from the start; -1 means it is not
// there.
std::int32_t GxAnimationController::getFrameIndex(GxFrame* frame) const {
  if (!sprite() || !sprite()->framesData) return -1;
  const auto& frames = sprite()->framesData->frames;
  for (std::size_t i = 0; i < frames.size(); ++i)
    if (frames[i].get() == frame) return static_cast<std::int32_t>(i);
  return -1;
}

void GxAnimationController::fireCallback() {
  if (!callback) return;
  // The arguments are the animation's name, the position in its list and the sprite frame. Without
  // an animation the name is empty and the frame index stands in for the position.
  callback(_curAnim ? _curAnim->name : std::string(), _curAnim ? _curAnim->curFrame : frameIndex,
           frameIndex);
}

GxAnimation* GxAnimationController::get_curAnim() const {
  // Gives only an animation that can still advance: one that has run out, or has no frame rate,
  // comes back as null although _curAnim keeps it. A paused one is still returned.
  if (_curAnim && _curAnim->delay > 0 && (_curAnim->looped || !_curAnim->finished))
    return _curAnim.get();
  return nullptr;
}

GxAnimation* GxAnimationController::set_curAnim(GxAnimation* anim) {
  // Setting the animation that is already current neither stops nor restarts it.
  if (anim && anim != _curAnim.get()) {
    if (_curAnim) _curAnim->stop();
    anim->play();
  }
  _curAnim = Ref<GxAnimation>(anim);
  return anim;
}

// A sprite whose frame data holds no frame has nothing to reduce by: the
// number is stored and no frame is shown.
std::int32_t GxAnimationController::set_frameIndex(std::int32_t frame) {
  GxSprite* s = sprite();
  if (!s || !s->framesData || s->frames <= 0) {
    frameIndex = frame;
    return frame;
  }
  // Numbers past the end wrap round: with 8 frames, 10 becomes 2. The remainder of a negative
  // number is not positive, so -1 stays -1 and set_frame gets null.
  frame %= s->frames;
  // Asking for the frame already shown neither touches the sprite nor calls the callback.
  if (frame != frameIndex) {
    const auto& frames = s->framesData->frames;
    s->set_frame(frame >= 0 && static_cast<std::size_t>(frame) < frames.size()
                     ? frames[static_cast<std::size_t>(frame)].get()
                     : nullptr);
    if (callback)
      callback(_curAnim ? _curAnim->name : std::string(),
               _curAnim ? _curAnim->curFrame : frameIndex, frameIndex);
  }
  frameIndex = frame;
  return frame;
}

std::string GxAnimationController::get_frameName() const {
  return sprite() && sprite()->frame ? sprite()->frame->name : std::string();
}

std::string GxAnimationController::set_frameName(const std::string& value) {
  if (sprite() && sprite()->framesData) {
    auto found = sprite()->framesData->framesHash.find(value);
    if (found != sprite()->framesData->framesHash.end()) {
      // Stopped and dropped so that no later step replaces the chosen frame. An unknown name gets
      // no further than the lookup and changes nothing.
      if (_curAnim) _curAnim->stop();
      _curAnim = nullptr;
      set_frameIndex(getFrameIndex(found->second.get()));
    }
  }
  return value;
}

std::string GxAnimationController::get_name() const {
  // Still gives the name once the animation has finished, when get_curAnim already returns null.
  return _curAnim ? _curAnim->name : std::string();
}

std::string GxAnimationController::set_name(const std::string& value) {
  // Goes through play without force, so setting the current name again lets a looped or unfinished
  // animation go on.
  play(value);
  return value;
}

bool GxAnimationController::get_paused() const {
  return _curAnim ? _curAnim->paused : false;
}

bool GxAnimationController::set_paused(bool value) {
  if (_curAnim) _curAnim->paused = value;
  return value;
}

bool GxAnimationController::get_finished() const {
  // With no animation there is nothing to wait for, so the answer is true.
  return _curAnim ? _curAnim->finished : true;
}

// Shows the animation's last frame (the sprite frame at its last position)
// and leaves the animation there.
bool GxAnimationController::set_finished(bool value) {
  // False has no effect: a finished animation is started again through play.
  if (value && _curAnim) {
    _curAnim->finished = true;
    const std::int32_t n = _curAnim->get_numFrames();
    // An empty list has no last position, and n - 1 would index outside it.
    if (n > 0) {
      _curAnim->curFrame = n - 1;
      set_frameIndex((*_curAnim->_frames)[static_cast<std::size_t>(n - 1)]);
    }
  }
  return value;
}

std::int32_t GxAnimationController::get_frames() const {
  // Without a sprite the count is 0, which makes add and append drop every number from 0 up.
  return sprite() ? sprite()->frames : 0;
}

void GxAnimationController::registerClass() {
  // The class-wide state this class keeps, put back at start-up and game reset.
  system::EngineStart::addModuleReset([] {
    prefixLength = 0;
    postfixLength = 0;
  });
  ClassBuilder<GxAnimationController>("gx.animation.GxAnimationController")
      .accessor("curAnim", &GxAnimationController::get_curAnim, &GxAnimationController::set_curAnim)
      .property("frameIndex", &GxAnimationController::frameIndex,
                &GxAnimationController::set_frameIndex)
      .accessor("frameName", &GxAnimationController::get_frameName,
                &GxAnimationController::set_frameName)
      .accessor("name", &GxAnimationController::get_name, &GxAnimationController::set_name)
      .accessor("paused", &GxAnimationController::get_paused, &GxAnimationController::set_paused)
      .accessor("finished", &GxAnimationController::get_finished,
                &GxAnimationController::set_finished)
      .accessor("frames", &GxAnimationController::get_frames, nullptr)
      .method("add", &GxAnimationController::add, {30, true})
      .method("addByPrefix", &GxAnimationController::addByPrefix, {30, true})
      .method("play", &GxAnimationController::play, {false, 0})
      .method("pause", &GxAnimationController::pause)
      .method("resume", &GxAnimationController::resume)
      .method("randomFrame", &GxAnimationController::randomFrame)
      .method("getByName", &GxAnimationController::getByName)
      .method("get", &GxAnimationController::get)
      .method("destroy", &GxAnimationController::destroy);
}

}  // namespace gx::animation
