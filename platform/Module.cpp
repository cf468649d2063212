#include "platform/Module.h"

#include <QCoreApplication>
#include <QLibrary>

namespace platform {

QFunctionPointer ResolveModuleEntry(const char* fileName, const char* entry) {
    const QString folders[] = {
        QCoreApplication::applicationDirPath() + QStringLiteral("/../lib/corvane"),
        QStringLiteral(CORVANE_BUILD_MODULE_DIR)};
    for (const QString& folder : folders) {
        // QLibrary leaves the module loaded when it goes.
        QLibrary module(folder + QLatin1Char('/') + QLatin1String(fileName));
        if (QFunctionPointer found = module.resolve(entry))
            return found;
    }
    return nullptr;
}

}  // namespace platform
