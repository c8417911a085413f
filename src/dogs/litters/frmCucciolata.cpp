/*
 * Runs the litter window of one mating: the litter record with its date of birth, and the puppies
 * stored against the litter's position. open and openLitter read the litter and run the dialog
 * modally, and showEvent reads the parents' names and the puppies. A litter at position 0 is not
 * stored yet; storeLitter writes it before any puppy is added or registered, so each puppy carries
 * the litter's position. Each puppy change is compared against the puppy as last read, and a
 * mismatch means another copy changed the file, so the list is reread. m_unsaved gets typedValues
 * and saveTyped, and done closes only when it allows leaving.
 */
#include "dogs/litters/frmCucciolata.h"

#include "core/DateText.h"
#include "dogs/litters/LitterList.h"
#include "export/DocumentExport.h"
#include "export/SpreadsheetExports.h"
#include "help/Help.h"
#include "kennel/DogCards.h"
#include "kennel/LitterRegistration.h"
#include "kennel/LitterTable.h"
#include "kennel/WeightLog.h"
#include "report/printing/ListReport.h"
#include "search/SearchWindow.h"
#include "search/Searches.h"
#include "storage/DogRecord.h"
#include "storage/LitterRecord.h"
#include "storage/OwnerRecord.h"
#include "storage/PuppyRecord.h"
#include "storage/Record.h"
#include "storage/ShortText.h"
#include "ui/Centring.h"

#include <QCheckBox>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QShowEvent>
#include <QTableView>

#include <algorithm>

namespace {

// Nome, Sesso, Colore, Segni, Peso alla nascita, Note, Proprietario, Peso attuale.
constexpr int columnWidths[] = { 150, 55, 110, 170, 125, 150, 150 };

// The shared message for a puppy replace or remove that found the stored record no longer matching
// the one read.
QString changedElsewhere()
{
    return QString::fromUtf8("Attenzione: il cucciolo è stato modificato o eliminato da un'altra copia del "
                             "programma. L'elenco è stato letto di nuovo: controllarlo e ripetere l'operazione.");
}

} // namespace

frmCucciolata::frmCucciolata(AppContext &context, QWidget *parent, const Litters::Litter &litter)
    : QDialog(parent)
    , m_context(context)
    , m_litter(litter)
    , m_form(this)
    , m_table(new LitterTable(this))
{
    setObjectName(QStringLiteral("frmCucciolata"));
    setWindowTitle(QStringLiteral("Cucciolata"));
    m_form.tblCuccioli->setModel(m_table);
    for (int column = 0; column < int(std::size(columnWidths)); ++column)
        m_form.tblCuccioli->setColumnWidth(column, columnWidths[column]);
    // The date box starts from the litter's date; for a litter built by open without a stored
    // match, that is today.
    m_form.txtDataNascita->setText(DateText::format(m_litter.born));
    move(centredIn(context.platform.screen.size(), size()));

    // Connected after setModel, so it uses the selection model the view now holds.
    connect(m_form.tblCuccioli->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &frmCucciolata::tblCuccioliSelected);
    connect(m_form.btnAggiungi, &QPushButton::clicked, this, &frmCucciolata::btnAggiungiClick);
    connect(m_form.btnModifica, &QPushButton::clicked, this, &frmCucciolata::btnModificaClick);
    connect(m_form.btnElimina, &QPushButton::clicked, this, &frmCucciolata::btnEliminaClick);
    connect(m_form.btnRegistra, &QPushButton::clicked, this, &frmCucciolata::btnRegistraClick);
    connect(m_form.btnVenduto, &QPushButton::clicked, this, &frmCucciolata::btnVendutoClick);
    connect(m_form.cmdStampa, &QPushButton::clicked, this, &frmCucciolata::cmdStampaClick);
    connect(m_form.cmdEsporta, &QPushButton::clicked, this, &frmCucciolata::cmdEsportaClick);
    connect(m_form.cmdGuida, &QPushButton::clicked, this, [this] { openHelp(m_context, this, HelpPage::Litter); });
    connect(m_form.btnChiudi, &QPushButton::clicked, this, &QDialog::close);
    // m_unsaved gets typedValues to read the boxes and saveTyped to store them; remember() is
    // called below after each reload, selection and clearing.
    m_unsaved.emplace(context.platform.messages, this, [this] { return typedValues(); }, [this] { return saveTyped(); });
}

