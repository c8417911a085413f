// The modules load from the modules' folder and give the interface their
// users ask for.

#include "backup/ZipLibrary.h"
#include "calendar/CalendarWriter.h"
#include "core/Modules.h"
#include "dogs/WeightChartMaker.h"
#include "platform/SoundMaker.h"
#include "platform/SystemPrinter.h"

#include <QTest>

using namespace Qt::Literals::StringLiterals;

// Each module must load by its bare name from Modules::folder() and answer its interface id, and
// Modules::maker must give null for a module of another interface or for a name with nothing
// behind it.
class tst_modules : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row pairs a module's file name with the id that qobject_interface_iid gives for the
    // interface its users cast to.
    void everyModuleGivesItsInterface_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<QByteArray>("interface");
        QTest::newRow("sound") << u"zampora_suono"_s << QByteArray(qobject_interface_iid<SoundMaker *>());
        QTest::newRow("printer") << u"zampora_stampa"_s
                                 << QByteArray(qobject_interface_iid<SystemPrinter *>());
        QTest::newRow("chart") << u"zampora_grafico"_s
                               << QByteArray(qobject_interface_iid<WeightChartMaker *>());
        QTest::newRow("calendar") << u"zampora_calendario"_s
                                  << QByteArray(qobject_interface_iid<CalendarWriter *>());
        QTest::newRow("zip") << u"zampora_zip"_s << QByteArray(qobject_interface_iid<ZipLibrary *>());
    }

    void everyModuleGivesItsInterface()
    {
        QFETCH(QString, name);
        QFETCH(QByteArray, interface);
        // instance() loads the library and returns its root object, or null with errorString()
        // telling why.
        QPluginLoader loader(QDir(Modules::folder()).filePath(name));
        QObject *root = loader.instance();
        QVERIFY2(root, qPrintable(loader.errorString()));
        // qt_metacast with an interface id answers non-null only when the plugin's root object
        // declares that interface.
        QVERIFY(root->qt_metacast(interface.constData()));
    }

    void aModuleOfAnotherInterfaceIsNone()
    {
        QVERIFY(Modules::maker<SoundMaker>(u"zampora_suono"_s));
        // The printing module loads but is not a SoundMaker, so maker returns null rather than a
        // wrongly typed object.
        QCOMPARE(Modules::maker<SoundMaker>(u"zampora_stampa"_s), nullptr);
        // A name with no module behind it also gives null; a throw here would fail the test.
        QCOMPARE(Modules::maker<SoundMaker>(u"zampora_nessuno"_s), nullptr);
    }
};

QTEST_MAIN(tst_modules)
#include "tst_modules.moc"
