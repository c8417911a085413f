/*
 * Shows every female of the kennel in a grid and, in the band above it, a summary of one year's
 * litters. readRows fills m_females from KennelOverview and turns each female into one grid row,
 * so a row number is also her index in m_females; rowDoubleClicked relies on that to open her
 * heats window, then reads the rows again. The first programmatic show and every "Mostra" run
 * btnMostraClick, which keeps the summary in m_summary so the printed list carries the last one
 * shown. Every archive read goes through read(), which reports a failure in an error box and
 * returns false.
 */
#include "dogs/frmAllevamento.h"

#include "dogs/GridPrinting.h"
#include "dogs/frmCaloriCane.h"
#include "export/ExportGrid.h"
#include "export/SpreadsheetExports.h"
#include "platform/AppContext.h"
#include "ui/CardParts.h"
#include "ui/FileActionGuard.h"
#include "ui/PictureButton.h"
#include "ui/Theme.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QShowEvent>

namespace {

// "N.", Femmina, Razza, Ultimo calore, Prossimo calore, Accoppiamento, Stallone, Parto.
constexpr int columnWidths[] = { 30, 130, 95, 85, 100, 125, 105, 120 };
// The printed list's columns, in characters.
constexpr int printedWidths[] = { 22, 16, 13, 15, 24, 22, 18 };

} // namespace

frmAllevamento::frmAllevamento(AppContext &context, QWidget *owner)
    : GridWindow(context, owner,
          { QStringLiteral("frmAllevamento"), QStringLiteral(" Allevamento"),
              QStringLiteral(":/dogcard/titolo_allevamento.svg"), QStringLiteral("grdRecords"), columnWidths,
              SpreadsheetExports::kennel(), HelpPage::Kennel })
{
    // The year box is built first because buildYearBox creates btnMostra, and the connect below
    // needs it to exist.
    addToBand(buildYearBox());
    PictureButton *cmdStampa = addBandButton("cmdStampa", QStringLiteral(":/export/stampa.svg"), "Stampa",
        "Stampa l'elenco delle fattrici.");
    connect(btnMostra, &QPushButton::clicked, this, &frmAllevamento::btnMostraClick);
    connect(cmdStampa, &PictureButton::clicked, this, &frmAllevamento::cmdStampaClick);
}

void frmAllevamento::open(AppContext &context, QWidget *owner)
{
    frmAllevamento window(context, owner);
    window.exec();
}

QWidget *frmAllevamento::buildYearBox()
{
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("panAnno"));
    QLabel *caption = bandCaption(QStringLiteral("Cucciolate dell'anno"), box);
    // The box starts at the clock's current year, so the summary shown on opening is this year's.
    txtAnno = new QLineEdit(QString::number(m_context.platform.clock.today().year()), box);
    txtAnno->setObjectName(QStringLiteral("txtAnno"));
    // The validator lets the box hold zero to four digits while typing; btnMostraClick then
    // rejects anything but exactly four.
    txtAnno->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,4}")), txtAnno));
    txtAnno->setFixedWidth(64);
    txtAnno->setFont(Theme::font(Theme::Font::FieldText));
    btnMostra = CardParts::captionedButton("btnMostra", "Mostra", box);
    btnMostra->setFixedSize(80, 30);
    lblRiepilogo = new QLabel(box);
    lblRiepilogo->setObjectName(QStringLiteral("lblRiepilogo"));
    lblRiepilogo->setWordWrap(true);
    lblRiepilogo->setFixedWidth(300);
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(16, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    grid->addWidget(caption, 0, 0);
    grid->addWidget(txtAnno, 0, 1);
    grid->addWidget(btnMostra, 0, 2);
    // The summary label takes the whole second row, under the caption, the year and the button.
    grid->addWidget(lblRiepilogo, 1, 0, 1, 3);
    return box;
}

template<typename Read> bool frmAllevamento::read(Read &&reading) const
{
    // Reading changes nothing in the window; the box it may show needs the
    // window as its owner all the same.
    auto *owner = const_cast<frmAllevamento *>(this);
    return runFileAction(m_context.platform.messages, owner, MessageBoxes::Kind::Error, std::forward<Read>(reading));
}

std::unique_ptr<const GridRows> frmAllevamento::readRows() const
{
    ExportRows rows(int(SpreadsheetExports::kennel().columns.size()));
    // If the read fails the list is emptied rather than left as it was, so the grid and
    // rowDoubleClicked never work from stale females.
    if (!read([this] { m_females = KennelOverview::females(m_context.folder); }))
        m_females.clear();
    for (const KennelOverview::Female &female : std::as_const(m_females))
        rows.append(KennelOverview::cells(female));
    return std::make_unique<ExportRows>(std::move(rows));
}

void frmAllevamento::showEvent(QShowEvent *event)
{
    GridWindow::showEvent(event);
    // Spontaneous show events come from the window system, for example on restoring the window, so
    // the summary is read only when the window itself is shown and not again on each restore.
    if (!event->spontaneous())
        btnMostraClick();
}

void frmAllevamento::rowDoubleClicked(int row)
{
    // The row must index m_females, which holds exactly the rows readRows last built.
    if (row < 0 || row >= m_females.size())
        return;
    const KennelOverview::Female &female = m_females.at(row);
    frmCaloriCane heats(m_context, this, { female.name, female.breed, QString::number(female.dog) });
    heats.exec();
    // The heats window may have added or changed heats and matings, so the rows are read again.
    showRows(readRows());
}

void frmAllevamento::btnMostraClick()
{
    const int year = txtAnno->text().toInt();
    // Only digits can be typed, so a size of 4 means four digits: "2023" gives 2023 and passes,
    // "0000" gives 0 and fails, "999" and an empty box fail on size.
    if (txtAnno->text().size() != 4 || year < 1) {
        m_context.platform.messages.warning(this,
            QString::fromUtf8("Attenzione: indicare l'anno solare utilizzando quattro cifre."));
        txtAnno->setFocus();
        txtAnno->selectAll();
        return;
    }
    QString summary;
    // On a failed read the label and m_summary keep the previous year's text.
    if (read([&] { summary = KennelOverview::yearSummary(m_context.folder, year); })) {
        m_summary = summary;
        lblRiepilogo->setText(summary);
    }
}

void frmAllevamento::cmdStampaClick()
{
    // The stored summary is printed as an extra line; it stays empty while no year has been shown.
    printGrid(m_context, this, QStringLiteral("Allevamento: fattrici, calori e accoppiamenti"), grid(),
        SpreadsheetExports::kennel(), printedWidths, QStringLiteral("Nessuna femmina in archivio."), { m_summary });
}
