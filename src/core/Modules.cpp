#include "core/Modules.h"

#include <QCoreApplication>
#include <QFileInfo>

QString Modules::folder()
{
    // Benchmarks and fuzzers make no application object: the kernel tells
    // them where their executable is.
    const QString programFolder = QCoreApplication::instance()
        ? QCoreApplication::applicationDirPath()
        : QFileInfo(QStringLiteral("/proc/self/exe")).canonicalPath();
    return QDir(programFolder).filePath(QStringLiteral(ZAMPORA_MODULES_FROM_PROGRAM));
}
