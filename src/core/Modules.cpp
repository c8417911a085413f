#include "core/Modules.h"

#include <QCoreApplication>

QString Modules::folder()
{
    return QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral(ZAMPORA_MODULES_FROM_PROGRAM));
}
