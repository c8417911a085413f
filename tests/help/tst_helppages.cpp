/*
 * Checks the text behind each help page against its expected title and paragraph count, and checks
 * the rules every paragraph keeps. It also checks how the main-menu overview is put together from
 * the other pages, and how helpWindowText joins paragraphs for the help window. The Manual tests
 * check that the rich-text manual holds every page once, in a fixed chapter order, and where each
 * figure handed to Manual::html lands. A last check looks for the manual and the settings file the
 * build puts in ZAMPORA_PROGRAM_FOLDER. Each test asks helpPage and manualChapters afresh, so no
 * state passes between tests.
 */
#include "core/AccessPassword.h"
#include "help/HelpPages.h"
#include "help/Manual.h"

#include <QFile>
#include <QTest>

// Lets HelpPage stand as a column type in the data-driven test.
Q_DECLARE_METATYPE(HelpPage)

// The help pages every help button shows, and the manual made from them.
class tst_HelpPages : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    // Each row gives a page, its exact title and its paragraph count. The overview's 38 is what
    // mainMenuPageGathersTheArchives takes apart: one opening paragraph, 9 from the owners page,
    // 14 from the dogs page, 9 from the schedule page and 5 of its own.
    void titlesAndParagraphs_data()
    {
        QTest::addColumn<HelpPage>("page");
        QTest::addColumn<QString>("title");
        QTest::addColumn<int>("paragraphs");
        QTest::newRow("owner card") << HelpPage::Owners << QStringLiteral("Applicazione Anagrafica proprietari.") << 9;
        QTest::newRow("dog card") << HelpPage::Dogs << QStringLiteral("Applicazione Anagrafica Cani.") << 14;
        QTest::newRow("schedule") << HelpPage::Schedule << QStringLiteral("Applicazione Scadenze e Appuntamenti.") << 9;
        QTest::newRow("main menu") << HelpPage::MainMenu << QStringLiteral("Uno sguardo a Zampora.") << 38;
        QTest::newRow("owner export") << HelpPage::OwnerExport
                                      << QStringLiteral("Esportazione archivio proprietari in Microsoft Excel.") << 3;
        QTest::newRow("dog export") << HelpPage::DogExport
                                    << QStringLiteral("Esportazione archivio anagrafico cani in Microsoft Excel.") << 3;
        QTest::newRow("schedule export")
            << HelpPage::ScheduleExport
            << QStringLiteral("Esportazione archivio Scadenze e appuntamenti in Microsoft Excel.") << 3;
        // The three deadline views share one title and one paragraph count, so they are added in a
        // loop.
        for (auto [name, page] : { std::pair { "imminent", HelpPage::ImminentDeadlines },
                 std::pair { "daily", HelpPage::DailyDeadlines }, std::pair { "monthly", HelpPage::MonthlyDeadlines } })
            QTest::newRow(name) << page << QStringLiteral("Visualizzazione scadenze e appuntamenti.") << 5;
        QTest::newRow("pedigree") << HelpPage::Pedigree
                                  << QStringLiteral("Pedigree, consanguineit\u00E0 e accoppiamento di prova.") << 9;
        QTest::newRow("weight log") << HelpPage::WeightLog
                                    << QStringLiteral("Registro delle pesate e grafico del peso.") << 6;
        QTest::newRow("health booklet") << HelpPage::HealthBooklet
                                        << QStringLiteral("Libretto sanitario del cane.") << 6;
        QTest::newRow("heats") << HelpPage::Heats << QStringLiteral("Calori e accoppiamenti.") << 5;
        QTest::newRow("litter") << HelpPage::Litter << QStringLiteral("Cucciolata.") << 4;
        QTest::newRow("kennel") << HelpPage::Kennel << QStringLiteral("Allevamento.") << 3;
        QTest::newRow("import") << HelpPage::Import << QStringLiteral("Importazione da un foglio di calcolo.") << 4;
        QTest::newRow("mating plan") << HelpPage::MatingPlan << QStringLiteral("Piano accoppiamenti.") << 3;
        QTest::newRow("kennel figures") << HelpPage::KennelFigures
                                        << QStringLiteral("Consanguineit\u00E0 dei cani dell'archivio.") << 2;
    }

    // Each page has its title and its paragraphs, none empty or repeated, each
    // one plain text the help window can show, ending with a full stop.
    void titlesAndParagraphs()
    {
        QFETCH(HelpPage, page);
        QFETCH(QString, title);
        QFETCH(int, paragraphs);
        const HelpText text = helpPage(page);
        QCOMPARE(text.title, title);
        QCOMPARE(text.paragraphs.size(), paragraphs);
        for (const QString &paragraph : text.paragraphs) {
            // Forty characters is the floor that catches stubs and fragments.
            QVERIFY(paragraph.size() > 40);
            QVERIFY2(paragraph.endsWith(u'.') || paragraph.endsWith(u'!'), qPrintable(paragraph));
            QVERIFY(!paragraph.contains(u'\n') && !paragraph.contains(u'\r'));
        }
        // The overview is exempt from the duplicate check because it holds one paragraph twice.
        // The owners page's paragraph 2 sits at overview index 3, and the dogs page's paragraph 1,
        // which is the same text, sits at index 11.
        if (page != HelpPage::MainMenu)
            QCOMPARE(QSet<QString>(text.paragraphs.begin(), text.paragraphs.end()).size(), paragraphs);
    }

    // The overview repeats the three archives' pages in order, the schedule's
    // last paragraph without its closing clause, and names the password the
    // installation delivers.
    void mainMenuPageGathersTheArchives()
    {
        const QStringList overview = helpPage(HelpPage::MainMenu).paragraphs;
        const QStringList owners = helpPage(HelpPage::Owners).paragraphs;
        const QStringList dogs = helpPage(HelpPage::Dogs).paragraphs;
        const QStringList schedule = helpPage(HelpPage::Schedule).paragraphs;
        // The overview's indices run 1–9 for the owners, 10–23 for the dogs, 24–31 for the
        // schedule's first eight, and 32 for the schedule's shortened ninth, which leaves 33–37 as
        // the overview's own paragraphs.
        QCOMPARE(overview.mid(1, 9), owners);
        QCOMPARE(overview.mid(10, 14), dogs);
        QCOMPARE(overview.mid(24, 8), schedule.mid(0, 8));
        QVERIFY(schedule[8].contains(QLatin1String("XLS")));
        QVERIFY(!overview[32].contains(QLatin1String("XLS")));
        // chopped(1) drops the overview paragraph's final full stop, so this proves it is a prefix
        // of the schedule's ninth paragraph, cut before the XLS clause.
        QVERIFY(schedule[8].startsWith(overview[32].chopped(1)));
        // The paragraph must change along with AccessPassword::initialPassword().
        QVERIFY(overview[35].contains(AccessPassword::initialPassword()));
        QCOMPARE(helpPage(HelpPage::Dogs).paragraphs[1], owners[2]);
    }

    // The schedule announces imminent deadlines with a picture; their list
    // comes from the OK button beside it, not from the picture.
    void scheduleSendsToOkForTheImminentList()
    {
        const QString imminent = helpPage(HelpPage::Schedule).paragraphs[3];
        QVERIFY(imminent.contains(QLatin1String("pulsante OK")));
        QVERIFY(!imminent.contains(QLatin1String("clic sull'avviso")));
    }

    // The title is not part of the window text. Paragraphs are joined by a blank CRLF line, and a
    // single paragraph comes back with no separator at all.
    void windowTextJoinsWithEmptyLines()
    {
        const HelpText page { QStringLiteral("T."), { QStringLiteral("Uno."), QStringLiteral("Due."), QStringLiteral("Tre.") } };
        QCOMPARE(helpWindowText(page), QStringLiteral("Uno.\r\n\r\nDue.\r\n\r\nTre."));
        QCOMPARE(helpWindowText({ QStringLiteral("T."), { QStringLiteral("Solo.") } }), QStringLiteral("Solo."));
    }

    // The manual holds every page once, escaped for rich text: the
    // overview's own paragraphs, then all the other pages whole.
    void manualHoldsEveryPage()
    {
        // The first chapter is the overview's opening paragraph followed by indices 33–37, six
        // paragraphs in all. Everything the overview borrows from the archive pages therefore
        // appears only once in the manual, in those pages' own chapters.
        const QString html = Manual::html({}, {}, 1, 1000);
        const QStringList overview = helpPage(HelpPage::MainMenu).paragraphs;
        QCOMPARE(manualChapters().first(),
            (HelpText { QStringLiteral("Uno sguardo a Zampora."), overview.first(1) + overview.sliced(33) }));
        // MonthlyDeadlines stands for the three deadline views, which share one title. With the
        // overview, these 16 pages make the 17 chapters and 17 h1 headings counted below.
        for (HelpPage page : { HelpPage::Owners, HelpPage::Dogs, HelpPage::Schedule, HelpPage::OwnerExport,
                 HelpPage::DogExport, HelpPage::ScheduleExport, HelpPage::MonthlyDeadlines, HelpPage::Pedigree,
                 HelpPage::WeightLog, HelpPage::HealthBooklet, HelpPage::Heats, HelpPage::Litter, HelpPage::Kennel,
                 HelpPage::Import, HelpPage::MatingPlan, HelpPage::KennelFigures }) {
            const HelpText text = helpPage(page);
            // Titles and paragraphs are searched in escaped form, because the manual is HTML and a
            // raw "&" or "<" would not match.
            QVERIFY(html.contains(text.title.toHtmlEscaped()));
            for (const QString &paragraph : text.paragraphs)
                QVERIFY2(html.contains(paragraph.toHtmlEscaped()), qPrintable(paragraph));
        }
        QCOMPARE(manualChapters().size(), 17);
        QCOMPARE(manualChapters()[4].title, helpPage(HelpPage::WeightLog).title); // after the dog card
        QCOMPARE(manualChapters()[5].title, helpPage(HelpPage::HealthBooklet).title);
        QCOMPARE(manualChapters()[6].title, helpPage(HelpPage::Heats).title);
        QCOMPARE(manualChapters()[7].title, helpPage(HelpPage::Litter).title);
        QCOMPARE(manualChapters()[8].title, helpPage(HelpPage::Kennel).title);
        QCOMPARE(manualChapters()[10].title, helpPage(HelpPage::MatingPlan).title); // after the pedigree
        QCOMPARE(html.count(QLatin1String("<h1")), 17);
    }

    // Each figure handed in stands in its own chapter, numbered by its place
    // among all the figures: one without a picture is left out, and a
    // landscape one keeps only its page in the text (write() draws it).
    void manualPlacesTheFiguresItIsHanded()
    {
        using enum Manual::FigurePage;
        // A third argument of 0.5 scales this 683 by 100 picture to the 342 by 50 asserted below,
        // with 341.5 rounded up.
        const QImage picture(683, 100, QImage::Format_RGB32);
        const QString html
            = Manual::html({ { HelpPage::Schedule, QStringLiteral("Prima."), InText, picture },
                               { HelpPage::Owners, QStringLiteral("Seconda."), InText, QImage() },
                               { HelpPage::Owners, QStringLiteral("Terza."), Landscape, picture },
                               { HelpPage::Owners, QStringLiteral("Quarta & ultima."), InText, picture } },
                {}, 0.5, 1000);
        // The chapter runs from its title's closing h1 tag up to the next h1 opening tag.
        const auto chapter = [&](HelpPage page) {
            const qsizetype start
                = html.indexOf(helpPage(page).title.toHtmlEscaped() + QLatin1String("</h1>"));
            return html.sliced(start, html.indexOf(QLatin1String("<h1"), start) - start);
        };
        const QString owners = chapter(HelpPage::Owners);
        QVERIFY(chapter(HelpPage::Schedule).contains(QLatin1String("Figura 1. Prima.")));
        // Figures are numbered by their place in the list handed in, so "Seconda", which has no
        // picture, uses up number 2 and leaves a gap.
        QVERIFY(!html.contains(QLatin1String("Figura 2.")));
        // The landscape figure keeps only a named anchor before a page break. It has no caption
        // and no img tag, so only figures 1 and 4 count as images.
        QVERIFY(owners.contains(QLatin1String("page-break-after: always;\"><a name=\"figura:3\">")));
        QVERIFY(!html.contains(QLatin1String("Figura 3.")));
        QVERIFY(owners.contains(QLatin1String("<img src=\"figura:4\" width=\"342\" height=\"50\">")));
        // The caption is escaped, so "&" becomes "&amp;".
        QVERIFY(owners.contains(QLatin1String("Figura 4. Quarta &amp; ultima.")));
        QCOMPARE(html.count(QLatin1String("<img")), 2);
    }

    // The build delivers the manual and the settings file beside the program.
    void deliveredFiles()
    {
        // ZAMPORA_PROGRAM_FOLDER is a string literal joined at compile time, so the build must
        // define it.
        QFile manual(QStringLiteral(ZAMPORA_PROGRAM_FOLDER "/Guida.pdf"));
        QVERIFY(manual.open(QIODevice::ReadOnly));
        // The first five bytes must be the PDF signature, and the size floor rules out an empty or
        // stub file.
        QVERIFY(manual.read(5) == "%PDF-");
        QVERIFY(manual.size() > 10000);
        QFile settings(QStringLiteral(ZAMPORA_PROGRAM_FOLDER "/unins000.dll"));
        QVERIFY(settings.exists());
    }
};

// No QApplication is built because none of these tests makes a widget.
QTEST_APPLESS_MAIN(tst_HelpPages)
#include "tst_helppages.moc"
