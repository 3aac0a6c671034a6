/*
 * Exercises access to classes by name: registration, creation, fields, properties, methods,
 * statics and records. A small class family is registered once before the suite's first test, and
 * the tests then reach it through class objects, the registry and dynamic values. Counters in the
 * setters show whether a write passed through a setter or went straight to storage. Static members
 * are shared by the tests, so those that change them restore them before they finish.
 */
#include <gtest/gtest.h>

#include "runtime/Array.h"
#include "runtime/Class.h"
#include "runtime/ClassBuilder.h"
#include "runtime/Dynamic.h"
#include "runtime/Error.h"
#include "runtime/Make.h"
#include "runtime/Num.h"
#include "runtime/Object.h"
#include "runtime/Record.h"
#include "runtime/Ref.h"
#include "runtime/Registry.h"

namespace {

using gx::Dynamic;

// A small hierarchy made for these tests: Shape <- Box <- Crate.
class Shape : public gx::Object {
  GX_CLASS(Shape, gx::Object)
 public:
  // Separate from the C++ constructor, so the object is already complete and set_x dispatches to
  // the most derived override. The flag lets a test tell an instance built this way from an empty
  // one.
  void construct(double x_ = 0, double y_ = 0) {
    set_x(x_);
    y = y_;
    constructed = true;
  }
  virtual double set_x(double v) {
    setterCalls++;
    x = v;
    return x;
  }
  double area() const { return 0; }
  // Moves x through the virtual setter but writes y directly, and returns the new x. From x = 1, y
  // = 2, moveBy(3) gives x = 4, y = 3.
  double moveBy(double dx, double dy = 1) {
    set_x(x + dx);
    y += dy;
    return x;
  }

  static double scaled(double v, double factor = 2) { return v * factor; }

  // Mutable and shared by the whole process, so a test that changes it sets it back to 0.
  static inline int count = 0;
  static inline const std::string KIND = "shape";
  // Holds a strong ref: whatever is stored here stays alive until the field is cleared or
  // replaced.
  static inline gx::Ref<Shape> origin;

  int ID = -1;
  double x = 0;
  double y = 0;
  bool constructed = false;
  int setterCalls = 0;
};

class Box : public Shape {
  GX_CLASS(Box, Shape)
 public:
  // Hides the base version, so it has to call it explicitly for x, y and the flag to be set. The
  // default width is 1 here while the field starts at 0.
  void construct(double x_ = 0, double y_ = 0, double w = 1) {
    Shape::construct(x_, y_);
    width = w;
  }
  // Overridden setter: a write of "x" in property form must reach it.
  double set_x(double v) override {
    // Counts before passing on, so one write raises both this counter and the base's.
    boxSetterCalls++;
    return Shape::set_x(v);
  }
  double get_area() const { return width * width; }
  std::string label = "box";
  double width = 0;
  int boxSetterCalls = 0;
};

class Crate : public Box {
  GX_CLASS(Crate, Box)
 public:
  // Typed as the base class, so a Box or another Crate fits as well as a plain Shape.
  gx::Ref<Shape> content;
};

// Registered only by the test of data-field tables.
class Plank : public Box {
  GX_CLASS(Plank, Box)
};

// Registered nowhere: creation by its name must be refused.
class Stray : public gx::Object {};

// The guard makes repeated calls harmless: when gtest repeats the suite in one process, its setup
// runs again, but the classes are registered once.
void registerTestClasses() {
  static bool done = false;
  if (done) return;
  done = true;
  // A pointer to a function carries no default arguments, so they are repeated here and must match
  // the declarations. They fill parameters from the end: moveBy has one default, for dy, which
  // leaves dx required. The property x gets both its storage and its setter, so field and property
  // writes can take different routes.
  gx::ClassBuilder<Shape>("test.geo.Shape")
      .constructor<double, double>({0.0, 0.0})
      .field("ID", &Shape::ID)
      .property("x", &Shape::x, &Shape::set_x)
      .field("y", &Shape::y)
      .method("area", &Shape::area)
      .method("moveBy", &Shape::moveBy, {1.0})
      .staticField("count", &Shape::count)
      .staticField("KIND", &Shape::KIND)
      .staticField("origin", &Shape::origin)
      .staticMethod("scaled", &Shape::scaled, {2.0});
  // area2 is computed by a getter and has no storage; the null setter makes it read-only. The data
  // fields may name inherited members, as x does here.
  gx::ClassBuilder<Box>("test.geo.Box")
      .extends<Shape>()
      .constructor<double, double, double>({0.0, 0.0, 1.0})
      .field("label", &Box::label)
      .field("width", &Box::width)
      .accessor("area2", &Box::get_area, nullptr)
      .dataFields({"label", "x"});
  // Repeats label, which Box already lists, to show that the combined data-field list holds it
  // only once.
  gx::ClassBuilder<Crate>("test.geo.Crate")
      .extends<Box>()
      .constructor<>()
      .field("content", &Crate::content)
      .dataFields({"width", "label"});
}

class ReflectionTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { registerTestClasses(); }
};

