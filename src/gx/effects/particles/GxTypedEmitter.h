/*
 * Launches recycled particles and decides when to stop. start() arms the emitter with on,
 * _explode, _quantity and a zeroed _timer; update() then fires one burst or streams by elapsed
 * time, and hands over to _waitForKill, which counts in the same _timer until kill().
 * emitParticle() recycles a member, resets it and fills it with values drawn from the Bounds;
 * GxParticle::update() later plays the start and range values back over the particle's life. A
 * burst launches at most the group's length, so members must be added first. The ranges exist only
 * between construct() and destroy().
 */
#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <string>

#include "gx/GxGTime.h"
#include "gx/GxObject.h"
#include "gx/GxSprite.h"
#include "gx/effects/particles/Bounds.h"
#include "gx/effects/particles/GxParticle.h"
#include "gx/effects/particles/ParticleFields.h"
#include "gx/group/GxTypedGroup.h"
#include "gx/interfaces/IGxParticle.h"
#include "gx/util/GxDestroyUtil.h"
#include "gx/util/GxPoint.h"
#include "gx/util/GxRandom.h"
#include "runtime/Class.h"
#include "runtime/ClassBuilderFwd.h"
#include "runtime/Dynamic.h"
#include "runtime/Make.h"
#include "runtime/Num.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"

namespace gx::effects::particles {

// A group of particles launched from a rectangular spawn area, all at once
// (a burst) or as a stream, each with position, speed, spin, life, alpha,
// scale and colour drawn from min/max ranges with the shared generator. The
// members come from the owner (add, makeParticles) and are recycled, never
// made per launch. After emitting, the emitter waits life.max seconds and
// then kills itself and its particles (never when life.max <= 0).
template <class T>
class GxTypedEmitter : public group::GxTypedGroup<T> {
  GX_CLASS(GxTypedEmitter, group::GxTypedGroup<T>)
  static_assert(std::is_base_of_v<GxSprite, T>, "particles are sprites");
  using Group = group::GxTypedGroup<T>;

 public:
  // More launches than this in one update are dropped with their time: a
  // frequency far below the step length would otherwise stall the frame.
  static constexpr std::int32_t MAX_STREAM_PER_UPDATE = 4096;

  // x and y place the spawn area's corner; size is the group's maximum
  // (0: none).
  void construct(double x = 0, double y = 0, std::int32_t size = 0) {
    _timer = 0;
    bounce = 0;
    _waitForKill = false;
    _counter = 0;
    _explode = true;
    _quantity = 0;
    frequency = 0.1;
    on = false;
    Group::construct(size);
    // For the two position ranges min is the corner and max the extent, not an upper bound. The
    // 0.0 is passed outright, because an omitted max would take the min and make the area x wide.
    xPosition = make<Bounds>(x, 0.0);
    yPosition = make<Bounds>(y, 0.0);
    xVelocity = make<Bounds>(-100.0, 100.0);
    yVelocity = make<Bounds>(-100.0, 100.0);
    rotation = make<Bounds>(-360.0, 360.0);
    for (Ref<Bounds>* b : {&startScale, &endScale, &startAlpha, &endAlpha, &startRed, &startGreen,
                           &startBlue, &endRed, &endGreen, &endBlue})
      *b = make<Bounds>(1.0, 1.0);
    acceleration = util::GxPoint::get(0, 0);
    _particleClass = T::staticClass();
    particleDrag = util::GxPoint::get(0, 0);
    life = make<Bounds>(3.0, 3.0);
    this->set_exists(false);
    _point = util::GxPoint::get(0, 0);
  }

  // Revives the emitter (not its members) and starts emitting; the quantity
  // adds to what earlier starts left.
  virtual void start(bool explode = true, double lifespan = 0, double frequency = 0.1,
                     std::int32_t quantity = 0, double lifespanRange = 0) {
    this->revive();
    this->set_visible(true);
    on = true;
    _explode = explode;
    // The sign of the range is ignored: lifespan 2 with range -1 gives 2 to 3. The defaults give 0
    // to 0, which turns off ageing and the emitter's own kill.
    if (life) life->set(lifespan, lifespan + std::fabs(lifespanRange));
    this->frequency = frequency;
    // _counter restarts while _quantity adds up: 4 launches into a stream of 10, a start with 5
    // more leads to 15 further launches.
    _quantity += quantity;
    _counter = 0;
    _timer = 0;
    _waitForKill = false;
  }

