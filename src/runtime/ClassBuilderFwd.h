#pragma once

// The registration templates are only named in headers: a template that
// registers a family of classes takes or returns a builder, and the source
// that runs the registration includes runtime/ClassBuilder.h.
namespace gx {
template <class T>
class ClassBuilder;
}  // namespace gx