TEST_F(ReflectionTest, FieldsAreReportedBaseFirstInDeclarationOrder) {
  // Class lookup works only after registration, which the fixture has done by now.
  const gx::Class* crate = gx::classOf<Crate>();
  ASSERT_NE(crate, nullptr);
  EXPECT_EQ(crate->fieldNames(),
            (std::vector<std::string>{"ID", "x", "y", "label", "width", "area2", "content"}));
  EXPECT_EQ(crate->methodNames(), (std::vector<std::string>{"area", "moveBy"}));
}

TEST_F(ReflectionTest, PropertyWriteGoesThroughTheMostDerivedSetterAndFieldWriteDoesNot) {
  auto box = gx::make<Box>();
  Dynamic d(box);
  // Building the box already sent one write through the setter, so the counter is cleared to count
  // only the writes below.
  box->boxSetterCalls = 0;
  gx::setProperty(d, "x", 5);
  EXPECT_EQ(box->x, 5);
  EXPECT_EQ(box->boxSetterCalls, 1);
  // Writes the storage directly, so x changes but the setter count stays at 1.
  gx::setField(d, "x", 7.5);
  EXPECT_EQ(box->x, 7.5);
  EXPECT_EQ(box->boxSetterCalls, 1);
  EXPECT_EQ(gx::getProperty(d, "x").toFloat(), 7.5);
  EXPECT_EQ(gx::getField(d, "label").toString(), "box");
}

TEST_F(ReflectionTest, PropertyOnlyMembersRefuseFieldAccess) {
  auto box = gx::make<Box>(0.0, 0.0, 3.0);
  Dynamic d(box);
  EXPECT_EQ(gx::getProperty(d, "area2").toFloat(), 9);
  // There is no stored member to read behind the getter, so only the property form can answer:
  // width 3 gives 9.
  EXPECT_THROW(gx::getField(d, "area2"), gx::Error);
  EXPECT_THROW(gx::setProperty(d, "area2", 1), gx::Error);
}

TEST_F(ReflectionTest, BoundMethodIsCalledByNameWithDefaults) {
  auto box = gx::make<Box>(1.0, 2.0);
  Dynamic d(box);
  Dynamic r = gx::callMethod(d, "moveBy", std::vector<Dynamic>{3.0});
  EXPECT_EQ(r.toFloat(), 4);
  EXPECT_EQ(box->y, 3);  // default dy = 1

  // A method read by name is a callable bound to its object.
  Dynamic bound = gx::getProperty(d, "moveBy");
  ASSERT_TRUE(bound.isFunction());
  std::vector<Dynamic> args{1.0, 0.0};
  // Both arguments are given, so the default is not used: x goes from 4 to 5 and y stays at 3.
  EXPECT_EQ(bound.call(args).toFloat(), 5);
  // Binding the same method of the same object twice gives equal callables.
  EXPECT_TRUE(bound == gx::getProperty(d, "moveBy"));
  // The receiver is part of the callable's identity, so the same method on another box is unequal.
  EXPECT_FALSE(bound == gx::getProperty(Dynamic(gx::make<Box>()), "moveBy"));
  // Too many arguments is an argument-count error carrying the expected count.
  std::vector<Dynamic> three{1, 2, 3};
  // Written as try and catch because the test reads the counts inside the exception, which
  // EXPECT_THROW does not hand over.
  try {
    bound.call(three);
    FAIL();
  } catch (const gx::ArgumentCountError& e) {
    EXPECT_EQ(e.expected, 2);
    EXPECT_EQ(e.passed, 3);
  }
}

TEST_F(ReflectionTest, UnknownNameErrorNamesTheField) {
  Dynamic d(gx::make<Box>());
  // Reading, writing and calling each look the name up by their own route, so each is tried. The
  // message must quote the name so that the caller can find the mistake.
  for (auto access : {0, 1, 2}) {
    try {
      if (access == 0) gx::getProperty(d, "colour");
      if (access == 1) gx::setProperty(d, "colour", 1);
      if (access == 2) gx::callMethod(d, "colour");
      FAIL() << "no error for access " << access;
    } catch (const gx::Error& e) {
      EXPECT_NE(std::string(e.what()).find("'colour'"), std::string::npos) << e.what();
    }
  }
}

