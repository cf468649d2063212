#pragma once

#include <QtGlobal>

// The program's own modules (libraries of parts that are loaded only when first used, so
// that their Qt libraries are not loaded at start-up) live in <program>/../lib/corvane, where
// the build tree puts them and the install too; a program built elsewhere in the build tree
// (a test, a benchmark) finds them in the build tree's folder, an installed one never does.
namespace platform {

// The entry point `entry` of the module file `fileName`, loading the module the first time;
// null when it cannot be loaded or has no such entry. A loaded module stays loaded.
QFunctionPointer ResolveModuleEntry(const char* fileName, const char* entry);

}  // namespace platform
