/*
 * Keeps one female's heats and the matings of each heat. showHeats reads both logs for her
 * position, keeps all her matings in m_allMatings and gives the heats to HeatTable;
 * showMatingsOfHeat then fills the matings table from m_allMatings for whichever heat is selected,
 * so changing the heat selection replaces the matings shown. Every add, replace or remove writes
 * through HeatLog and then calls showHeats again, selecting the entry concerned; a replace or
 * remove that returns false goes to rereadChanged, which reports the change and rereads. The sire
 * box lists an "outside sire" entry followed by the archive's males, so its index minus one
 * indexes m_sires.
 */
#include "dogs/frmCaloriCane.h"

#include "core/DateText.h"
#include "dogs/litters/frmCucciolata.h"
#include "help/Help.h"
#include "kennel/HeatTable.h"
#include "kennel/Inbreeding.h"
#include "kennel/MatingTable.h"
#include "kennel/PedigreeTexts.h"
#include "storage/DogRecord.h"
#include "storage/HeatRecord.h"
#include "storage/MatingRecord.h"
#include "storage/ShortText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using HeatLog::Heat;
using HeatLog::Mating;

namespace {

// Three widths for the heats table's columns; sizeColumns takes exactly three.
constexpr int heatColumnWidths[] = { 86, 86, 140 };
constexpr int matingColumnWidths[] = { 160, 84, 220 };

// The %1 in the last message receives the count of entries skipped because their date could not be
// read.
const DogLogKind heats {
    "frmCaloriCane",
    " Calori e accoppiamenti",
    HeatLog::heatsFormat,
    MessageBoxes::Buttons::OkAlone,
    "Il calore o l'accoppiamento è stato modificato da un'altra copia del programma: l'elenco viene riletto.",
    "Attenzione: 1 calore o accoppiamento non è stato mostrato perché la sua data non è leggibile.",
    "Attenzione: %1 calori o accoppiamenti non sono stati mostrati perché la loro data non è leggibile.",
};

template<typename Model> void sizeColumns(QTableView *view, Model *model, const int (&widths)[3])
{
    // The model is set before the widths because the view has no columns to size until it has one.
    view->setModel(model);
    for (int column = 0; column < 3; ++column)
        view->setColumnWidth(column, widths[column]);
}

} // namespace

frmCaloriCane::frmCaloriCane(AppContext &context, QWidget *card, const LoggedDog &dog)
    : DogLogWindow(context, card, dog, heats)
    , m_dogPosition(m_dog.position.toLongLong())
    , m_form(this)
    , m_heats(new HeatTable(this))
    , m_matings(new MatingTable(this))
{
    sizeColumns(m_form.tblCalori, m_heats, heatColumnWidths);
    sizeColumns(m_form.tblAccoppiamenti, m_matings, matingColumnWidths);

    formBuilt(HeatRecord::Inizio, m_form.impData, [this] { return saveHeat(); });

    connect(m_form.tblCalori->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &frmCaloriCane::tblCaloriSelected);
    connect(m_form.tblAccoppiamenti->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &frmCaloriCane::tblAccoppiamentiSelected);
    connect(m_form.btnAggiungi, &QPushButton::clicked, this, &frmCaloriCane::btnAggiungiClick);
    // pickedHeat refuses when no heat is selected, so the edit only runs on a chosen heat.
    connect(m_form.btnModifica, &QPushButton::clicked, this, [this] {
        if (const std::optional<Heat> picked = pickedHeat("Modifica", "Modifica"))
            modifyHeat(*picked);
    });
    connect(m_form.btnElimina, &QPushButton::clicked, this, &frmCaloriCane::btnEliminaClick);
    connect(m_form.btnAggiungiAccoppiamento, &QPushButton::clicked, this,
            &frmCaloriCane::btnAggiungiAccoppiamentoClick);
    connect(m_form.btnModificaAccoppiamento, &QPushButton::clicked, this,
            &frmCaloriCane::btnModificaAccoppiamentoClick);
    connect(m_form.btnEliminaAccoppiamento, &QPushButton::clicked, this,
            &frmCaloriCane::btnEliminaAccoppiamentoClick);
    connect(m_form.btnCucciolata, &QPushButton::clicked, this, &frmCaloriCane::btnCucciolataClick);
    // Picking a sire shows his test-mating coefficient and switches the outside-sire boxes on or
    // off.
    connect(m_form.cboStallone, &QComboBox::currentIndexChanged, this, &frmCaloriCane::showCoefficient);
    // The first mating date drives the whelping estimate, updated on every keystroke.
    connect(m_form.txtData1, &QLineEdit::textChanged, this, &frmCaloriCane::showWhelping);
    connect(m_form.cmdGuida, &QPushButton::clicked, this, [this] { openHelp(m_context, this, HelpPage::Heats); });
    connect(m_form.btnChiudi, &QPushButton::clicked, this, &QDialog::close);
}

