/*
 * Implements the platform services on Qt widgets: message boxes, file dialogs, opening addresses
 * and paths, the clock, the screen size, and sound and printing through modules looked up by name.
 * Message boxes map the style's kind and buttons onto QMessageBox and reduce its result to an
 * Answer. The three file dialogs share chosenIn, which applies Italian formats, runs the dialog
 * modally and returns the first selected path or an empty string. When a module is absent, sound
 * does nothing, print returns false and preview reports an error through the message boxes.
 */
#include "app/QtPlatform.h"

#include "app/ToolkitTexts.h"
#include "core/Modules.h"
#include "platform/SoundMaker.h"
#include "platform/SystemPrinter.h"
#include "report/ReportPainter.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QScreen>
#include <QUrl>

MessageBoxes::Answer QtMessageBoxes::show(Style style, QWidget *owner, const QString &text)
{
    const QString title = QApplication::applicationName();
    using B = QMessageBox;
    // Only OkAlone gives a single Ok; any other buttons value adds Cancel, yet the informational
    // kinds below return Ok whichever button was pressed.
    const B::StandardButtons acknowledge = style.buttons == Buttons::OkAlone ? B::Ok : B::Ok | B::Cancel;
    switch (style.kind) {
    case Kind::Information:
        B::information(owner, title, text, acknowledge);
        return Answer::Ok;
    case Kind::Warning:
        B::warning(owner, title, text, acknowledge);
        return Answer::Ok;
    case Kind::Error:
        B::critical(owner, title, text, acknowledge);
        return Answer::Ok;
    case Kind::Notice: {
        // Built by hand because each static QMessageBox helper carries an icon, and a notice has
        // none.
        QMessageBox box(QMessageBox::NoIcon, title, text, B::Ok, owner);
        box.exec();
        return Answer::Ok;
    }
    case Kind::Question:
        // Only an explicit No gives Answer::No; any other result of the box counts as Yes.
        return B::question(owner, title, text, B::Yes | B::No) == B::No ? Answer::No : Answer::Yes;
    case Kind::CancellableQuestion: {
        QMessageBox box(QMessageBox::Question, title, text, B::Yes | B::No | B::Cancel, owner);
        // The button texts are set in Italian by hand. Escape or closing the box gives Cancel, and
        // Enter gives Yes.
        box.button(B::Yes)->setText(QString::fromUtf8("Sì"));
        box.button(B::No)->setText(QStringLiteral("No"));
        box.button(B::Cancel)->setText(QStringLiteral("Annulla"));
        box.setDefaultButton(B::Yes);
        box.setEscapeButton(B::Cancel);
        switch (box.exec()) {
        case B::Yes:
            return Answer::Yes;
        case B::No:
            return Answer::No;
        default:
            return Answer::Cancel;
        }
    }
    }
    // Reached only for a kind value outside the cases above.
    return Answer::Ok;
}

namespace {

// The path chosen in the dialog, or nothing when it was cancelled.
QString chosenIn(QFileDialog &dialog)
{
    ToolkitTexts::useItalianFormats(dialog);
    // A cancelled dialog and an accepted one with no selection both give an empty string, which
    // callers take as cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString QtFileDialogs::openFile(QWidget *owner, const QString &title, const QString &filters)
{
    QFileDialog dialog(owner, title, QString(), filters);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return chosenIn(dialog);
}

QString QtFileDialogs::saveFile(QWidget *owner, const SaveRequest &request)
{
    QFileDialog dialog(owner, request.title, request.folder, request.filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setDefaultSuffix(request.defaultSuffix);
    dialog.selectFile(request.proposedName);
    // The option is the negation of the request, so confirmOverwrite true leaves Qt's own
    // overwrite question on.
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !request.confirmOverwrite);
    return chosenIn(dialog);
}

QString QtFileDialogs::folder(QWidget *owner, const QString &title)
{
    QFileDialog dialog(owner, title);
    dialog.setFileMode(QFileDialog::Directory);
    dialog.setOption(QFileDialog::ShowDirsOnly);
    return chosenIn(dialog);
}

bool DesktopShell::openUrl(const QString &pathOrAddress)
{
    // Web and mail addresses go as they are; anything else is a local path.
    const QUrl asUrl(pathOrAddress);
    // Example: "mailto:x" has scheme "mailto" (6 characters) and goes as an address;
    // "C:/dati/cane.jpg" parses with the one-letter scheme "c" and goes as a local file, as does
    // any path without a colon, whose scheme is empty.
    const bool isAddress = asUrl.scheme().size() > 1; // "C:" style drive letters are paths
    return QDesktopServices::openUrl(isAddress ? asUrl : QUrl::fromLocalFile(pathOrAddress));
}

QDateTime SystemClock::now() const
{
    return QDateTime::currentDateTime();
}

QSize PrimaryScreen::size() const
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // With no primary screen, for instance when no display is attached, a 1024×768 size stands in.
    return screen ? screen->size() : QSize(1024, 768);
}

bool SoundOnDemand::load(const QString &path)
{
    // The module is looked up only while no sound object exists. A path that is not a file returns
    // false before the lookup, so it never loads the back end. Without the module m_sound stays
    // null, load returns false, and the next call tries the lookup again.
    if (!m_sound) {
        if (!QFileInfo(path).isFile())
            return false;
        if (SoundMaker *maker = Modules::maker<SoundMaker>(QStringLiteral("zampora_suono")))
            m_sound = maker->make();
    }
    return m_sound && m_sound->load(path);
}

bool SoundOnDemand::isLoaded() const
{
    return m_sound && m_sound->isLoaded();
}

void SoundOnDemand::play()
{
    if (m_sound)
        m_sound->play();
}

void SoundOnDemand::stop()
{
    if (m_sound)
        m_sound->stop();
}

namespace {

// The printing module, or nothing when the installation lacks it.
SystemPrinter *systemPrinter()
{
    return Modules::maker<SystemPrinter>(QStringLiteral("zampora_stampa"));
}

SystemPrinter::PaintPages paintingOf(const Report::PreparedReport &report)
{
    // The lambda captures the report by reference, so it must be called only while the report
    // lives; print and preview use it only within their own call.
    return [&report](QPagedPaintDevice &device, int first, int last) {
        return Report::paintPages(device, report, first, last);
    };
}

} // namespace

bool SystemPrinting::print(QWidget *owner, const Report::PreparedReport &report)
{
    SystemPrinter *printer = systemPrinter();
    // Without the module, print returns false and shows nothing, unlike preview, which tells the
    // user.
    return printer
        && printer->print(owner, Report::pageLayout(report), int(report.pages.size()), paintingOf(report));
}

void SystemPrinting::preview(QWidget *owner, const Report::PreparedReport &report)
{
    if (SystemPrinter *printer = systemPrinter())
        printer->preview(owner, Report::pageLayout(report), int(report.pages.size()), paintingOf(report));
    else
        m_messages.error(owner,
            QStringLiteral("L'anteprima di stampa non è disponibile: all'installazione del "
                           "programma manca il modulo zampora_stampa."));
}