  void update() override {
    if (!life) return;  // destroyed
    if (on) {
      if (_explode) {
        on = false;
        _waitForKill = true;
        std::int32_t n = _quantity;
        // In a group of 50, a quantity of 0 and one of 80 both launch 50.
        if (n <= 0 || n > this->length) n = this->length;
        for (std::int32_t i = 0; i < n; ++i) emitParticle();
        _quantity = 0;
      } else if (frequency <= 0) {
        // Without an interval it launches one particle per update, whatever the elapsed time; the
        // timed loop below relies on a frequency above 0.
        emitParticle();
        countStreamed();
      } else {
        // At frequency 0.1 an elapsed time of 0.25 launches two particles and leaves about 0.05
        // for the next update.
        _timer += GxG::elapsed;
        std::int32_t launched = 0;
        // The stream stops as soon as its quantity is reached, even when
        // more launches were due in this update.
        while (on && _timer > frequency) {
          _timer -= frequency;
          emitParticle();
          countStreamed();
          if (++launched >= MAX_STREAM_PER_UPDATE) {
            // Keeps only the part of an interval, so the dropped launches do not come due in the
            // next update.
            _timer = std::fmod(_timer, frequency);
            break;
          }
        }
      }
    } else if (_waitForKill) {
      // _timer now measures the wait. After a burst it starts at 0, after a timed stream at
      // whatever the stream left in it.
      _timer += GxG::elapsed;
      if (life->max > 0 && _timer > life->max) {
        kill();
        return;
      }
    }
    Group::update();
  }

  void emitParticle() {
    if (!xPosition) return;
    Ref<T> p = this->recycle(_particleClass);
    if (!p) return;
    p->elasticity = bounce;
    // Centres the particle on the drawn point by taking off half its size: corner 100, extent 20,
    // width 9 and a draw of 0.5 give 100 - 4 + 10 = 106.
    const double x = xPosition->min - (toInt(p->get_width()) >> 1) + random() * xPosition->max;
    const double y = yPosition->min - (toInt(p->get_height()) >> 1) + random() * yPosition->max;
    // Must come before the values below, since GxParticle::reset() sets alpha, scale and colour
    // back to their defaults.
    p->reset(x, y);
    p->set_visible(true);
    // T is only known to be a GxSprite, so the particle fields are written through _fields instead
    // of as members of p.
    Object& o = *p;
    using F = ParticleFields;
    // One draw fills both fields, so the life ratio starts at 0. The draws share one generator;
    // reordering them changes the values that follow.
    const double lifeDrawn = draw(*life);
    _fields.set(o, F::MAX_LIFESPAN, lifeDrawn);
    _fields.set(o, F::LIFESPAN, lifeDrawn);
    const double sa = _fields.set(o, F::START_ALPHA, draw(*startAlpha)).toFloat();
    p->set_alpha(sa);
    const double ea = draw(*endAlpha);
    // The range is the whole change over the life: start 1 and end 0 store -1, and half-way
    // through alpha is 0.5. Equal ends switch fading off, which also clears the flag of an earlier
    // life.
    _fields.set(o, F::USE_FADING, ea != sa);
    _fields.set(o, F::RANGE_ALPHA, ea != sa ? ea - sa : 0.0);
    double sr = _fields.set(o, F::START_RED, startRed->min).toFloat();
    double sg = _fields.set(o, F::START_GREEN, startGreen->min).toFloat();
    double sb = _fields.set(o, F::START_BLUE, startBlue->min).toFloat();
    if (startRed->min != startRed->max)
      sr = _fields.set(o, F::START_RED, draw(*startRed)).toFloat();
    if (startGreen->min != startGreen->max)
      sg = _fields.set(o, F::START_GREEN, draw(*startGreen)).toFloat();
    if (startBlue->min != startBlue->max)
      sb = _fields.set(o, F::START_BLUE, draw(*startBlue)).toFloat();
    const double er = draw(*endRed), eg = draw(*endGreen), eb = draw(*endBlue);
    _fields.set(o, F::RANGE_RED, er - sr);
    _fields.set(o, F::RANGE_GREEN, eg - sg);
    _fields.set(o, F::RANGE_BLUE, eb - sb);
    // Clears the flag from an earlier launch; it is set again only if some channel changes over
    // the life.
    _fields.set(o, F::USE_COLORING, false);
    if (_fields.get(o, F::RANGE_RED) != 0 || _fields.get(o, F::RANGE_GREEN) != 0 ||
        _fields.get(o, F::RANGE_BLUE) != 0)
      _fields.set(o, F::USE_COLORING, true);
    _fields.set(o, F::START_SCALE, draw(*startScale));
    const double ss = _fields.get(o, F::START_SCALE);
    p->scale->set_y(ss);
    p->scale->set_x(ss);
    // The end scale is drawn as a whole-number offset from its minimum.
    double es = endScale->min;
    // Bounds of 1 and 3 give an end scale of 1, 2 or 3.
    if (endScale->min != endScale->max)
      es = endScale->min + util::GxRandom::intRanged(0, toInt(endScale->max - endScale->min));
    _fields.set(o, F::USE_SCALING, es != ss);
    _fields.set(o, F::RANGE_SCALE, es != ss ? es - ss : 0.0);
    p->set_blend(blend);
    p->velocity->set_x(draw(*xVelocity));
    p->velocity->set_y(draw(*yVelocity));
    // Copies the numbers, so a later change to the emitter's gravity reaches only later launches.
    p->acceleration->set(acceleration->x, acceleration->y);
    p->angularVelocity = draw(*rotation);
    if (p->angularVelocity != 0) p->set_angle(random() * 360 - 180);
    p->drag->set(particleDrag->x, particleDrag->y);
    // Runs last, so onEmit() sees the drawn values and can change them. A T without the interface
    // is skipped.
    if (auto* particle = dynamic_cast<interfaces::IGxParticle*>(p.get())) particle->onEmit();
  }