TEST_F(ReflectionTest, InstanceOfFollowsTheBaseChain) {
  auto crate = gx::make<Crate>();
  auto shape = gx::make<Shape>();
  const gx::Class* cShape = gx::classOf<Shape>();
  const gx::Class* cBox = gx::classOf<Box>();
  const gx::Class* cCrate = gx::classOf<Crate>();
  EXPECT_TRUE(cShape->isInstance(crate.get()));
  EXPECT_TRUE(cBox->isInstance(crate.get()));
  EXPECT_TRUE(cCrate->isInstance(crate.get()));
  EXPECT_FALSE(cBox->isInstance(shape.get()));
  // A null pointer is an instance of no class, so callers can ask without checking first.
  EXPECT_FALSE(cShape->isInstance(nullptr));
  // Class objects are compared by address here, so an object must report the very one that the
  // lookup returns.
  EXPECT_EQ(crate->getClass(), cCrate);
  EXPECT_EQ(cCrate->base(), cBox);
  EXPECT_EQ(cCrate->name(), "test.geo.Crate");
  EXPECT_EQ(cCrate->shortName(), "Crate");
}

TEST_F(ReflectionTest, CreationFromArgumentsByDottedNameRunsTheConstructorBody) {
  std::vector<Dynamic> args{4, 5.5};
  // The integer 4 is converted to the constructor's double, and the missing third argument takes
  // its registered default.
  gx::Ref<gx::Object> o = gx::Registry::instance().create("test.geo.Box", args);
  auto* box = dynamic_cast<Box*>(o.get());
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->constructed);
  EXPECT_EQ(box->x, 4);
  EXPECT_EQ(box->y, 5.5);
  EXPECT_EQ(box->width, 1);  // defaulted
  // The virtual setter called from the constructor body reached the override.
  EXPECT_EQ(box->boxSetterCalls, 1);

  // An empty instance has field defaults only.
  auto empty = gx::classOf<Box>()->createEmpty();
  // Construct never ran for this instance, so the flag keeps its initial false.
  EXPECT_FALSE(dynamic_cast<Box*>(empty.get())->constructed);

  // The constructor takes three parameters at most, so a fourth argument is refused rather than
  // ignored.
  std::vector<Dynamic> tooMany{1, 2, 3, 4};
  EXPECT_THROW(gx::Registry::instance().create("test.geo.Box", tooMany), gx::ArgumentCountError);
}

TEST_F(ReflectionTest, CreationOfAnUnregisteredNameIsRefused) {
  EXPECT_EQ(gx::Registry::instance().findClass("test.geo.Stray"), nullptr);
  EXPECT_THROW(gx::Registry::instance().create("test.geo.Stray"), gx::Error);
  EXPECT_THROW(gx::Registry::instance().create("Box"), gx::Error);  // short names are not enough
  // This class has no GX_CLASS line and no registration, so its objects have no class to report.
  EXPECT_EQ(Stray().getClass(), nullptr);
}

TEST_F(ReflectionTest, ObjectFieldsAcceptOnlyMatchingClasses) {
  auto crate = gx::make<Crate>();
  Dynamic d(crate);
  auto box = gx::make<Box>();
  // The field's type is a ref to Shape, and a Box passes because it derives from it. An Array is
  // also an object but not a Shape, so it is refused and the old content is not replaced by a
  // wrong type.
  gx::setField(d, "content", Dynamic(box));
  EXPECT_EQ(crate->content.get(), box.get());
  EXPECT_THROW(gx::setField(d, "content", Dynamic(gx::make<gx::Array>())), gx::Error);
  EXPECT_THROW(gx::setField(d, "content", "text"), gx::Error);
  // A null value is accepted for an object field and clears it.
  gx::setField(d, "content", Dynamic());
  EXPECT_EQ(crate->content, nullptr);
  crate->content = nullptr;
}

TEST_F(ReflectionTest, DataFieldsAreDeclaredPerClassAndAddToTheBaseList) {
  const gx::Class* shape = gx::classOf<Shape>();
  const gx::Class* box = gx::classOf<Box>();
  const gx::Class* crate = gx::classOf<Crate>();
  EXPECT_FALSE(shape->isDataClass());
  EXPECT_TRUE(shape->dataFields().empty());
  EXPECT_TRUE(box->isDataClass());
  EXPECT_EQ(box->dataFields(), (std::vector<std::string>{"label", "x"}));
  // The base list comes first in its own order, then the names that are new: Crate declares width
  // and label, label is already there, and so only width is added.
  EXPECT_EQ(crate->dataFields(), (std::vector<std::string>{"label", "x", "width"}));
  EXPECT_TRUE(crate->isDataField("width"));
  EXPECT_FALSE(box->isDataField("width"));
  EXPECT_FALSE(crate->isDataField("content"));

  // A table naming a member that is missing, a method, or cannot be written
  // is a registration error.
  // Registered once, however often the suite runs in one process.
  static gx::ClassBuilder<Plank> plank = gx::ClassBuilder<Plank>("test.geo.Plank").extends<Box>();
  // The three names fail for different reasons: no such member, a property without a setter, and a
  // method.
  EXPECT_THROW(plank.dataFields({"missing"}), gx::Error);
  EXPECT_THROW(plank.dataFields({"area2"}), gx::Error);
  EXPECT_THROW(plank.dataFields({"moveBy"}), gx::Error);
}

