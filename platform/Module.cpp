#include "platform/Module.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace platform {

namespace {

// Where a program looks for its modules. The build tree's folder serves only programs of that
// tree: an installed program built from it must never load the build's (perhaps newer)
// modules in place of its own.
QStringList ModuleFolders() {
    const QString exeDir = QCoreApplication::applicationDirPath();
    QStringList folders{exeDir + QStringLiteral("/../lib/corvane")};
    // The program's own path has its links resolved; the build tree's may not.
    const QString buildTree = QFileInfo(QStringLiteral(CORVANE_BUILD_TREE)).canonicalFilePath();
    if (!buildTree.isEmpty() && exeDir.startsWith(buildTree + QLatin1Char('/')))
        folders << QStringLiteral(CORVANE_BUILD_MODULE_DIR);
    return folders;
}

}  // namespace

QFunctionPointer ResolveModuleEntry(const char* fileName, const char* entry) {
    for (const QString& folder : ModuleFolders()) {
        // QLibrary leaves the module loaded when it goes.
        QLibrary module(folder + QLatin1Char('/') + QLatin1String(fileName));
        if (QFunctionPointer found = module.resolve(entry))
            return found;
    }
    return nullptr;
}

}  // namespace platform
