/*
 * Pins down when counted objects are freed and what counts as the same object or callable. Test
 * objects add one to a caller's counter in their destructor, so each test can tell a call to
 * destroy() from the actual freeing of memory. Strong refs share one count kept with the object,
 * weak handles only observe it, and delegates keep their bound object alive while comparing by
 * identity.
 */
#include <gtest/gtest.h>

#include "runtime/Delegate.h"
#include "runtime/Dynamic.h"
#include "runtime/Function.h"
#include "runtime/Make.h"
#include "runtime/Num.h"
#include "runtime/Object.h"
#include "runtime/Ref.h"
#include "runtime/Weak.h"

namespace {

// A node that can hold another, so that two nodes can form a cycle, and whose
// destroy() releases what it holds, as every engine destroy does.
class Node : public gx::Object {
 public:
  // The counter is borrowed and must outlive the node; with null, the freeing goes unrecorded.
  explicit Node(int* freed = nullptr) : freed_(freed) {}
  ~Node() override {
    if (freed_) ++*freed_;
  }
  // Drops the held ref but leaves this node's own memory and value alone, so other holders can
  // still read it.
  void destroy() {
    other = nullptr;
    destroyed = true;
  }
  gx::Ref<Node> other;
  bool destroyed = false;
  int value = 42;