TEST_F(ReflectionTest, StaticMembersAreReachedByNameOnTheClassValue) {
  const gx::Class* shape = gx::classOf<Shape>();
  // Wrapping the class itself lets the same access functions work on statics, with the class in
  // place of an object.
  const Dynamic cls(shape);
  EXPECT_EQ(shape->staticFieldNames(), (std::vector<std::string>{"count", "KIND", "origin"}));
  EXPECT_EQ(shape->staticMethodNames(), (std::vector<std::string>{"scaled"}));

  Shape::count = 3;
  EXPECT_EQ(gx::getProperty(cls, "count").toInt(), 3);
  // Every route below reaches the same C++ variable, so a write by name is visible directly and
  // the other way round.
  gx::setField(cls, "count", 7);
  EXPECT_EQ(Shape::count, 7);
  shape->setStatic("count", 8);
  EXPECT_EQ(shape->getStatic("count").toInt(), 8);
  Shape::count = 0;

  auto o = gx::make<Shape>(1.0, 2.0);
  gx::setProperty(cls, "origin", Dynamic(o));
  EXPECT_EQ(Shape::origin.get(), o.get());
  EXPECT_THROW(gx::setProperty(cls, "origin", Dynamic(gx::make<gx::Record>())), gx::Error);
  // Clears the shared ref so that the shape made by this test is not kept alive after it.
  gx::setProperty(cls, "origin", Dynamic());
  EXPECT_EQ(Shape::origin, nullptr);

  // A constant reads but refuses writes.
  EXPECT_EQ(gx::getField(cls, "KIND").toString(), "shape");
  // Registered from a const variable, so there is nothing to write to, even with a value of the
  // right type.
  EXPECT_THROW(gx::setField(cls, "KIND", "box"), gx::Error);

  // Static functions are called without a receiver, with their defaults, and
  // read as callables.
  EXPECT_EQ(gx::callMethod(cls, "scaled", std::vector<Dynamic>{3.0}).toFloat(), 6);
  Dynamic fn = gx::getProperty(cls, "scaled");
  ASSERT_TRUE(fn.isFunction());
  // The second argument replaces the default factor of 2, so 3 * 3 gives 9 where the call above
  // gave 6.
  EXPECT_EQ(fn.call(std::vector<Dynamic>{3.0, 3.0}).toFloat(), 9);
  EXPECT_TRUE(fn == gx::getProperty(cls, "scaled"));
  // Only factor has a default; v is required, so an empty argument list is an error.
  EXPECT_THROW(gx::callMethod(cls, "scaled", std::vector<Dynamic>{}), gx::ArgumentCountError);

  EXPECT_TRUE(gx::hasField(cls, "count"));
  EXPECT_FALSE(gx::hasField(cls, "x")) << "instance fields are not statics";
}

TEST_F(ReflectionTest, StaticsBelongToTheirOwnClassAndUnknownNamesAreNamed) {
  const Dynamic box(gx::classOf<Box>());
  // C++ would let Box::count reach the base's variable, but lookup by name does not search base
  // classes for statics.
  EXPECT_TRUE(gx::classOf<Box>()->staticMembers().empty());
  for (auto access : {0, 1, 2}) {
    try {
      if (access == 0) gx::getProperty(box, "count");
      if (access == 1) gx::setProperty(box, "count", 1);
      if (access == 2) gx::callMethod(box, "scaled");
      FAIL() << "no error for access " << access;
    } catch (const gx::Error& e) {
      const std::string text = e.what();
      EXPECT_TRUE(text.find("'count'") != std::string::npos ||
                  text.find("'scaled'") != std::string::npos)
          << text;
    }
  }
}

TEST_F(ReflectionTest, RecordsAnswerByNameInInsertionOrder) {
  auto rec = gx::make<gx::Record>();
  Dynamic d(rec);
  gx::setProperty(d, "b", 1);
  gx::setProperty(d, "a", "x");
  // Writing an existing name changes its value and keeps its place, so b still comes before a.
  gx::setProperty(d, "b", 2);
  EXPECT_EQ(rec->fieldNames(), (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(gx::getProperty(d, "b").toInt(), 2);
  // A record answers null for a name it does not hold, whereas a registered class throws.
  EXPECT_TRUE(gx::getProperty(d, "missing").isNull());
  EXPECT_EQ(d.toString(), "{ b : 2, a : x }");
}

}  // namespace