void frmCucciolata::done(int result)
{
    // Closing the dialog reaches done, and QDialog::done runs only when allowsLeaving returns
    // true.
    if (m_unsaved->allowsLeaving())
        QDialog::done(result);
}

void frmCucciolata::open(AppContext &context, QWidget *parent, const LitterParents &parents)
{
    // Starts as a litter built from the given parents, born today.
    Litters::Litter litter;
    litter.dam = parents.dam;
    litter.sireCard = parents.sireCard;
    litter.sireName = parents.sireName;
    litter.mating = parents.mating;
    litter.born = context.platform.clock.today();
    const bool read = runFileAction(context.platform.messages, parent,
        { MessageBoxes::Kind::Warning, MessageBoxes::Buttons::OkAlone }, [&] {
            // Mating 0 has no stored litter to match, so the litter is kept as built.
            if (parents.mating == 0)
                return;
            // Looks among the dam's stored litters for the one of this mating; if several match,
            // the last one read wins.
            for (const Litters::Litter &stored :
                 Litters::littersOf(context.folder.filePath(LitterRecord::fileName()), parents.dam)) {
                if (stored.mating == parents.mating)
                    litter = stored;
            }
        });
    // A failed read opens no window, once runFileAction has shown its warning.
    if (!read)
        return;
    // exec runs the dialog modally; the window lives on this stack until it closes.
    frmCucciolata window(context, parent, litter);
    window.exec();
}

void frmCucciolata::openLitter(AppContext &context, QWidget *parent, qint64 litterPosition)
{
    std::optional<Litters::Litter> litter;
    const bool read = runFileAction(context.platform.messages, parent,
        { MessageBoxes::Kind::Warning, MessageBoxes::Buttons::OkAlone },
        [&] { litter = Litters::litterAt(context.folder.filePath(LitterRecord::fileName()), litterPosition); });
    if (!read)
        return;
    // The file was read, but no litter is at that position any more.
    if (!litter) {
        context.platform.messages.warning(parent,
            QString::fromUtf8("Attenzione: la cucciolata non si trova più in archivio."), MessageBoxes::Buttons::OkAlone);
        return;
    }
    frmCucciolata window(context, parent, *litter);
    window.exec();
}

void frmCucciolata::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Spontaneous show events come from the window system, for example on restoring from
    // minimised; only the dialog's own show reads the parents and puppies.
    if (event->spontaneous())
        return;
    showParents();
    reload();
}

void frmCucciolata::warning(const QString &text)
{
    m_context.platform.messages.warning(this, text, MessageBoxes::Buttons::OkAlone);
}

void frmCucciolata::showParents()
{
    // The dam always has a card; the sire has one only when sireCard is set.
    QList<qint64> cards { m_litter.dam };
    if (m_litter.sireCard)
        cards.append(*m_litter.sireCard);
    QHash<qint64, QString> names;
    // A failed read leaves names empty: the dam's label and the title then show an empty name, and
    // the sire falls back to sireName.
    fileAction([&] { names = DogCards::names(m_context.folder.filePath(DogRecord::fileName), cards); });
    m_damName = names.value(m_litter.dam);
    // A sire card whose name is not found falls back to the stored sireName, and without the
    // outside-stud mark.
    const QString sire = m_litter.sireCard && names.contains(*m_litter.sireCard) ? names.value(*m_litter.sireCard)
                                                                                 : m_litter.sireName;
    m_form.lblMadre->setText(m_damName);
    // Example: with no sire card and a sireName of "Rex", the label reads "Rex (stallone
    // esterno)".
    m_form.lblPadre->setText(m_litter.sireCard ? sire : sire + QString::fromUtf8(" (stallone esterno)"));
    m_form.lblTitolo->setText(QStringLiteral("Cucciolata di %1").arg(m_damName));
}

