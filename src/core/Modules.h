#pragma once

#include <QDebug>
#include <QDir>
#include <QPluginLoader>

// The parts of the program that need a large library of their own (the media
// back end, the printer support, the charts, ZIP archives, iCalendar) are
// modules: Qt plugins in the modules' folder, loaded the first time they are
// needed, so that a start loads only what the first window uses. A module's
// root object may outlive the application: it holds nothing that needs the
// application, and what it makes is owned by whoever asked for it.
namespace Modules {

/// The modules' folder: the same path relative to the executable in the build
/// tree and in an installation.
QString folder();

/// The maker of module name (its file name without the suffix, as
/// "zampora_suono"), loaded on the first call and kept loaded; nullptr, said
/// on the standard error, when the module cannot be loaded or is another
/// module: a broken installation.
template<typename Maker> Maker *maker(const QString &name)
{
    QPluginLoader loader(QDir(folder()).filePath(name));
    // A module's threads and handlers may still run while the program ends.
    loader.setLoadHints(QLibrary::PreventUnloadHint);
    QObject *root = loader.instance();
    if (auto *made = qobject_cast<Maker *>(root))
        return made;
    qWarning().noquote() << "Modulo" << name << "non caricato:"
                         << (root ? QStringLiteral("non è il modulo atteso") : loader.errorString());
    return nullptr;
}

} // namespace Modules