 private:
  int* freed_;
};

TEST(LifetimeTest, DestroyedButHeldObjectStaysReadableUntilTheLastRefGoes) {
  int freed = 0;
  gx::Ref<Node> a = gx::make<Node>(&freed);
  gx::Ref<Node> keeper = a;
  a->destroy();
  // Two refs existed, so dropping this one leaves keeper as the sole owner and nothing is freed
  // yet.
  a = nullptr;
  EXPECT_EQ(freed, 0);
  EXPECT_TRUE(keeper->destroyed);
  EXPECT_EQ(keeper->value, 42);
  EXPECT_EQ(keeper->refCount(), 1u);
  keeper = nullptr;
  EXPECT_EQ(freed, 1);
}

TEST(LifetimeTest, WeakHandlesReadNullOnceTheObjectIsFreed) {
  int freed = 0;
  gx::Ref<Node> a = gx::make<Node>(&freed);
  gx::Weak<Node> w(a.get());
  gx::Weak<Node> copy = w;
  EXPECT_EQ(w.get(), a.get());
  EXPECT_EQ(w.lock(), a);
  // Two weak handles exist at this point, yet the count is still the single strong ref.
  EXPECT_EQ(a->refCount(), 1u) << "weak handles do not own";
  a = nullptr;
  EXPECT_EQ(freed, 1);
  EXPECT_EQ(w.get(), nullptr);
  EXPECT_FALSE(copy);
  // Copying and clearing handles must also work after the object is gone, when both sides already
  // read null.
  copy = w;
  w = nullptr;
  EXPECT_EQ(copy.lock(), nullptr);

  // Handles that go first leave the object as it was.
  gx::Ref<Node> b = gx::make<Node>(&freed);
  { gx::Weak<Node> brief(b.get()); }
  EXPECT_EQ(b->value, 42);
}

// Input buttons have their own release(); the count must not call it.
class Button : public Node {
 public:
  using Node::Node;
  // Only records the call. If the ref count used this name on the derived type, the object would
  // never be freed and released would rise by itself.
  void release() { ++released; }
  void retain() {}
  int released = 0;
};

TEST(LifetimeTest, AClassWithItsOwnReleaseIsStillCountedAndFreed) {
  int freed = 0;
  {
    gx::Ref<Button> b = gx::make<Button>(&freed);
    gx::Ref<Button> copy = b;
    EXPECT_EQ(b->refCount(), 2u);
    // Calls the button's own method, so the two refs are untouched and the object is freed only
    // when both leave the scope.
    b->release();
    EXPECT_EQ(b->released, 1);
  }
  EXPECT_EQ(freed, 1);
}

TEST(LifetimeTest, DestroyBreaksACycleSoBothAreFreed) {
  int freed = 0;
  {
    auto a = gx::make<Node>(&freed);
    auto b = gx::make<Node>(&freed);
    a->other = b;
    b->other = a;
    // Each node has two refs here: its local and the other's field. destroy() clears a's field,
    // leaving b with one. At the end of the scope b's local goes first, freeing b and its ref to
    // a; then a's local frees a. Without this call both counts would stop at one.
    a->destroy();
  }
  EXPECT_EQ(freed, 2);
}

TEST(LifetimeTest, RefsConvertShareAndCompareByIdentity) {
  int freed = 0;
  gx::Ref<Node> n = gx::make<Node>(&freed);
  gx::Ref<gx::Object> base = n;
  EXPECT_EQ(n->refCount(), 2u);
  EXPECT_TRUE(base == n);
  EXPECT_EQ(gx::cast<Node>(base).get(), n.get());
  gx::Ref<gx::Object> moved = std::move(base);
  // A move hands over the existing ref, so the source becomes null and the count stays at 2.
  EXPECT_EQ(base, nullptr);
  EXPECT_EQ(n->refCount(), 2u);
  // A Ref made again from a borrowed pointer shares the same count.
  Node* raw = n.get();
  gx::Ref<Node> again(raw);
  EXPECT_EQ(n->refCount(), 3u);
  moved = nullptr;
  n = nullptr;
  again = nullptr;
  EXPECT_EQ(freed, 1);
}

class Listener : public gx::Object {
 public:
  int hits = 0;
  void onHit(int n) { hits += n; }
  void other(int) {}
};

void freeHandler(int) {}

TEST(LifetimeTest, DelegatesCompareByBoundObjectAndMethod) {
  auto a = gx::make<Listener>();
  auto b = gx::make<Listener>();
  using D = gx::Delegate<void(int)>;
  D d1 = D::bind(a.get(), &Listener::onHit);
  D d2 = D::bind(a.get(), &Listener::onHit);
  EXPECT_TRUE(d1 == d2);
  EXPECT_FALSE(d1 == D::bind(b.get(), &Listener::onHit));
  EXPECT_FALSE(d1 == D::bind(a.get(), &Listener::other));
  EXPECT_TRUE(D(&freeHandler) == D(&freeHandler));
  D lambda([](int) {});
  D copy = lambda;
  // A copied lambda delegate keeps the identity of its source, while a second lambda with the same
  // text is a different callable.
  EXPECT_TRUE(lambda == copy);
  EXPECT_FALSE(lambda == D([](int) {}));
  d1(3);
  EXPECT_EQ(a->hits, 3);
  // The bound object stays alive as long as the delegate.
  Listener* raw = a.get();
  a = nullptr;
  d2(1);
  // Both delegates reach the same listener, so the hits add up: 3 from d1 and 1 from d2.
  EXPECT_EQ(raw->hits, 4);
}

TEST(LifetimeTest, FunctionValuesBecomeDelegatesWithTheirIdentity) {
  int sum = 0;
  // The lambda holds sum by reference, so sum must outlive every call made through the delegates
  // and values below.
  auto f = gx::makeFunction(
      [&sum](gx::Args a) {
        sum += a[0].toInt();
        return gx::Dynamic();
      },
      1);
  using D = gx::Delegate<void(int)>;
  D d1 = gx::Dynamic(f).to<D>();
  D d2 = gx::Dynamic(f).to<D>();
  EXPECT_TRUE(d1 == d2);
  d1(5);
  EXPECT_EQ(sum, 5);
  // The trip back from delegate to dynamic value must still reach the same lambda: 5 from the
  // first call plus 2 gives 7.
  gx::Dynamic back = gx::Convert<D>::to(d1);
  std::vector<gx::Dynamic> args{2};
  back.call(args);
  EXPECT_EQ(sum, 7);
}

}  // namespace