  void kill() override {
    // Clears both phases, so a revived emitter stays idle until start().
    on = false;
    _waitForKill = false;
    Group::kill();
  }

  void destroy() override {
    // Hands the points back and empties the ranges; the null checks in update(), emitParticle(),
    // at() and the accessors rely on this.
    particleDrag = util::GxDestroyUtil::put(particleDrag);
    acceleration = util::GxDestroyUtil::put(acceleration);
    _point = util::GxDestroyUtil::put(_point);
    for (Ref<Bounds>* b : ranges()) *b = nullptr;
    Group::destroy();
  }

  // Centres the spawn area on the object's midpoint.
  void at(GxObject* object) {
    if (!object || !_point) return;
    object->getMidpoint(_point);
    // A midpoint of 100 and an extent of 40 put the corner at 80. The extent must be set before
    // this call for the area to end up centred.
    xPosition->min = _point->x - (toInt(xPosition->max) >> 1);
    yPosition->min = _point->y - (toInt(yPosition->max) >> 1);
  }

  // Fills the group with quantity particles of the particle class showing
  // the graphic (a random frame of it when multiple), hit boxes shrunk by
  // collide (collide <= 0: they collide with nothing).
  GxTypedEmitter* makeParticles(const Dynamic& graphic, std::int32_t quantity = 50,
                                std::int32_t bakedRotationAngles = 16, bool multiple = false,
                                double collide = 0.8) {
    this->set_maxSize(quantity);
    std::int32_t totalFrames = 1;
    if (multiple) {
      auto sheet = make<GxSprite>();
      sheet->loadGraphic(graphic, true);
      totalFrames = sheet->frames;
      sheet->destroy();
    }
    for (std::int32_t i = 0; i < quantity; ++i) {
      Ref<T> p = cast<T>(_particleClass ? _particleClass->create({}) : Ref<Object>());
      // A class that yields no T is skipped, so the group can end up with fewer than quantity
      // members.
      if (!p) continue;
      if (multiple) {
        const std::int32_t frame = util::GxRandom::intRanged(0, totalFrames - 1);
        p->loadGraphic(graphic, true);
        p->animation->set_frameIndex(frame);
      } else {
        p->loadGraphic(graphic);
      }
      if (collide > 0) {
        // A 10 pixel wide particle at 0.8 gets an 8 pixel box, which centerOffsets() then centres
        // on the graphic.
        p->set_width(p->get_width() * collide);
        p->set_height(p->get_height() * collide);
        p->centerOffsets();
      } else {
        p->allowCollisions = 0;
      }
      p->set_exists(false);
      this->add(p);
    }
    return this;
  }