QString frmCaloriCane::matingsPath() const
{
    return m_context.folder.filePath(MatingRecord::fileName());
}

void frmCaloriCane::FormShow()
{
    setWindowTitle(QStringLiteral(" Calori e accoppiamenti - ") + dogTitle());
    m_form.lblTitolo->setText(QStringLiteral("Calori e accoppiamenti di ") + dogTitle());
    entry().setValue(HeatRecord::Cane, m_dog.position);
    // Sires come before blankMating, which sets the sire box to index 0 and so needs its entries
    // in place.
    readSires();
    blankHeat();
    blankMating();
    // The latest heat is selected only when the logs could be read.
    if (showHeats())
        showLatest();
    m_form.txtInizio->setFocus();
}

void frmCaloriCane::showLatest()
{
    const QList<Heat> &heats = m_heats->heats();
    if (heats.isEmpty())
        return;
    // The last heat of the table's list is selected, then the last of its matings.
    const qint64 heat = heats.last().position;
    showEntryAt(m_form.tblCalori, *m_heats, heat);
    const QList<Mating> matings = HeatLog::matingsOfHeat(m_allMatings, heat);
    if (!matings.isEmpty())
        showMatingsOfHeat(matings.last().position);
}

void frmCaloriCane::readSires()
{
    Pedigree::Breeders breeders;
    fileAction([&] { breeders = Pedigree::breedersOf(m_context.folder.filePath(DogRecord::fileName)); });
    // If the archive cannot be read, breeders stays empty and the box offers only the outside-sire
    // entry.
    m_sires = breeders.males;
    m_form.cboStallone->clear();
    // This entry sits at index 0, so m_sires[i] is at index i + 1 in the box.
    m_form.cboStallone->addItem(QStringLiteral("(stallone esterno)"));
    for (const Pedigree::Breeder &sire : std::as_const(m_sires))
        m_form.cboStallone->addItem(PedigreeTexts::breederLabel(sire));
}

bool frmCaloriCane::showHeats(qint64 selectHeat, qint64 selectMating)
{
    HeatLog::Log<Heat> heatLog;
    HeatLog::Log<Mating> matingLog;
    if (!fileAction([&] {
            heatLog = HeatLog::readHeats(filePath(), m_dogPosition);
            matingLog = HeatLog::readMatings(matingsPath(), m_dogPosition);
        }))
        return false;
    // Unreadable entries of both logs are reported together: 1 heat and 2 matings give the plural
    // message with 3.
    sayUnreadable(heatLog.unreadable + matingLog.unreadable);
    // All matings are stored before the heats reach their table, so anything that shows matings
    // for a heat finds the new list.
    m_allMatings = matingLog.items;
    m_heats->setHeats(heatLog.items);
    showNextHeat();
    // The named heat is selected, then the named mating among that heat's matings.
    showEntryAt(m_form.tblCalori, *m_heats, selectHeat);
    showMatingsOfHeat(selectMating);
    return true;
}

void frmCaloriCane::showNextHeat()
{
    const HeatLog::NextHeat next = HeatLog::nextHeat(m_heats->heats());
    if (!next.expected.isValid()) {
        m_form.lblProssimo->clear();
        return;
    }
    // With an average interval known it is shown, for example "intervallo medio 182 giorni";
    // otherwise the estimate is stated as six months after the last heat.
    const QString how = next.averageDays > 0 ? QStringLiteral("intervallo medio %1 giorni").arg(next.averageDays)
                                             : QString::fromUtf8("sei mesi dopo l'ultimo");
    m_form.lblProssimo->setText(
        QStringLiteral("Prossimo calore previsto: %1 (%2)").arg(DateText::format(next.expected), how));
}

std::optional<Heat> frmCaloriCane::selectedHeat() const
{
    const std::optional<int> row = selectedRow(m_form.tblCalori);
    if (!row)
        return std::nullopt;
    // The selected row indexes the list the heats table holds.
    return m_heats->heats()[*row];
}