void frmCucciolata::reload(qint64 position)
{
    QList<LitterTable::Row> rows;
    // A litter at position 0 has no puppies to read, so the table is emptied without touching the
    // file; a failed read keeps the table as it was and skips remember().
    if (m_litter.position != 0
        && !fileAction([&] { rows = LitterTable::read(m_context.folder, m_litter.position); }))
        return;
    m_table->setRows(rows);
    // rowOf gives a negative row when the position is not among the rows, and then nothing is
    // selected.
    const int row = m_table->rowOf(position);
    if (row >= 0)
        m_form.tblCuccioli->selectRow(row);
    m_unsaved->remember();
}

std::optional<int> frmCucciolata::selectedRow() const
{
    const QModelIndexList rows = m_form.tblCuccioli->selectionModel()->selectedRows();
    if (rows.isEmpty())
        return std::nullopt;
    // Selection is single, so the first selected row is the only one.
    return rows.constFirst().row();
}

std::optional<int> frmCucciolata::pickedRow(const char *action)
{
    // An empty litter gets its own message before the selection is looked at.
    if (m_table->rowCount() == 0) {
        warning(QString::fromUtf8("Attenzione: la cucciolata non ha ancora nessun cucciolo."));
        return std::nullopt;
    }
    const std::optional<int> row = selectedRow();
    if (!row)
        warning(QString::fromUtf8("Attenzione: selezionare nella tabella il cucciolo da %1.").arg(QString::fromUtf8(action)));
    return row;
}

void frmCucciolata::tblCuccioliSelected()
{
    const std::optional<int> row = selectedRow();
    if (!row)
        return;
    const Litters::Puppy &puppy = m_table->rows().at(*row).puppy;
    m_form.txtNome->setText(puppy.name);
    m_form.txtSesso->setText(puppy.sex);
    m_form.txtColore->setText(puppy.colour);
    m_form.txtSegni->setText(puppy.markings);
    // The weight box gets the table's own text for the birth-weight column, not the raw grams.
    m_form.txtPeso->setText(m_table->text(*row, LitterTable::PesoNascita));
    m_form.txtNote->setText(puppy.note);
    // remember() is called after the boxes are filled, not before.
    m_unsaved->remember();
}

void frmCucciolata::clearBoxes()
{
    for (QLineEdit *box :
         { m_form.txtNome, m_form.txtSesso, m_form.txtColore, m_form.txtSegni, m_form.txtPeso, m_form.txtNote })
        box->clear();
    // Clearing the selection also means a later saveTyped adds a new puppy rather than correcting
    // one, since it checks selectedRow.
    m_form.tblCuccioli->clearSelection();
    m_form.txtNome->setFocus();
    m_unsaved->remember();
}

QStringList frmCucciolata::typedValues() const
{
    QStringList values;
    // The date of birth comes first, at index 0; saveTyped relies on that order.
    for (const QLineEdit *box : { m_form.txtDataNascita, m_form.txtNome, m_form.txtSesso, m_form.txtColore,
                                  m_form.txtSegni, m_form.txtPeso, m_form.txtNote })
        values.append(box->text());
    return values;
}

bool frmCucciolata::saveTyped()
{
    const QStringList values = typedValues();
    // Example: if only the date changed and all six puppy boxes are blank, just the litter is
    // stored; if any puppy box holds text, it becomes a correction of the selected puppy or, with
    // none selected, a new one.
    if (std::all_of(values.cbegin() + 1, values.cend(), [](const QString &text) { return trimmedText(text).isEmpty(); }))
        return storeLitter();
    return selectedRow() ? btnModificaClick() : btnAggiungiClick();
}

std::optional<Litters::Puppy> frmCucciolata::typedPuppy()
{
    // checkPuppy looks only at name, sex and weight; the other boxes are stored trimmed, as typed.
    if (const auto problem = Litters::checkPuppy(m_form.txtNome->text(), m_form.txtSesso->text(), m_form.txtPeso->text())) {
        warning(problem->message);
        // The box at fault gets the focus with its text selected: Name goes to the name box, Sex
        // to the sex box, anything else to the weight box.
        QLineEdit *box = problem->box == Litters::Problem::Name ? m_form.txtNome
            : problem->box == Litters::Problem::Sex              ? m_form.txtSesso
                                                                 : m_form.txtPeso;
        box->setFocus();
        box->selectAll();
        return std::nullopt;
    }
    Litters::Puppy puppy;
    // This may still be 0 when the litter is not stored yet; btnAggiungiClick sets it again after
    // storeLitter.
    puppy.litter = m_litter.position;
    puppy.name = trimmedText(m_form.txtNome->text());
    // Example: " f " is stored as "F".
    puppy.sex = trimmedText(m_form.txtSesso->text()).toUpper();
    puppy.colour = trimmedText(m_form.txtColore->text());
    puppy.markings = trimmedText(m_form.txtSegni->text());
    // A blank weight leaves birthGrams unset here.
    if (!trimmedText(m_form.txtPeso->text()).isEmpty())
        puppy.birthGrams = WeightLog::parseGrams(m_form.txtPeso->text());
    puppy.note = trimmedText(m_form.txtNote->text());
    return puppy;
}

