#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>
#include <vector>

#include "gx/animation/GxAnimation.h"
#include "gx/animation/GxPrerotatedAnimation.h"
#include "gx/interfaces/IGxDestroyable.h"
#include "gx/system/layer/frames/GxFrame.h"

namespace gx {
class GxSprite;
}

namespace gx::animation {

// The named animations of one sprite. At most one plays at a time; it is
// advanced once per sprite update and writes the frame it picks into the
// sprite. Names are identifiers; an empty name stands for none. Operations
// by frame name work only on graphics that carry an atlas description.
class GxAnimationController : public Object, public interfaces::IGxDestroyable {
  GX_CLASS(GxAnimationController, Object)
 public:
  // (animation name, its current position or the frame number, previous
  // frame number)
  using Callback = std::function<void(const std::string&, std::int32_t, std::int32_t)>;
  using Frames = std::vector<std::int32_t>;

  // The sprite owns the controller; the controller keeps a weak handle to
  // it, so a controller kept after its sprite is freed finds no sprite.
  void construct(GxSprite* sprite = nullptr);

  // Inline: every sprite's update runs it.
  void update() {
    if (_curAnim)
      _curAnim->update();
    else
      updatePrerotated();
  }
  void destroy() override;
  void clearAnimations();
  void clearPrerotated();
  void destroyAnimations();
  GxAnimationController* copyFrom(GxAnimationController* controller);
  void createPrerotated(GxAnimationController* controller = nullptr);

  // Frame numbers not below the sprite's frame count are dropped; an empty
  // list adds nothing.
  void add(const std::string& name, Frames frames, std::int32_t frameRate = 30, bool looped = true);
  void addByNames(const std::string& name, const std::vector<std::string>& frameNames,
                  std::int32_t frameRate = 30, bool looped = true);
  void addByStringIndices(const std::string& name, const std::string& prefix,
                          const std::vector<std::string>& indices, const std::string& postfix,
                          std::int32_t frameRate = 30, bool looped = true);
  void addByIndices(const std::string& name, const std::string& prefix, const Frames& indices,
                    const std::string& postfix, std::int32_t frameRate = 30, bool looped = true);
  // Frames whose names start with prefix, in the order of the number that
  // follows the prefix.
  void addByPrefix(const std::string& name, const std::string& prefix, std::int32_t frameRate = 30,
                   bool looped = true);
  void append(const std::string& animName, const Frames& frames);
  void appendByNames(const std::string& animName, const std::vector<std::string>& frameNames);
  void appendByStringIndices(const std::string& animName, const std::string& prefix,
                             const std::vector<std::string>& indices, const std::string& postfix);
  void appendByIndices(const std::string& animName, const std::string& prefix,
                       const Frames& indices, const std::string& postfix);
  void appendByPrefix(const std::string& animName, const std::string& prefix);

  void byNamesHelper(Frames& addition, const std::vector<std::string>& frameNames);
  void byStringIndicesHelper(Frames& addition, const std::string& prefix,
                             const std::vector<std::string>& indices, const std::string& postfix);
  void byIndicesHelper(Frames& addition, const std::string& prefix, const Frames& indices,
                       const std::string& postfix);
  void byPrefixHelper(Frames& addition,
                      std::vector<Ref<system::layer::frames::GxFrame>>& animFrames,
                      const std::string& prefix);
  void findByPrefix(std::vector<Ref<system::layer::frames::GxFrame>>& animFrames,
                    const std::string& prefix);
  // -1 when no frame matches.
  std::int32_t findSpriteFrame(const std::string& prefix, std::int32_t index,
                               const std::string& postfix);
  static std::int32_t frameSortFunction(system::layer::frames::GxFrame* frame1,
                                        system::layer::frames::GxFrame* frame2);

  // An empty name stops the current animation; an unknown one changes
  // nothing.
  void play(const std::string& animName, bool force = false, std::int32_t frame = 0);
  void pause();
  void resume();
  void randomFrame();
  GxAnimation* getByName(const std::string& name) const;
  GxAnimation* get(const std::string& name) const { return getByName(name); }
  std::int32_t getFrameIndex(system::layer::frames::GxFrame* frame) const;
  void fireCallback();

  // The current animation while it runs (has a delay, and loops or is not
  // finished); null otherwise.
  GxAnimation* get_curAnim() const;
  GxAnimation* set_curAnim(GxAnimation* anim);
  // Reduced modulo the sprite's frame count; shows that frame.
  std::int32_t set_frameIndex(std::int32_t frame);
  std::string get_frameName() const;
  std::string set_frameName(const std::string& value);
  std::string get_name() const;
  std::string set_name(const std::string& value);
  bool get_paused() const;
  bool set_paused(bool value);
  bool get_finished() const;
  bool set_finished(bool value);
  std::int32_t get_frames() const;

  static void registerClass();

  // Scratch lengths cut off frame names while sorting by number.
  static inline std::int32_t prefixLength = 0;
  static inline std::int32_t postfixLength = 0;

  // What every update reads comes first, so it shares a cache line.
  std::int32_t frameIndex = -1;
  Ref<GxAnimation> _curAnim;
  Ref<GxPrerotatedAnimation> _prerotated;
  Weak<GxSprite> _sprite;
  Callback callback;
  std::unordered_map<std::string, Ref<GxAnimation>> _animations;

 private:
  GxSprite* sprite() const { return _sprite.get(); }
  // Without a running animation, a baked sheet follows the sprite's angle.
  void updatePrerotated();
  bool hasAtlas() const;
  void store(const std::string& name, Frames frames, std::int32_t frameRate, bool looped);
  void appendTo(const std::string& animName, const Frames& frames);
};

}  // namespace gx::animation
