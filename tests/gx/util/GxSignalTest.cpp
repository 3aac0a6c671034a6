/*
 * Checks how signals register, call and drop their listeners. Most tests add listeners that append
 * a letter to a Log, so that one string shows which ran and in what order; Counter does the same
 * for bound methods. The cases cover duplicate and one-time registration, changes made while a
 * dispatch is walking the handlers, errors, listener identity, typed arguments and calls by method
 * name. Several rest on identity: a listener can be found or removed only through a delegate that
 * compares equal to the one added.
 */
#include "gx/util/GxSignal.h"
#include "runtime/Class.h"
#include "runtime/Delegate.h"
#include "runtime/Dynamic.h"
#include "runtime/Error.h"
#include "runtime/Function.h"
#include "runtime/Make.h"
#include "runtime/Num.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"
#include "runtime/Registry.h"

#include <gtest/gtest.h>

#include <string>
#include <type_traits>

namespace {

using gx::Delegate;
using gx::make;
using gx::Ref;
using gx::util::GxSignal0;
using gx::util::GxSignal2;

constexpr const char* kOnceError =
    "You cannot addOnce() then add() the same listener without removing the relationship first.";

// Listeners that write a letter into a shared log.
struct Log {
  std::string text;
  // The callable keeps a pointer to this Log, so the Log must outlive every signal that may still
  // call it. Each call builds a new listener, even for the same letter, so a test that needs has
  // or remove later keeps the result in a variable.
  Delegate<void()> letter(char c) {
    return Delegate<void()>([this, c] { text += c; });
  }
};

class Counter : public gx::Object {
 public:
  void hit() { ++hits; }
  int hits = 0;
};

TEST(GxSignalTest, RegistrationRules) {
  auto s = make<GxSignal0>();
  Log log;
  auto a = log.letter('a');
  s->add(a);
  // Adding the same listener again changes nothing: there is one handler, and a dispatch logs a
  // single a.
  s->add(a);
  EXPECT_EQ(s->handlers().size(), 1u);
  s->dispatch();
  EXPECT_EQ(log.text, "a");

  // Mixing once-ness is refused whichever came first, and leaves the signal as it was.
  try {
    s->addOnce(a);
    FAIL() << "addOnce after add must throw";
  } catch (const gx::Error& e) {
    EXPECT_STREQ(e.what(), kOnceError);
    // Pins the length of the constant itself, which the comparison with what() cannot do.
    EXPECT_EQ(std::string(kOnceError).size(), 90u);
  }
  auto b = log.letter('b');
  s->addOnce(b);
  s->addOnce(b);
  EXPECT_EQ(s->handlers().size(), 2u);
  EXPECT_THROW(s->add(b), gx::Error);
  // Handlers stand in order of registration. The first flag is still false, so the refused
  // addOnce(a) did not turn the existing handler into a one-time one.
  EXPECT_FALSE(s->handlers()[0]->dispatchOnce);
  EXPECT_TRUE(s->handlers()[1]->dispatchOnce);

  // Null and unknown listeners are ignored.
  s->add(nullptr);
  s->remove(nullptr);
  // This z listener was never added, so remove finds no match and the count stays at 2.
  s->remove(log.letter('z'));
  EXPECT_FALSE(s->has(nullptr));
  EXPECT_EQ(s->handlers().size(), 2u);
}

TEST(GxSignalTest, OnceHandlersRunForOneDispatch) {
  auto s = make<GxSignal0>();
  Log log;
  auto a = log.letter('a');
  s->addOnce(a);
  s->addOnce(log.letter('b'));
  s->add(log.letter('c'));
  EXPECT_TRUE(s->has(a));
  s->dispatch();
  // a and b leave the list in this dispatch, yet c is not skipped. The second dispatch then adds
  // only one more c.
  EXPECT_EQ(log.text, "abc");
  EXPECT_FALSE(s->has(a));
  s->dispatch();
  EXPECT_EQ(log.text, "abcc");
}

TEST(GxSignalTest, ChangesDuringDispatch) {
  Log log;
  {
    // A listener added during a dispatch runs at its end.
    auto s = make<GxSignal0>();
    auto late = log.letter('L');
    s->add(Delegate<void()>([&] { s->add(late); }));
    s->add(log.letter('b'));
    s->dispatch();
    EXPECT_EQ(log.text, "bL");
  }
  {
    // removeAll from a listener ends the walk and empties the signal.
    log.text.clear();
    auto s = make<GxSignal0>();
    s->add(log.letter('a'));
    s->add(Delegate<void()>([&] { s->removeAll(); }));
    s->add(log.letter('c'));
    s->dispatch();
    // The second dispatch shows that the signal is really empty: a would otherwise be logged
    // twice.
    s->dispatch();
    EXPECT_EQ(log.text, "a");
  }
  {
    // A once-handler removed inside its own call: its callable runs to the end,
    // it is not removed a second time, and the handler that moved into its
    // place is still called.
    log.text.clear();
    auto s = make<GxSignal0>();
    // Declared before it is assigned because the lambda captures it by reference and names it in
    // its own body.
    Delegate<void()> self;
    // keep is owned by the callable, so reading it after remove(self) works only while the
    // callable is still alive. Its first letter is the x in the log.
    self = Delegate<void()>([&, keep = std::string(64, 'x')] {
      s->remove(self);
      log.text += keep.substr(0, 1);
    });
    s->addOnce(self);
    s->add(log.letter('b'));
    s->add(log.letter('c'));
    s->dispatch();
    EXPECT_EQ(log.text, "xbc");
    EXPECT_EQ(s->handlers().size(), 2u);
  }
}

TEST(GxSignalTest, DispatchSurvivesTheLastReferenceGoing) {
  Log log;
  // This is the only reference to the signal, and the listener captures it by reference. Clearing
  // it in the middle of the walk means dispatch itself has to keep the signal alive until it
  // returns. The b listener does not run because destroy has already dropped the handlers.
  Ref<GxSignal0> s = make<GxSignal0>();
  s->add(Delegate<void()>([&] {
    s->destroy();
    s = nullptr;
  }));
  s->add(log.letter('b'));
  s->dispatch();
  EXPECT_EQ(s, nullptr);
  EXPECT_EQ(log.text, "");
}

TEST(GxSignalTest, ErrorFromListenerLeavesDispatch) {
  auto s = make<GxSignal0>();
  Log log;
  Delegate<void()> boom([] { throw gx::Error("boom"); });
  s->addOnce(boom);
  s->add(log.letter('b'));
  // The error passes straight through dispatch, so b is not reached. The one-time handler that
  // threw is still registered afterwards.
  EXPECT_THROW(s->dispatch(), gx::Error);
  EXPECT_EQ(log.text, "");
  EXPECT_TRUE(s->has(boom));
}

TEST(GxSignalTest, BoundMethodIdentity) {
  auto s = make<GxSignal0>();
  auto a = make<Counter>();
  auto b = make<Counter>();
  // Two delegates bound separately to the same object and method compare equal, while another
  // object makes a different listener. Three adds therefore give two handlers, and a freshly bound
  // delegate is enough to remove one later.
  s->add(Delegate<void()>::bind(a.get(), &Counter::hit));
  s->add(Delegate<void()>::bind(a.get(), &Counter::hit));
  s->add(Delegate<void()>::bind(b.get(), &Counter::hit));
  EXPECT_EQ(s->handlers().size(), 2u);
  s->dispatch();
  EXPECT_EQ(a->hits, 1);
  EXPECT_EQ(b->hits, 1);
  s->remove(Delegate<void()>::bind(a.get(), &Counter::hit));
  EXPECT_FALSE(s->has(Delegate<void()>::bind(a.get(), &Counter::hit)));
  EXPECT_TRUE(s->has(Delegate<void()>::bind(b.get(), &Counter::hit)));
}

// A plain lambda never turns into a listener by itself: each conversion would
// be a new identity, so add(f) twice would give two handlers and remove(f)
// would miss. Wrapped once, it is one listener however it is passed on.
TEST(GxSignalTest, WrappedLambdaIsOneListener) {
  auto lambda = [] {};
  static_assert(!std::is_convertible_v<decltype(lambda), Delegate<void()>>);
  auto s = make<GxSignal0>();
  int hits = 0;
  auto f = gx::delegate([&hits] { ++hits; });
  s->add(f);
  s->add(f);
  EXPECT_EQ(s->handlers().size(), 1u);
  s->dispatch();
  EXPECT_EQ(hits, 1);
  auto copy = f;
  EXPECT_TRUE(s->has(copy));
  s->remove(f);
  EXPECT_FALSE(s->has(f));
  EXPECT_TRUE(s->handlers().empty());
  s->dispatch();
  EXPECT_EQ(hits, 1);
}

TEST(GxSignalTest, TypedArgumentsAndFacade) {
  auto resized = make<GxSignal2<std::int32_t, std::int32_t>>();
  std::int32_t w = 0, h = 0;
  // Two different numbers are sent so that swapped arguments would show.
  resized->add(Delegate<void(std::int32_t, std::int32_t)>([&](std::int32_t x, std::int32_t y) {
    w = x;
    h = y;
  }));
  resized->dispatch2(640, 360);
  EXPECT_EQ(w, 640);
  EXPECT_EQ(h, 360);

  // Checked at compile time: the function signature picks the signal class by its number of
  // arguments.
  static_assert(std::is_same_v<gx::util::GxTypedSignal<void(std::string)>::Signal,
                               gx::util::GxSignal1<std::string>>);
  static_assert(std::is_same_v<gx::util::GxSignal::Signal, GxSignal0>);
  // The facade is held by value and called with a dot, without make or a Ref.
  gx::util::GxTypedSignal<void(std::string)> named;
  std::string got;
  Delegate<void(std::string)> take([&](std::string v) { got += v; });
  // Registered for one dispatch, so "one" arrives, "two" does not, and has is false afterwards.
  named.addOnce(take);
  named.dispatch("one");
  named.dispatch("two");
  EXPECT_EQ(got, "one");
  EXPECT_FALSE(named.has(take));
}

TEST(GxSignalTest, ReachableByName) {
  // The signal is created from its registered name and used only through callMethod, so its
  // arguments travel as dynamic values. Each argument list is a pointer and a count.
  gx::Dynamic s = gx::Registry::instance().create("gx.util._GxSignal.GxSignal1");
  std::int32_t sum = 0;
  auto listener = gx::makeFunction(
      [&](gx::Args a) {
        sum += a[0].toInt();
        return gx::Dynamic();
      },
      1);
  gx::Dynamic fn(listener);
  gx::callMethod(s, "add", {&fn, 1});
  // Passing the same function value twice still gives one handler, so the sum is 5 and not 10.
  gx::callMethod(s, "add", {&fn, 1});
  gx::Dynamic five = 5;
  gx::callMethod(s, "dispatch1", {&five, 1});
  EXPECT_EQ(sum, 5);
  EXPECT_TRUE(gx::callMethod(s, "has", {&fn, 1}).toBool());
  EXPECT_TRUE(gx::classOf<gx::interfaces::IGxSignal<>>()->isInstance(s.asObject()));
  gx::callMethod(s, "destroy");
  EXPECT_FALSE(gx::callMethod(s, "has", {&fn, 1}).toBool());
}

}  // namespace
