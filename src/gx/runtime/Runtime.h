#pragma once

// Everything engine and game classes need to be reference types with access
// by name.
#include "gx/runtime/Array.h"
#include "gx/runtime/Class.h"
#include "gx/runtime/ClassBuilder.h"
#include "gx/runtime/Delegate.h"
#include "gx/runtime/Dynamic.h"
#include "gx/runtime/Enum.h"
#include "gx/runtime/Error.h"
#include "gx/runtime/Function.h"
#include "gx/runtime/Make.h"
#include "gx/runtime/Num.h"
#include "gx/runtime/Object.h"
#include "gx/runtime/Record.h"
#include "gx/runtime/Ref.h"
#include "gx/runtime/Registry.h"
#include "gx/runtime/Weak.h"