bool frmCucciolata::storeLitter()
{
    // Every puppy write calls this first, so the date is checked even when only a puppy changed.
    if (const auto problem = Litters::checkBorn(m_form.txtDataNascita->text())) {
        warning(problem->message);
        m_form.txtDataNascita->setFocus();
        m_form.txtDataNascita->selectAll();
        return false;
    }
    Litters::Litter litter = m_litter;
    litter.born = DateText::parse(trimmedView(m_form.txtDataNascita->text()));
    // A stored litter whose date is unchanged needs no write.
    if (m_litter.position != 0 && litter.born == m_litter.born)
        return true;
    const QString path = m_context.folder.filePath(LitterRecord::fileName());
    bool changed = true;
    std::optional<Litters::Litter> stored;
    const bool done = fileAction([&] {
        // A new litter is added to get its position; a stored one keeps its own.
        const qint64 position = m_litter.position == 0 ? Litters::add(path, litter) : m_litter.position;
        // replace compares against m_litter as last read, and false means another copy changed the
        // stored litter; a new litter has nothing to compare.
        changed = m_litter.position == 0 || Litters::replace(path, m_litter, litter);
        // Read back after writing, so m_litter holds what the file now stores, its position
        // included.
        stored = Litters::litterAt(path, position);
    });
    if (!done)
        return false;
    // This happens even after a refused replace, so the box below can show the stored date.
    if (stored)
        m_litter = *stored;
    if (!changed) {
        warning(QString::fromUtf8("Attenzione: la cucciolata è stata modificata da un'altra copia del programma. "
                                  "La data di nascita è stata letta di nuovo: controllarla e ripetere l'operazione."));
        m_form.txtDataNascita->setText(DateText::format(m_litter.born));
        return false;
    }
    return true;
}

bool frmCucciolata::btnAggiungiClick()
{
    std::optional<Litters::Puppy> puppy = typedPuppy();
    if (!puppy || !storeLitter())
        return false;
    // Set again because storeLitter may just have given a new litter its position.
    puppy->litter = m_litter.position;
    if (!fileAction([&] { Litters::add(m_context.folder.filePath(PuppyRecord::fileName()), *puppy); }))
        return false;
    // Rereads the list, then empties the boxes ready for the next puppy.
    reload();
    clearBoxes();
    return true;
}

bool frmCucciolata::btnModificaClick()
{
    const std::optional<int> row = pickedRow("modificare");
    if (!row)
        return false;
    std::optional<Litters::Puppy> puppy = typedPuppy();
    if (!puppy || !storeLitter())
        return false;
    // A copy of the row as read; both the comparison in replace and the reselection use it.
    const Litters::Puppy shown = m_table->rows().at(*row).puppy;
    // The boxes hold neither the card nor the owner, so both are carried over from the stored
    // puppy.
    puppy->card = shown.card;
    puppy->owner = shown.owner;
    bool replaced = false;
    if (!fileAction([&] { replaced = Litters::replace(m_context.folder.filePath(PuppyRecord::fileName()), shown, *puppy); }))
        return false;
    if (!replaced)
        warning(changedElsewhere());
    // Rereads either way and keeps the same puppy selected; the result tells saveTyped whether the
    // save went through.
    reload(shown.position);
    return replaced;
}

