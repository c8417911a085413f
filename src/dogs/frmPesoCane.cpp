/*
 * Runs one dog's weight log window. The constructor wires the table, chart and boxes, and FormShow
 * reads the file through showLog. Every addition, correction or deletion goes through fileAction
 * and then rereads the file with showLog, so the table and chart show what was stored.
 * checkedWeighing gates every write, first with refusing checks and then with yes/no doubts.
 * Corrections and deletions are compared against the weighing as it was read, so a false result
 * from WeightLog means another copy changed the file and leads to rereadChangedLog. After each
 * successful change, the latest weighing before and after is compared to decide whether to offer
 * it to the card's Peso box.
 */
#include "dogs/frmPesoCane.h"

#include "core/DateText.h"
#include "dogs/WeightChartView.h"
#include "dogs/WeightReport.h"
#include "help/Help.h"
#include "kennel/WeightTable.h"
#include "platform/AppContext.h"
#include "report/printing/ReportOutput.h"
#include "storage/ShortText.h"
#include "storage/WeightRecord.h"
#include "ui/DecimalCommaValidator.h"

#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using WeightLog::Weighing;

namespace {

// Pixel widths of the table's first four columns, applied in order by the constructor.
constexpr int columnWidths[] = { 90, 76, 104, 130 };

// The settings handed to DogLogWindow: the object name, the title text, the file format, the
// button set, and the messages for a weighing changed elsewhere and for one or several unreadable
// weighings, where %1 is their count.
const DogLogKind weights {
    "frmPesoCane",
    " Registro pesate cane",
    WeightLog::format,
    MessageBoxes::Buttons::OkAlone,
    "La pesata è stata modificata da un'altra copia del programma: l'elenco viene riletto.",
    "Attenzione: 1 pesata del registro non è stata mostrata perché la sua data o il suo peso non sono leggibili.",
    "Attenzione: %1 pesate del registro non sono state mostrate perché la loro data o il loro peso non sono "
    "leggibili.",
};

} // namespace

// m_birth is parsed once from the dog's birth text and then handed both to the table and to the
// checks of every typed weighing.
frmPesoCane::frmPesoCane(AppContext &context, QWidget *card, const Dog &dog, WriteWeight writeWeight)
    : DogLogWindow(context, card, dog, weights)
    , m_birth(DateText::parse(m_dog.birth))
    , m_writeWeight(std::move(writeWeight))
    , m_form(this)
    , m_table(new WeightTable(this))
{
    m_form.tblPesate->setModel(m_table);
    for (int column = 0; column < int(std::size(columnWidths)); ++column)
        m_form.tblPesate->setColumnWidth(column, columnWidths[column]);

    // Registers the date field and its box with DogLogWindow, and saveEntry as the callback that
    // stores what the boxes hold.
    formBuilt(WeightRecord::Data, m_form.impData, [this] { return saveEntry(); });
    // A weight is no amount: the point is its decimal comma, and a key that
    // cannot belong to a weight is refused rather than dropped.
    m_form.txtPeso->setValidator(new DecimalCommaValidator(3, m_form.txtPeso));

    // Connected after setModel, so it uses the selection model the view now holds; picking a row
    // copies that weighing into the boxes.
    connect(m_form.tblPesate->selectionModel(), &QItemSelectionModel::selectionChanged, this,
        &frmPesoCane::tblPesateSelected);
    connect(m_form.btnAggiungi, &QPushButton::clicked, this, &frmPesoCane::btnAggiungiClick);
    connect(m_form.btnModifica, &QPushButton::clicked, this, &frmPesoCane::btnModificaClick);
    connect(m_form.btnElimina, &QPushButton::clicked, this, &frmPesoCane::btnEliminaClick);
    connect(m_form.cmdStampa, &QPushButton::clicked, this, &frmPesoCane::cmdStampaClick);
    connect(m_form.cmdPdf, &QPushButton::clicked, this, &frmPesoCane::cmdPdfClick);
    connect(m_form.cmdGuida, &QPushButton::clicked, this,
            [this] { openHelp(m_context, this, HelpPage::WeightLog); });
    connect(m_form.btnChiudi, &QPushButton::clicked, this, &QDialog::close);
}

QString frmPesoCane::title() const
{
    return QStringLiteral("Registro pesate di ") + dogTitle();
}

void frmPesoCane::FormShow()
{
    m_form.lblTitolo->setText(title());
    // Opening the window creates the dog's empty weight file, as the costs do.
    showLog();
    m_form.txtData->setFocus();
}

