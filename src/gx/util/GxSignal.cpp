/*
 * Describes the signal classes to the runtime's class registry, so they can be created and their
 * members reached by name. Templates cannot be registered as such, so concrete instantiations are
 * listed, with dynamic values as the argument types where there are arguments.
 */
#include "gx/util/GxSignal.h"
#include "runtime/ClassBuilder.h"

namespace gx::util {

namespace {

// Shared by the base and the forms with arguments, because each instantiation has its own member
// pointers. The {false} is the default for registerListener's second argument, as in the C++
// declaration.
template <class S>
void addSignalMembers(ClassBuilder<S>& b) {
  b.method("destroy", &S::destroy)
      .method("add", &S::add)
      .method("addOnce", &S::addOnce)
      .method("remove", &S::remove)
      .method("removeAll", &S::removeAll)
      .method("has", &S::has)
      .method("dispatch", &S::dispatch)
      .method("registerListener", &S::registerListener, {false})
      .method("getHandler", &S::getHandler);
}

}  // namespace

// The interface comes first and the zero-argument base before GxSignal0, which extends it and so
// adds just its own dispatch name.
void registerSignalClasses() {
  using interfaces::IGxSignal;
  registerInterface<IGxSignal<>>("gx.interfaces.IGxSignal");

  ClassBuilder<GxSignalHandler<>>("gx.util._GxSignal.GxSignalHandler")
      .implements<interfaces::IGxDestroyable>()
      .constructor<GxSignalHandler<>::Listener, bool>({nullptr, false})
      .field("listener", &GxSignalHandler<>::listener)
      .field("dispatchOnce", &GxSignalHandler<>::dispatchOnce)
      .method("destroy", &GxSignalHandler<>::destroy);

  ClassBuilder<GxSignalBase<>> base("gx.util._GxSignal.GxSignalBase");
  base.implements<IGxSignal<>>().constructor<>();
  addSignalMembers(base);
  ClassBuilder<GxSignal0>("gx.util._GxSignal.GxSignal0")
      .extends<GxSignalBase<>>()
      .constructor<>()
      .method("dispatch0", &GxSignal0::dispatch0);

  // Forms for one to four arguments whose listeners are dynamic functions.
  using D = Dynamic;
  // This form names no registered base class, so it declares the interface and adds the shared
  // members itself. The three below do the same.
  ClassBuilder<GxSignal1<D>> s1("gx.util._GxSignal.GxSignal1");
  s1.implements<IGxSignal<>>().constructor<>();
  addSignalMembers(s1);
  s1.method("dispatch1", &GxSignal1<D>::dispatch1);
  ClassBuilder<GxSignal2<D, D>> s2("gx.util._GxSignal.GxSignal2");
  s2.implements<IGxSignal<>>().constructor<>();
  addSignalMembers(s2);
  s2.method("dispatch2", &GxSignal2<D, D>::dispatch2);
  ClassBuilder<GxSignal3<D, D, D>> s3("gx.util._GxSignal.GxSignal3");
  s3.implements<IGxSignal<>>().constructor<>();
  addSignalMembers(s3);
  s3.method("dispatch3", &GxSignal3<D, D, D>::dispatch3);
  ClassBuilder<GxSignal4<D, D, D, D>> s4("gx.util._GxSignal.GxSignal4");
  s4.implements<IGxSignal<>>().constructor<>();
  addSignalMembers(s4);
  s4.method("dispatch4", &GxSignal4<D, D, D, D>::dispatch4);
}

}  // namespace gx::util