void frmCaloriCane::tblCaloriSelected()
{
    if (const std::optional<Heat> shown = selectedHeat()) {
        entry().setValue(HeatRecord::Inizio, DateText::format(shown->start));
        entry().setValue(HeatRecord::Fine, DateText::format(shown->end));
        entry().setValue(HeatRecord::Note, shown->note);
        entry().setValue(HeatRecord::Preavviso, QString::number(shown->noticeDays));
        entryShown();
    }
    // Runs even when the selection was cleared, so the matings table empties when no heat is
    // selected.
    showMatingsOfHeat(0);
}

void frmCaloriCane::showMatingsOfHeat(qint64 selectMating)
{
    const std::optional<Heat> heat = selectedHeat();
    // With no heat selected the matings table gets an empty list.
    m_matings->setMatings(heat ? HeatLog::matingsOfHeat(m_allMatings, heat->position) : QList<Mating>());
    showEntryAt(m_form.tblAccoppiamenti, *m_matings, selectMating);
    // With no mating selected the mating boxes are cleared, so they never show a mating from
    // another heat.
    if (!selectedMating())
        blankMating();
    enableLitter();
}

void frmCaloriCane::blankHeat()
{
    entry().clear(HeatRecord::Inizio, HeatRecord::Note);
    // After clearing, the notice box is set back to the default number of days.
    m_form.txtPreavviso->setText(QString::number(HeatLog::defaultNoticeDays));
}

void frmCaloriCane::blankMating()
{
    for (QLineEdit *box : { m_form.txtData1, m_form.txtData2, m_form.txtData3, m_form.txtStalloneEsterno,
             m_form.txtProprietarioStallone, m_form.txtNoteAccoppiamento })
        box->clear();
    m_form.cboStallone->setCurrentIndex(0);
    m_form.chkNonRiuscito->setChecked(false);
}

std::optional<Heat> frmCaloriCane::checkedHeat()
{
    // checkHeat returns the first problem found; its box number, 0 to 2, indexes the boxes in the
    // same order as its arguments.
    const std::optional<HeatLog::Problem> problem
        = HeatLog::checkHeat(m_form.txtInizio->text(), m_form.txtFine->text(), m_form.txtPreavviso->text());
    if (problem) {
        warning(problem->message);
        QLineEdit *const boxes[] = { m_form.txtInizio, m_form.txtFine, m_form.txtPreavviso };
        boxes[problem->box]->setFocus();
        return std::nullopt;
    }
    Heat typed;
    typed.dog = m_dogPosition;
    typed.start = DateText::parse(trimmedView(m_form.txtInizio->text()));
    typed.end = DateText::parse(trimmedView(m_form.txtFine->text()));
    typed.note = entry().value(HeatRecord::Note);
    // checkHeat has already accepted the notice text, so parseNotice is expected to give a value
    // here.
    typed.noticeDays = *HeatLog::parseNotice(m_form.txtPreavviso->text());
    return typed;
}

std::optional<Heat> frmCaloriCane::pickedHeat(const char *action, const char *button)
{
    const std::optional<int> row
        = pickedRow(m_form.tblCalori, action, button, "l'elenco non contiene nessun calore", "un calore");
    if (!row)
        return std::nullopt;
    return m_heats->heats()[*row];
}

bool frmCaloriCane::btnAggiungiClick()
{
    const std::optional<Heat> typed = checkedHeat();
    if (!typed)
        return false;
    qint64 position = 0;
    // HeatLog::add returns the new heat's position, and showHeats then selects it.
    if (!fileAction([&] { position = HeatLog::add(filePath(), *typed); }))
        return false;
    entryShown();
    showHeats(position);
    return true;
}

bool frmCaloriCane::saveHeat()
{
    const std::optional<Heat> edited = selectedHeat();
    // With a heat selected the boxes replace it; with none they are added as a new heat.
    return edited ? modifyHeat(*edited) : btnAggiungiClick();
}

bool frmCaloriCane::modifyHeat(const Heat &shown)
{
    const std::optional<Heat> typed = checkedHeat();
    if (!typed)
        return false;
    bool replaced = false;
    if (!fileAction([&] { replaced = HeatLog::replace(filePath(), shown, *typed); }))
        return false;
    // A false result means the stored heat no longer matched the one shown, so the log is reported
    // and reread instead.
    if (!replaced) {
        rereadChanged();
        return false;
    }
    entryShown();
    showHeats(shown.position);
    return true;
}