bool frmPesoCane::showLog(qint64 selectPosition)
{
    WeightLog::Log log;
    // fileAction reports a failed read itself; returning false here leaves the table and chart as
    // they were.
    if (!fileAction([&] { log = WeightLog::read(filePath()); }))
        return false;
    // Unreadable weighings are only counted here; the message for one or for several comes from
    // the settings above.
    sayUnreadable(log.unreadable);
    m_table->setLog(log.weighings, m_birth);
    WeightChartView::show(m_form.grafPeso, log.weighings);
    // The empty-chart label shows only when the log has no weighings.
    m_form.lblGraficoVuoto->setVisible(log.weighings.isEmpty());
    showEntryAt(m_form.tblPesate, *m_table, selectPosition);
    return true;
}

std::optional<Weighing> frmPesoCane::selected() const
{
    const std::optional<int> row = selectedRow(m_form.tblPesate);
    if (!row)
        return std::nullopt;
    // The row indexes m_table->weighings() directly, so this relies on the view's rows being in
    // the same order as that list.
    return m_table->weighings()[*row];
}

void frmPesoCane::tblPesateSelected()
{
    const std::optional<Weighing> weighing = selected();
    if (!weighing)
        return;
    // The weight goes in as kilograms text; entryShown then marks the filled boxes as the values
    // now shown.
    entry().setValue(WeightRecord::Data, DateText::format(weighing->date));
    entry().setValue(WeightRecord::Peso, WeightLog::kilograms(weighing->grams));
    entry().setValue(WeightRecord::Note, weighing->note);
    entryShown();
}

std::optional<Weighing> frmPesoCane::checkedWeighing(qint64 editedPosition)
{
    // After a refused check or a declined doubt, the focus goes to the box at fault: the date box
    // for Problem::Date, the weight box for anything else.
    const auto focusOn = [this](WeightLog::Problem::Box box) {
        (box == WeightLog::Problem::Date ? m_form.txtData : m_form.txtPeso)->setFocus();
    };
    // editedPosition is 0 for a new weighing and the stored position for a correction; check gets
    // it together with the whole log and the birth date, and the first problem found stops the
    // save.
    const std::optional<WeightLog::Problem> problem = WeightLog::check(
        m_form.txtData->text(), m_form.txtPeso->text(), m_table->weighings(), editedPosition, m_birth);
    if (problem) {
        warning(problem->message);
        focusOn(problem->box);
        return std::nullopt;
    }
    // This relies on check having accepted the weight text, since parseGrams is dereferenced
    // directly; the note is stored trimmed.
    const Weighing weighing { DateText::parse(trimmedView(m_form.txtData->text())),
        *WeightLog::parseGrams(m_form.txtPeso->text()), trimmedText(m_form.txtNote->text()), editedPosition };
    // Doubts are questions, not refusals: each is asked in turn, measured against today's date,
    // and a No to any one drops the save.
    for (const WeightLog::Problem &doubt :
        WeightLog::doubts(weighing, m_table->weighings(), m_context.platform.clock.today())) {
        if (!m_context.platform.messages.question(this, doubt.message)) {
            focusOn(doubt.box);
            return std::nullopt;
        }
    }
    return weighing;
}

std::optional<Weighing> frmPesoCane::selectedWeighing(const char *action, const char *button)
{
    const std::optional<int> row
        = pickedRow(m_form.tblPesate, action, button, "l'elenco non contiene nessuna pesata", "una pesata");
    if (!row)
        return std::nullopt;
    return m_table->weighings()[*row];
}

bool frmPesoCane::btnAggiungiClick()
{
    // Position 0 marks a new weighing for the checks.
    std::optional<Weighing> weighing = checkedWeighing(0);
    if (!weighing)
        return false;
    // Taken before writing, so offerLatestIfChanged can tell whether this weighing became the
    // latest.
    const std::optional<Weighing> latestBefore = latestWeighing();
    // add returns the file position of the new weighing, which showLog then selects.
    if (!fileAction([&] { weighing->position = WeightLog::add(filePath(), *weighing); }))
        return false;
    entryShown();
    // If the reread fails, the file was still written, so true is returned but no weight is
    // offered.
    if (showLog(weighing->position))
        offerLatestIfChanged(latestBefore);
    return true;
}

bool frmPesoCane::saveEntry()
{
    // A selected row means the boxes are a correction of it; with no row selected they become a
    // new weighing.
    const std::optional<Weighing> edited = selected();
    return edited ? modify(*edited) : btnAggiungiClick();
}