  void setSize(std::int32_t width, std::int32_t height) {
    xPosition->max = width;
    yPosition->max = height;
  }
  void setPosition(double x = 0, double y = 0) {
    xPosition->min = x;
    yPosition->min = y;
  }
  // A max below min is raised to it, so setXSpeed(50) means exactly 50 rather than 50 down to 0.
  void setXSpeed(double min = 0, double max = 0) { xVelocity->set(min, std::max(min, max)); }
  void setYSpeed(double min = 0, double max = 0) { yVelocity->set(min, std::max(min, max)); }
  void setRotation(double min = 0, double max = 0) { rotation->set(min, std::max(min, max)); }
  void setScale(double startMin = 1, double startMax = 1, double endMin = 1, double endMax = 1) {
    startScale->set(startMin, std::max(startMin, startMax));
    endScale->set(endMin, std::max(endMin, endMax));
  }
  void setAlpha(double startMin = 1, double startMax = 1, double endMin = 1, double endMax = 1) {
    startMin = startMin < 0 ? 0 : startMin;
    endMin = endMin < 0 ? 0 : endMin;
    startAlpha->set(startMin, std::max(startMin, startMax));
    endAlpha->set(endMin, std::max(endMin, endMax));
  }
  void setColor(std::int32_t start = 0xFFFFFF, std::int32_t end = 0xFFFFFF) {
    // Bits above the 24 colour bits are dropped. 0xFF8000 gives red 1, green 128/255 (about 0.5)
    // and blue 0; the one-argument set() makes both bounds equal, so no random draw is taken.
    start &= 0xFFFFFF;
    end &= 0xFFFFFF;
    startRed->set(((start >> 16) & 0xFF) / 255.0);
    startGreen->set(((start >> 8) & 0xFF) / 255.0);
    startBlue->set((start & 0xFF) / 255.0);
    endRed->set(((end >> 16) & 0xFF) / 255.0);
    endGreen->set(((end >> 8) & 0xFF) / 255.0);
    endBlue->set((end & 0xFF) / 255.0);
  }

  const Class* get_particleClass() const { return _particleClass; }
  const Class* set_particleClass(const Class* value) { return _particleClass = value; }
  // Position and size are views of the spawn area's ranges. After destroy() the getters give 0 and
  // the setters return the value without storing it.
  double get_x() const { return xPosition ? xPosition->min : 0; }
  double set_x(double value) { return xPosition ? xPosition->min = value : value; }
  double get_y() const { return yPosition ? yPosition->min : 0; }
  double set_y(double value) { return yPosition ? yPosition->min = value : value; }
  double get_width() const { return xPosition ? xPosition->max : 0; }
  double set_width(double value) { return xPosition ? xPosition->max = value : value; }
  double get_height() const { return yPosition ? yPosition->max : 0; }
  double set_height(double value) { return yPosition ? yPosition->max = value : value; }
  double get_gravity() const { return acceleration ? acceleration->y : 0; }
  double set_gravity(double value) { return acceleration ? acceleration->y = value : value; }
  double get_minRotation() const { return rotation ? rotation->min : 0; }
  double set_minRotation(double value) { return rotation ? rotation->min = value : value; }
  double get_maxRotation() const { return rotation ? rotation->max : 0; }
  double set_maxRotation(double value) { return rotation ? rotation->max = value : value; }
  double get_lifespan() const { return life ? life->min : 0; }
  // The range keeps its span.
  double set_lifespan(double value) {
    if (!life) return value;
    // max goes first, as it needs the old min: a life of 2 to 5 set to 4 becomes 4 to 7.
    life->max = life->max - life->min + value;
    return life->min = value;
  }

  static ClassBuilder<GxTypedEmitter> registerAs(const std::string& name);

  Ref<Bounds> xPosition;
  Ref<Bounds> yPosition;
  Ref<Bounds> xVelocity;
  Ref<Bounds> yVelocity;
  Ref<util::GxPoint> particleDrag;
  Ref<Bounds> rotation;
  Ref<util::GxPoint> acceleration;
  bool on = false;
  // Seconds between streamed launches; 0 or less means one per update.
  double frequency = 0.1;
  // Drawn per particle, and its max is also how long the emitter waits before killing itself.
  Ref<Bounds> life;
  Ref<Bounds> startScale;
  Ref<Bounds> endScale;
  Ref<Bounds> startAlpha;
  Ref<Bounds> endAlpha;
  Ref<Bounds> startRed;
  Ref<Bounds> startGreen;
  Ref<Bounds> startBlue;
  Ref<Bounds> endRed;
  Ref<Bounds> endGreen;
  Ref<Bounds> endBlue;
  std::string blend;
  double bounce = 0;
  const Class* _particleClass = nullptr;
  // Launches asked for. 0 means the whole group for a burst and no end for a stream.
  std::int32_t _quantity = 0;
  bool _explode = true;
  // Seconds towards the next launch while on, then seconds waited for the kill.
  double _timer = 0;
  std::int32_t _counter = 0;
  Ref<util::GxPoint> _point;
  bool _waitForKill = false;