void frmCucciolata::btnEliminaClick()
{
    const std::optional<int> row = pickedRow("eliminare");
    if (!row)
        return;
    const Litters::Puppy shown = m_table->rows().at(*row).puppy;
    // A puppy that has a card in the dog archive stays in the litter.
    if (shown.card != 0) {
        warning(QString::fromUtf8("Attenzione: %1 è già registrato e ha la sua scheda nell'archivio dei cani: non "
                                  "può essere tolto dalla cucciolata.").arg(shown.name));
        return;
    }
    if (!m_context.platform.messages.question(this,
            QString::fromUtf8("Eliminare %1 dalla cucciolata?").arg(shown.name)))
        return;
    bool removed = false;
    // remove compares against the puppy as read; false means it was changed or already removed
    // elsewhere.
    if (!fileAction([&] { removed = Litters::remove(m_context.folder.filePath(PuppyRecord::fileName()), shown); }))
        return;
    if (!removed)
        warning(changedElsewhere());
    reload();
    clearBoxes();
}

void frmCucciolata::btnRegistraClick()
{
    // Stores the litter first, so registration works on a stored litter with its current date.
    if (!storeLitter())
        return;
    // Only puppies without a card are counted; if there are none, the registration's message for
    // an empty outcome is shown.
    const int puppies = m_table->unregistered();
    if (puppies == 0) {
        warning(LitterRegistration::Outcome {}.message());
        return;
    }
    // Singular or plural question; the count fills %1.
    const QString question = puppies == 1
        ? QString::fromUtf8("Registrare il cucciolo? Verrà creata la sua scheda nell'archivio dei cani.")
        : QString::fromUtf8("Registrare i %1 cuccioli? Verrà creata una scheda per ciascuno nell'archivio dei cani.")
              .arg(puppies);
    if (!m_context.platform.messages.question(this, question))
        return;
    std::optional<LitterRegistration::Outcome> outcome;
    if (!fileAction([&] {
            // The tick box's state is handed to the registration together with the stored litter.
            outcome = LitterRegistration::registerPuppies(m_context.folder, m_litter, m_form.chkPiano->isChecked());
        }))
        return;
    // Success is shown as information; any other outcome as a warning with its own message.
    if (outcome->kind == LitterRegistration::Outcome::Registered)
        m_context.platform.messages.information(this, outcome->message(), MessageBoxes::Buttons::OkAlone);
    else
        warning(outcome->message());
    // Reread so the table shows the puppies as they are stored now.
    reload();
}

void frmCucciolata::btnVendutoClick()
{
    const std::optional<int> row = pickedRow("indicare come venduto");
    if (!row)
        return;
    const Litters::Puppy shown = m_table->rows().at(*row).puppy;
    // Only a registered puppy, one with a card, can be marked as sold.
    if (shown.card == 0) {
        warning(QString::fromUtf8("Attenzione: registrare i cuccioli prima di indicare a chi è stato venduto %1.")
                    .arg(shown.name));
        return;
    }
    // The owner search calls back with the chosen owner record; the lambda keeps its own copy of
    // the puppy as it was read at the click.
    SearchWindow::open(m_context, this, Searches::owners(), m_context.folder.filePath(OwnerRecord::fileName),
        { [this, shown](const Record &owner, qint64) {
              Litters::Puppy sold = shown;
              // The owner is stored as the trimmed Cliente value of the owner record, not as a
              // position.
              sold.owner = trimmedText(owner.value(OwnerRecord::Cliente));
              bool replaced = false;
              if (!fileAction([&] {
                      // Compared against the copy made at the click, so a change made elsewhere in
                      // the meantime is reported and the list reread.
                      replaced = Litters::replace(m_context.folder.filePath(PuppyRecord::fileName()), shown, sold);
                  }))
                  return;
              if (!replaced)
                  warning(changedElsewhere());
              reload(shown.position);
          },
            SearchTarget::FillsFields });
}

void frmCucciolata::cmdStampaClick()
{
    // The heading carries the dam's name and the litter's date as last stored, not as typed in the
    // box.
    printList(m_context, this,
        QStringLiteral("Cucciolata di %1 nata il %2").arg(m_damName, DateText::format(m_litter.born)),
        LitterList::printedLines(*m_table));
}

void frmCucciolata::cmdEsportaClick()
{
    // The columns come from the litter export definition, and the rows follow the table's order.
    ExportGrid grid(SpreadsheetExports::litter().columns);
    grid.setRows(LitterList::rows(*m_table));
    exportGridToSpreadsheet(m_context, this, grid, SpreadsheetExports::litter());
}