void frmCaloriCane::btnEliminaClick()
{
    const std::optional<Heat> picked = pickedHeat("Eliminazione", "Elimina");
    if (!picked)
        return;
    // Her matings of this heat are counted so the question says whether 0, 1 or several matings
    // stay in the archive without their heat.
    const qsizetype matings = HeatLog::matingsOfHeat(m_allMatings, picked->position).size();
    const QString also = matings == 0 ? QString()
        : matings == 1               ? QString::fromUtf8(" Il suo accoppiamento resta in archivio senza calore.")
                                     : QString::fromUtf8(" I suoi %1 accoppiamenti restano in archivio senza calore.")
                                         .arg(matings);
    if (!m_context.platform.messages.question(this,
            QString::fromUtf8("Eliminare il calore iniziato il %1?%2").arg(DateText::format(picked->start), also)))
        return;
    bool removed = false;
    if (!fileAction([&] { removed = HeatLog::remove(filePath(), *picked); }))
        return;
    if (!removed) {
        rereadChanged();
        return;
    }
    // The removed heat's values are cleared from the boxes before the reread.
    blankHeat();
    entryShown();
    showHeats();
}

void frmCaloriCane::rereadChanged()
{
    // The change is reported before the reread so the message explains why the lists change.
    sayChangedElsewhere();
    showHeats();
    // What the boxes hold no longer stands for a stored heat.
    entryShown();
}

std::optional<Mating> frmCaloriCane::selectedMating() const
{
    const std::optional<int> row = selectedRow(m_form.tblAccoppiamenti);
    if (!row)
        return std::nullopt;
    return m_matings->matings()[*row];
}

std::optional<Mating> frmCaloriCane::pickedMating(const char *action, const char *button)
{
    const std::optional<int> row = pickedRow(m_form.tblAccoppiamenti, action, button,
        "il calore selezionato non ha nessun accoppiamento", "un accoppiamento");
    if (!row)
        return std::nullopt;
    return m_matings->matings()[*row];
}

void frmCaloriCane::tblAccoppiamentiSelected()
{
    if (const std::optional<Mating> shown = selectedMating()) {
        QLineEdit *const dates[] = { m_form.txtData1, m_form.txtData2, m_form.txtData3 };
        for (int i = 0; i < 3; ++i)
            dates[i]->setText(DateText::format(shown->dates[i]));
        // A linked sire is stored as his archive position plus one: a male at position 4 is stored
        // as 5 and, at m_sires[2], appears at box index 3.
        const auto sire = std::find_if(m_sires.cbegin(), m_sires.cend(),
            [&shown](const Pedigree::Breeder &male) { return male.position + 1 == shown->sire; });
        // A sire of 0, or a male no longer among m_sires, shows as the outside entry with the
        // stored name.
        const bool linked = shown->sire > 0 && sire != m_sires.cend();
        m_form.cboStallone->setCurrentIndex(linked ? int(sire - m_sires.cbegin()) + 1 : 0);
        m_form.txtStalloneEsterno->setText(linked ? QString() : shown->sireName);
        m_form.txtProprietarioStallone->setText(shown->sireOwner);
        m_form.txtNoteAccoppiamento->setText(shown->note);
        m_form.chkNonRiuscito->setChecked(shown->notTaken);
    }
    // Runs outside the branch so the litter button is also turned off when the selection is
    // cleared.
    enableLitter();
}

std::optional<Mating> frmCaloriCane::checkedMating(qint64 heat)
{
    const std::optional<HeatLog::Problem> problem
        = HeatLog::checkMating({ m_form.txtData1->text(), m_form.txtData2->text(), m_form.txtData3->text() });
    if (problem) {
        warning(problem->message);
        QLineEdit *const boxes[] = { m_form.txtData1, m_form.txtData2, m_form.txtData3 };
        boxes[problem->box]->setFocus();
        return std::nullopt;
    }
    // Index 0 of the box, the outside entry, gives -1.
    const int sireIndex = m_form.cboStallone->currentIndex() - 1;
    const QString outside = trimmedText(m_form.txtStalloneEsterno->text());
    // One of the two is required: a male from the list or an outside sire's name.
    if (sireIndex < 0 && outside.isEmpty()) {
        warning(QString::fromUtf8("Attenzione: scegliere lo stallone dall'elenco dei maschi dell'archivio oppure "
                                  "scriverne il nome nel campo Stallone esterno."));
        m_form.cboStallone->setFocus();
        return std::nullopt;
    }
    Mating typed;
    typed.dog = m_dogPosition;
    typed.heat = heat;
    QLineEdit *const dates[] = { m_form.txtData1, m_form.txtData2, m_form.txtData3 };
    for (int i = 0; i < 3; ++i)
        typed.dates[i] = DateText::parse(trimmedView(dates[i]->text()));
    // A linked male keeps his name and position; the sire owner is stored only for an outside
    // sire.
    if (sireIndex >= 0) {
        typed.sire = m_sires[sireIndex].position + 1; // the tree counts cards from 0
        typed.sireName = m_sires[sireIndex].name;
    } else {
        typed.sireName = outside;
        typed.sireOwner = trimmedText(m_form.txtProprietarioStallone->text());
    }
    typed.notTaken = m_form.chkNonRiuscito->isChecked();
    typed.note = trimmedText(m_form.txtNoteAccoppiamento->text());
    return typed;
}