 private:
  static double random() { return util::GxRandom::nextFloat(); }
  // min + r × (max − min), without a draw when the bounds are equal.
  static double draw(const Bounds& b) {
    return b.min == b.max ? b.min : b.min + random() * (b.max - b.min);
  }

  void countStreamed() {
    // A quantity of 0 skips the count and streams until stopped. With 3, the third launch ends the
    // stream and starts the wait.
    if (_quantity > 0 && ++_counter >= _quantity) {
      on = false;
      _waitForKill = true;
      _quantity = 0;
    }
  }

  // destroy() clears the ranges through this list, so a new Bounds field belongs here too, with
  // the array size raised.
  std::array<Ref<Bounds>*, 16> ranges() {
    return {&xPosition,  &yPosition, &xVelocity,  &yVelocity, &rotation, &life,
            &startScale, &endScale,  &startAlpha, &endAlpha,  &startRed, &startGreen,
            &startBlue,  &endRed,    &endGreen,   &endBlue};
  }

  ParticleFields _fields;
};

// The name is a parameter because each particle type makes a separate class to register. The
// builder is returned so a caller can add to it.
template <class T>
ClassBuilder<GxTypedEmitter<T>> GxTypedEmitter<T>::registerAs(const std::string& name) {
  using E = GxTypedEmitter<T>;
  ClassBuilder<E> b(name);
  b.template extends<Group>()
      .template constructor<double, double, std::int32_t>({0.0, 0.0, 0})
      .field("xPosition", &E::xPosition)
      .field("yPosition", &E::yPosition)
      .field("xVelocity", &E::xVelocity)
      .field("yVelocity", &E::yVelocity)
      .field("particleDrag", &E::particleDrag)
      .field("rotation", &E::rotation)
      .field("acceleration", &E::acceleration)
      .field("on", &E::on)
      .field("frequency", &E::frequency)
      .field("life", &E::life)
      .field("startScale", &E::startScale)
      .field("endScale", &E::endScale)
      .field("startAlpha", &E::startAlpha)
      .field("endAlpha", &E::endAlpha)
      .field("startRed", &E::startRed)
      .field("startGreen", &E::startGreen)
      .field("startBlue", &E::startBlue)
      .field("endRed", &E::endRed)
      .field("endGreen", &E::endGreen)
      .field("endBlue", &E::endBlue)
      .field("blend", &E::blend)
      .field("bounce", &E::bounce)
      .field("_quantity", &E::_quantity)
      .field("_explode", &E::_explode)
      .field("_timer", &E::_timer)
      .field("_counter", &E::_counter)
      .field("_waitForKill", &E::_waitForKill)
      .accessor("particleClass", &E::get_particleClass, &E::set_particleClass)
      .accessor("x", &E::get_x, &E::set_x)
      .accessor("y", &E::get_y, &E::set_y)
      .accessor("width", &E::get_width, &E::set_width)
      .accessor("height", &E::get_height, &E::set_height)
      .accessor("gravity", &E::get_gravity, &E::set_gravity)
      .accessor("minRotation", &E::get_minRotation, &E::set_minRotation)
      .accessor("maxRotation", &E::get_maxRotation, &E::set_maxRotation)
      .accessor("lifespan", &E::get_lifespan, &E::set_lifespan)
      .method("start", &E::start, {true, 0.0, 0.1, 0, 0.0})
      .method("emitParticle", &E::emitParticle)
      .method("at", &E::at)
      .method("makeParticles", &E::makeParticles, {50, 16, false, 0.8})
      .method("setSize", &E::setSize)
      .method("setPosition", &E::setPosition, {0.0, 0.0})
      .method("setXSpeed", &E::setXSpeed, {0.0, 0.0})
      .method("setYSpeed", &E::setYSpeed, {0.0, 0.0})
      .method("setRotation", &E::setRotation, {0.0, 0.0})
      .method("setScale", &E::setScale, {1.0, 1.0, 1.0, 1.0})
      .method("setAlpha", &E::setAlpha, {1.0, 1.0, 1.0, 1.0})
      .method("setColor", &E::setColor, {0xFFFFFF, 0xFFFFFF});
  return b;
}

}  // namespace gx::effects::particles
