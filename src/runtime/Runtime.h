#pragma once

// Everything engine and game classes need to be reference types with access
// by name, for sources that use much of it. Headers include the parts they
// use instead, and the registration templates (runtime/ClassBuilder.h) are
// included only by the sources that register classes.
#include "runtime/Array.h"
#include "runtime/Class.h"
#include "runtime/Delegate.h"
#include "runtime/Dynamic.h"
#include "runtime/Enum.h"
#include "runtime/Error.h"
#include "runtime/Function.h"
#include "runtime/Make.h"
#include "runtime/Num.h"
#include "runtime/Object.h"
#include "runtime/Record.h"
#include "runtime/Ref.h"
#include "runtime/Registry.h"
#include "runtime/Weak.h"