void frmCaloriCane::btnAggiungiAccoppiamentoClick()
{
    // A mating always belongs to a heat, so a heat must be selected first.
    const std::optional<Heat> heat = pickedHeat("Aggiunta dell'accoppiamento", "Aggiungi accoppiamento");
    if (!heat)
        return;
    const std::optional<Mating> typed = checkedMating(heat->position);
    if (!typed)
        return;
    qint64 position = 0;
    if (fileAction([&] { position = HeatLog::add(matingsPath(), *typed); }))
        showHeats(heat->position, position);
}

void frmCaloriCane::btnModificaAccoppiamentoClick()
{
    const std::optional<Mating> picked = pickedMating("Modifica", "Modifica accoppiamento");
    if (!picked)
        return;
    // The edited mating stays with the heat it was under.
    const std::optional<Mating> typed = checkedMating(picked->heat);
    if (!typed)
        return;
    bool replaced = false;
    if (!fileAction([&] { replaced = HeatLog::replace(matingsPath(), *picked, *typed); }))
        return;
    if (!replaced) {
        rereadChanged();
        return;
    }
    showHeats(picked->heat, picked->position);
}

void frmCaloriCane::btnEliminaAccoppiamentoClick()
{
    const std::optional<Mating> picked = pickedMating("Eliminazione", "Elimina accoppiamento");
    if (!picked)
        return;
    if (!m_context.platform.messages.question(this,
            QString::fromUtf8("Eliminare l'accoppiamento del %1 con %2?")
                .arg(DateText::format(picked->dates[0]), picked->sireName)))
        return;
    bool removed = false;
    if (!fileAction([&] { removed = HeatLog::remove(matingsPath(), *picked); }))
        return;
    if (!removed) {
        rereadChanged();
        return;
    }
    // The reread keeps the mating's heat selected.
    showHeats(picked->heat);
}

void frmCaloriCane::btnCucciolataClick()
{
    const std::optional<Mating> picked = selectedMating();
    // A mating marked as not taken opens no litter; enableLitter also keeps the button off for it.
    if (!picked || picked->notTaken)
        return;
    // A sire of 0 means an outside stud, so no sire card is passed.
    const std::optional<qint64> sireCard = picked->sire > 0 ? std::optional(picked->sire) : std::nullopt;
    frmCucciolata::open(m_context, this, { m_dogPosition, sireCard, picked->sireName, picked->position });
}

void frmCaloriCane::enableLitter()
{
    const std::optional<Mating> picked = selectedMating();
    m_form.btnCucciolata->setEnabled(picked && !picked->notTaken);
}

void frmCaloriCane::showCoefficient()
{
    const int sireIndex = m_form.cboStallone->currentIndex() - 1;
    // The outside-sire boxes are usable only while the outside entry is chosen.
    m_form.txtStalloneEsterno->setEnabled(sireIndex < 0);
    m_form.txtProprietarioStallone->setEnabled(sireIndex < 0);
    if (sireIndex < 0) {
        m_form.lblCoefficiente->clear();
        return;
    }
    // Her position minus one puts the dam in the same counting from 0 as the sires, whose stored
    // value is position plus one.
    const Pedigree::Breeder dam { m_dogPosition - 1, m_dog.name, m_dog.breed, m_dog.birth };
    Pedigree::Tree tree;
    if (!fileAction([&] {
            tree = Pedigree::buildFromArchive(m_context.folder.filePath(DogRecord::fileName),
                Pedigree::Root::testMating(m_sires[sireIndex], dam));
        })) {
        // If the archive cannot be read, no coefficient is shown.
        m_form.lblCoefficiente->clear();
        return;
    }
    m_form.lblCoefficiente->setText(PedigreeTexts::inbreedingLine(Pedigree::coefficientsOf(tree).inbreeding));
}

void frmCaloriCane::showWhelping()
{
    // An empty or invalid first date clears the whelping line.
    const QDate first = DateText::parse(trimmedView(m_form.txtData1->text()));
    m_form.lblParto->setText(first.isValid()
            ? QStringLiteral("Parto previsto: ") + MatingTable::whelpingText(HeatCycle::whelpingAfter(first))
            : QString());
}