std::optional<Weighing> frmPesoCane::latestWeighing() const
{
    const QList<Weighing> &inDateOrder = m_table->weighings();
    // weighings() is in date order, so the last entry is the latest; an empty log gives none.
    return inDateOrder.isEmpty() ? std::nullopt : std::optional<Weighing>(inDateOrder.last());
}

// Whatever changed the log (an addition, a correction, a deletion), the
// card's Peso is offered the latest weight once that is another.
void frmPesoCane::offerLatestIfChanged(const std::optional<Weighing> &latestBefore)
{
    const std::optional<Weighing> latest = latestWeighing();
    // Example: the latest before is 1 March at 12000 g. Adding 10 March at 12400 g changes the
    // latest and is offered; adding 20 February leaves it and asks nothing. Deleting the latest
    // offers the one before it; deleting the only weighing offers nothing.
    if (latest && (!latestBefore || latestBefore->date != latest->date || latestBefore->grams != latest->grams))
        offerAsCardWeight(*latest);
}

void frmPesoCane::offerAsCardWeight(const Weighing &weighing)
{
    const QString weight = WeightLog::kilograms(weighing.grams) + QStringLiteral(" kg");
    // Only the card's Peso box is written, through m_writeWeight, and only on Yes; the card stays
    // unsaved until its own Save.
    if (m_context.platform.messages.question(this,
            QString::fromUtf8("La pesata del %1 è la più recente del registro.\r\n\r\n"
                              "Scrivere \"%2\" nel campo Peso della scheda del cane? La scheda andrà poi "
                              "salvata con il pulsante Salva.")
                .arg(DateText::format(weighing.date), weight)))
        m_writeWeight(weight);
}

bool frmPesoCane::btnModificaClick()
{
    const std::optional<Weighing> picked = selectedWeighing("Modifica", "Modifica pesata");
    // With no usable row, selectedWeighing has already said why, and nothing is written.
    return picked && modify(*picked);
}

bool frmPesoCane::modify(const Weighing &selected)
{
    // The selected position is passed so the checks treat this as a correction of that weighing.
    std::optional<Weighing> weighing = checkedWeighing(selected.position);
    if (!weighing)
        return false;
    const std::optional<Weighing> latestBefore = latestWeighing();
    bool replaced = false;
    // replace is given the weighing as it was read, so false means the stored one no longer
    // matches it.
    if (!fileAction([&] { replaced = WeightLog::replace(filePath(), selected, *weighing); }))
        return false;
    if (!replaced) {
        rereadChangedLog();
        return false;
    }
    entryShown();
    // Reselects the corrected weighing by its position.
    if (showLog(selected.position))
        offerLatestIfChanged(latestBefore);
    return true;
}

void frmPesoCane::rereadChangedLog()
{
    // The message comes first; then the log is read as the file holds it now.
    sayChangedElsewhere();
    showLog();
    // What the boxes hold no longer stands for a stored weighing.
    entryShown();
}

void frmPesoCane::btnEliminaClick()
{
    const std::optional<Weighing> picked = selectedWeighing("Eliminazione", "Elimina pesata");
    if (!picked)
        return;
    // Asks with the weighing's date and weight; a No leaves the log alone.
    if (!m_context.platform.messages.question(this,
            QString::fromUtf8("Eliminare dal registro la pesata del %1 (%2 kg)?")
                .arg(DateText::format(picked->date), WeightLog::kilograms(picked->grams))))
        return;
    const std::optional<Weighing> latestBefore = latestWeighing();
    bool removed = false;
    // remove compares with the picked weighing as read; false means another copy changed or
    // removed it.
    if (!fileAction([&] { removed = WeightLog::remove(filePath(), *picked); }))
        return;
    if (!removed) {
        rereadChangedLog();
        return;
    }
    // Cleared before entryShown, so the boxes no longer hold the deleted weighing when they are
    // marked as shown.
    entry().clear(WeightRecord::Data, WeightRecord::Note);
    entryShown();
    // Called with no position to select, since the deleted row is gone.
    if (showLog())
        offerLatestIfChanged(latestBefore);
}

void frmPesoCane::cmdStampaClick()
{
    // Prints from the table as shown, not from a fresh read of the file.
    ReportOutput::preview(m_context, this, weightReport(title(), *m_table));
}

void frmPesoCane::cmdPdfClick()
{
    const QString documentTitle = title();
    // The file name is built from "Peso" and the dog's name, and the window title doubles as the
    // document's title.
    ReportOutput::savePdfAndOfferToOpen(m_context, this, weightReport(documentTitle, *m_table),
        { ReportOutput::pdfFileName({ QStringLiteral("Peso"), m_dog.name }), documentTitle,
            QStringLiteral("del registro delle pesate") });
}
