/*
 * A dialog that imports the rows of a spreadsheet into the dogs' or the owners' archive.
 * chooseFile reads the sheet through readSheet, then chooseArchive reads the chosen archive's keys
 * and calls proposeMapping, which guesses each column's field from the header row and shows the
 * preview with a drop-down per column. Each change of mapping runs review, which rebuilds the
 * ImportPlan, marks duplicates against the keys, fills the problems table and calls showCounts to
 * decide whether importing is allowed. importRows appends the chosen cards under a progress
 * window, shows the report and rereads the archive. m_sheet, m_path, m_plan and m_archiveKeys are
 * the state these steps share.
 */
#include "import/frmImporta.h"

#include "help/Help.h"
#include "import/ImportAppend.h"
#include "import/ImportError.h"
#include "import/ImportModels.h"
#include "import/SpreadsheetReader.h"
#include "platform/AppContext.h"
#include "storage/RecordFile.h"
#include "storage/WholeFile.h"
#include "ui/Centring.h"
#include "ui/FileActionGuard.h"
#include "ui/Theme.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileInfo>
#include <QGridLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableView>

using namespace Qt::Literals::StringLiterals;

namespace {

// The wished size of the dialog; the constructor shrinks it to the screen less 20 by 60 pixels.
constexpr QSize windowSize { 1000, 700 };

// The drop-down of each column's field, always open on the preview's
// first row.
class FieldDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // A model value v is shown as the box's choice v + 1, so the value -1 is the first choice: for
    // example, field 3 shows as choice 4, and choosing choice 0 stores -1.
    QWidget *createEditor(QWidget *parent, const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        auto *box = new QComboBox(parent);
        box->setObjectName(u"cboCampo%1"_s.arg(index.column()));
        box->addItems(static_cast<const ImportPreviewModel *>(index.model())->choices());
        box->setAccessibleName(u"Campo della colonna %1"_s.arg(columnLetters(index.column())));
        // Each choice goes to the model at once, not when the box loses the focus.
        connect(box, &QComboBox::activated, box, [this, box] {
            // commitData is not a const member, while createEditor is; the box is the editor the
            // delegate hands to the model.
            const_cast<FieldDelegate *>(this)->commitData(box);
        });
        return box;
    }
    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        static_cast<QComboBox *>(editor)->setCurrentIndex(index.data(Qt::EditRole).toInt() + 1);
    }
    void setModelData(QWidget *editor, QAbstractItemModel *model, const QModelIndex &index) const override
    {
        model->setData(index, static_cast<QComboBox *>(editor)->currentIndex() - 1, Qt::EditRole);
    }
};

// A label with the theme's label font, named so that it can be found by its object name.
QLabel *caption(const char *name, const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setFont(Theme::font(Theme::Font::Label));
    return label;
}

// A read-only style of table shared by the preview and the problems: whole rows are selected, text
// does not wrap, and rows have a fixed height of 24.
QTableView *table(const char *name, QAbstractItemModel *model, QWidget *parent)
{
    auto *view = new QTableView(parent);
    view->setObjectName(QString::fromLatin1(name));
    view->setModel(model);
    view->setAlternatingRowColors(true);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setWordWrap(false);
    view->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    view->verticalHeader()->setDefaultSectionSize(24);
    view->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    return view;
}

// The number of cells in the longest row, since the rows of a sheet may differ in length: rows of
// 3 and 5 cells give 5, and an empty sheet gives 0.
int widthOf(const SpreadsheetContent &sheet)
{
    qsizetype width = 0;
    for (const QStringList &row : sheet.rows)
        width = std::max(width, row.size());
    return int(width);
}

} // namespace

// The models are made before build(), which hands them to the tables; showCounts at the end asks
// for a file, because there is no plan yet.
frmImporta::frmImporta(AppContext &context, QWidget *owner)
    : QDialog(owner, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
    , m_context(context)
    , m_preview(new ImportPreviewModel(this))
    , m_problems(new ImportProblemModel(this))
{
    setObjectName(u"frmImporta"_s);
    setWindowTitle(u" Zampora - Importa da un foglio di calcolo"_s);
    // On a 1280 by 720 screen the bound is 1260 by 660, so the dialog opens at 1000 by 660.
    resize(windowSize.boundedTo(context.platform.screen.size() - QSize(20, 60)));
    build();
    move(centredIn(context.platform.screen.size(), size()));
    showCounts();
}

frmImporta::~frmImporta() = default;

// The dialog lives on the stack and is modal: it is destroyed as soon as exec() returns.
void frmImporta::open(AppContext &context, QWidget *owner)
{
    frmImporta window(context, owner);
    window.exec();
}

void frmImporta::build()
{
    cboArchivio = new QComboBox(this);
    cboArchivio->setObjectName(u"cboArchivio"_s);
    cboArchivio->addItems({ u"Anagrafica cani"_s, u"Anagrafica proprietari"_s });
    btnScegliFile = new QPushButton(u"Scegli il file..."_s, this);
    btnScegliFile->setObjectName(u"btnScegliFile"_s);
    lblFile = new QLabel(u"Nessun file scelto."_s, this);
    lblFile->setObjectName(u"lblFile"_s);
    lblFile->setTextInteractionFlags(Qt::TextSelectableByMouse);
    cboFoglio = new QComboBox(this);
    cboFoglio->setObjectName(u"cboFoglio"_s);
    cboFoglio->setMinimumContentsLength(16);
    chkIntestazione = new QCheckBox(u"La prima riga contiene i nomi delle colonne"_s, this);
    chkIntestazione->setObjectName(u"chkIntestazione"_s);
    chkIntestazione->setChecked(true);

    tblAnteprima = table("tblAnteprima", m_preview, this);
    // The combo boxes appear only in the field row, and with no edit triggers they exist only as
    // the persistent editors that proposeMapping opens.
    tblAnteprima->setItemDelegateForRow(ImportPreviewModel::fieldRow, new FieldDelegate(tblAnteprima));
    tblAnteprima->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblAnteprima->horizontalHeader()->setDefaultSectionSize(170);
    tblAnteprima->verticalHeader()->setDefaultSectionSize(26);
    tblProblemi = table("tblProblemi", m_problems, this);
    tblProblemi->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblProblemi->verticalHeader()->hide();
    tblProblemi->horizontalHeader()->setStretchLastSection(true);
    tblProblemi->setColumnWidth(0, 60);
    tblProblemi->setColumnWidth(1, 200);

    lblConteggi = new QLabel(this);
    lblConteggi->setObjectName(u"lblConteggi"_s);
    lblConteggi->setFont(Theme::font(Theme::Font::Label));
    chkSaltaErrati = new QCheckBox(u"Salta le righe con errori"_s, this);
    chkSaltaErrati->setObjectName(u"chkSaltaErrati"_s);
    chkSaltaErrati->setChecked(true);
    chkDuplicati = new QCheckBox(u"Importa anche i duplicati"_s, this);
    chkDuplicati->setObjectName(u"chkDuplicati"_s);
    btnImporta = new QPushButton(u"Importa"_s, this);
    btnImporta->setObjectName(u"btnImporta"_s);
    txtRapporto = new QPlainTextEdit(this);
    txtRapporto->setObjectName(u"txtRapporto"_s);
    txtRapporto->setReadOnly(true);
    txtRapporto->setPlaceholderText(u"Qui comparir\u00E0 il rapporto dell'importazione."_s);
    btnSalvaRapporto = new QPushButton(u"Salva il rapporto..."_s, this);
    btnSalvaRapporto->setObjectName(u"btnSalvaRapporto"_s);
    btnSalvaRapporto->setEnabled(false);
    cmdGuida = new QPushButton(u"Guida"_s, this);
    cmdGuida->setObjectName(u"cmdGuida"_s);
    cmdEsci = new QPushButton(u"Esci"_s, this);
    cmdEsci->setObjectName(u"cmdEsci"_s);

    auto *grid = new QGridLayout(this);
    grid->setContentsMargins(16, 14, 16, 14);
    grid->setHorizontalSpacing(10);
    auto *source = new QHBoxLayout;
    source->addWidget(caption("lblArchivio", u"Importa in:"_s, this));
    source->addWidget(cboArchivio);
    source->addSpacing(16);
    source->addWidget(btnScegliFile);
    source->addSpacing(6);
    source->addWidget(lblFile, 1);
    source->addWidget(caption("lblFoglio", u"Foglio:"_s, this));
    source->addWidget(cboFoglio);
    grid->addLayout(source, 0, 0, 1, 2);
    grid->addWidget(chkIntestazione, 1, 0, 1, 2);
    grid->addWidget(caption("lblAnteprima", u"Le prime righe del foglio, sotto il campo della scheda che ogni colonna riempie:"_s, this), 2, 0, 1, 2);
    grid->addWidget(tblAnteprima, 3, 0, 1, 2);
    grid->addWidget(caption("lblProblemi", u"Righe con errori e duplicati:"_s, this), 4, 0);
    grid->addWidget(caption("lblRapporto", u"Rapporto:"_s, this), 4, 1);
    grid->addWidget(tblProblemi, 5, 0);
    grid->addWidget(txtRapporto, 5, 1);
    auto *choices = new QHBoxLayout;
    choices->addWidget(chkSaltaErrati);
    choices->addWidget(chkDuplicati);
    choices->addStretch();
    grid->addLayout(choices, 6, 0);
    grid->addWidget(lblConteggi, 7, 0);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(btnImporta);
    buttons->addWidget(btnSalvaRapporto);
    buttons->addStretch();
    buttons->addWidget(cmdGuida);
    buttons->addWidget(cmdEsci);
    grid->addLayout(buttons, 8, 0, 1, 2);
    grid->setRowStretch(3, 3);
    grid->setRowStretch(5, 2);
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 2);

    // Toggling the header box proposes a new mapping, an edit in the field row reaches review
    // through mappingChanged, and the two choices below the problems only recount.
    connect(btnScegliFile, &QPushButton::clicked, this, &frmImporta::chooseFile);
    connect(cboFoglio, &QComboBox::activated, this, &frmImporta::chooseSheet);
    connect(cboArchivio, &QComboBox::activated, this, &frmImporta::chooseArchive);
    connect(chkIntestazione, &QCheckBox::toggled, this, &frmImporta::proposeMapping);
    connect(m_preview, &ImportPreviewModel::mappingChanged, this, &frmImporta::review);
    connect(chkSaltaErrati, &QCheckBox::toggled, this, &frmImporta::showCounts);
    connect(chkDuplicati, &QCheckBox::toggled, this, &frmImporta::showCounts);
    connect(btnImporta, &QPushButton::clicked, this, &frmImporta::importRows);
    connect(btnSalvaRapporto, &QPushButton::clicked, this, &frmImporta::saveReport);
    connect(cmdGuida, &QPushButton::clicked, this, [this] { openHelp(m_context, this, HelpPage::Import); });
    connect(cmdEsci, &QPushButton::clicked, this, &QDialog::reject);
}

// Choice 1 is the owners; any other index, including -1 with nothing chosen, gives the dogs.
const ImportArchive &frmImporta::archive() const
{
    return ImportFields::archive(cboArchivio->currentIndex() == 1 ? ImportKind::Owners : ImportKind::Dogs);
}

// A cancelled dialog gives an empty path; a file that cannot be read leaves the file already
// loaded, its sheets and its mapping as they were.
void frmImporta::chooseFile()
{
    const QString path = m_context.platform.fileDialogs.openFile(this, u"Scegli il foglio di calcolo da importare"_s,
        u"Fogli di calcolo (*.csv *.txt *.xlsx *.ods *.xls);;Tutti i file (*)"_s);
    if (path.isEmpty() || !readSheet(path, 0))
        return;
    cboFoglio->clear();
    cboFoglio->addItems(m_sheet.sheetNames);
    // The sheet can be changed only when the file has more than one.
    cboFoglio->setEnabled(m_sheet.sheetNames.size() > 1);
    lblFile->setText(QFileInfo(path).fileName());
    lblFile->setToolTip(path);
    // This reads the archive's keys and then proposes the mapping for the new sheet.
    chooseArchive();
}

// The file read again is m_path, the one chosen last, at the sheet of that index.
void frmImporta::chooseSheet(int sheet)
{
    if (readSheet(m_path, sheet))
        proposeMapping();
}

// The sheet is read before any state is touched, so a failure leaves the sheet, the path and the
// preview unchanged and returns false after the warning.
bool frmImporta::readSheet(const QString &path, int sheet)
{
    try {
        SpreadsheetContent read = SpreadsheetReader::readFile(path, sheet);
        // The plan and the preview look at the sheet: they go before it changes.
        m_plan.reset();
        m_preview->show(m_sheet, archive(), {});
        m_sheet = std::move(read);
        m_path = path;
        return true;
    } catch (const ImportError &error) {
        m_context.platform.messages.warning(this, error.message(), MessageBoxes::Buttons::OkAlone);
        return false;
    }
}

// Before any file is chosen there is nothing to map. The keys are read from the archive's file in
// the data folder; when that fails the warning is shown and m_archiveKeys ends empty, which
// showCounts reports as an unreadable archive, with importing disabled.
void frmImporta::chooseArchive()
{
    if (m_path.isEmpty())
        return;
    std::optional<ArchiveKeys> keys(std::in_place, archive());
    if (!runFileAction(m_context.platform.messages, this, { MessageBoxes::Kind::Warning, MessageBoxes::Buttons::OkAlone },
            [&] { keys->readArchive(m_context.folder.filePath(archive().fileName)); }))
        keys.reset();
    m_archiveKeys = std::move(keys);
    proposeMapping();
}

// Every column of the widest row gets an entry, -1 for no field. With a header, the fields
// proposed from the first row overwrite the entries from column 0 on; without one, every column
// starts unmapped.
void frmImporta::proposeMapping()
{
    QList<int> mapping(widthOf(m_sheet), -1);
    if (chkIntestazione->isChecked() && !m_sheet.rows.isEmpty()) {
        const QList<int> proposed = ImportFields::propose(archive(), m_sheet.rows.first());
        std::copy(proposed.begin(), proposed.end(), mapping.begin());
    }
    m_preview->show(m_sheet, archive(), mapping);
    // An editor is opened in every column so each field's drop-down stays visible, since the table
    // has no edit triggers.
    for (int column = 0; column < m_preview->columnCount(); ++column)
        tblAnteprima->openPersistentEditor(m_preview->index(ImportPreviewModel::fieldRow, column));
    review();
}

// The plan is built anew from the current mapping on every change. Duplicates are looked for only
// when the archive's keys were read, and on a copy, so m_archiveKeys stays as read from the
// archive for the next review.
void frmImporta::review()
{
    const bool header = chkIntestazione->isChecked();
    m_plan = std::make_unique<ImportPlan>(archive(), m_sheet, m_preview->mapping(), header);
    if (m_archiveKeys) {
        ArchiveKeys keys = *m_archiveKeys;
        m_plan->findDuplicates(keys);
    }
    // The problems table is given the header row to name the columns, or an empty list when the
    // first row is data.
    m_problems->show(*m_plan, header ? m_sheet.rows.value(0) : QStringList());
    showCounts();
}

// Without a plan or without the archive's keys nothing can be imported. Otherwise faulty and
// duplicate rows are counted over the plan's cards; with 2 faulty rows and skipping unchecked, the
// label asks for them to be corrected and the button is disabled. The button is also disabled when
// no card would be imported.
void frmImporta::showCounts()
{
    if (!m_plan || !m_archiveKeys) {
        lblConteggi->setText(m_path.isEmpty() ? u"Scegliere il foglio di calcolo da importare."_s
                                              : u"L'archivio non si pu\u00F2 leggere: nessuna importazione."_s);
        btnImporta->setEnabled(false);
        return;
    }
    ImportSummary summary;
    // Only the chosen cards are used here, for their number; the summary is filled but not shown.
    const QList<int> cards = ImportAppend::choose(*m_plan, chkDuplicati->isChecked(), summary);
    int faulty = 0;
    int duplicates = 0;
    for (int card = 0; card < m_plan->cardRows().size(); ++card) {
        faulty += m_plan->isFaulty(card);
        duplicates += m_plan->isDuplicate(card);
    }
    const bool blocked = faulty > 0 && !chkSaltaErrati->isChecked();
    lblConteggi->setText(blocked
            ? u"%1 righe con errori: correggerle nel foglio, o scegliere di saltarle."_s.arg(faulty)
            : u"Schede da importare: %1. Righe con errori: %2. Duplicati: %3."_s.arg(cards.size()).arg(faulty).arg(duplicates));
    btnImporta->setEnabled(!blocked && !cards.isEmpty());
}

// The button is enabled only by showCounts, when a plan exists, so m_plan is set here. The cards
// are chosen again with the current duplicate choice, and nothing is written unless the question
// is accepted.
void frmImporta::importRows()
{
    ImportSummary summary;
    const QList<int> cards = ImportAppend::choose(*m_plan, chkDuplicati->isChecked(), summary);
    const QString archiveName = m_plan->archive().kind == ImportKind::Dogs ? u"dei cani"_s : u"dei proprietari"_s;
    if (!m_context.platform.messages.question(this,
            u"Importare %1 schede nell'anagrafica %2? Le righe saltate sono %3."_s.arg(cards.size())
                .arg(archiveName)
                .arg(summary.skipped.size())))
        return;
    const QString path = m_context.folder.filePath(m_plan->archive().fileName);
    // A stop half-way would undo the cards already in: the dialog offers none.
    const auto step = [total = cards.size()](qsizetype written) {
        return Progress::Step { written, total,
            u"Importazione delle schede in corso: %1 di %2."_s.arg(written).arg(total), false };
    };
    // runFileAction returns false after showing the failure message; the report is then not made,
    // and the archive's keys are not reread.
    if (!runFileAction(m_context.platform.messages, this, { MessageBoxes::Kind::Error, MessageBoxes::Buttons::OkAlone },
            ImportAppend::failureMessage(), [&] {
                m_context.platform.progress.run(this, u"Importazione"_s, step(0), [&](Progress::Reporter &reporter) {
                    RecordFile file;
                    ImportAppend::append(file, path, *m_plan, cards,
                        [&](qsizetype written) { reporter.report(step(written)); });
                });
            }))
        return;
    // The report names the kind of archive, the sheet's file and today's date, and can then be
    // saved.
    m_report = summary.report(m_plan->archive().kind, m_path, m_context.platform.clock.today());
    txtRapporto->setPlainText(m_report);
    btnSalvaRapporto->setEnabled(true);
    m_context.platform.messages.information(this,
        u"Importazione completata: %1 schede aggiunte all'anagrafica %2."_s.arg(cards.size()).arg(archiveName),
        MessageBoxes::Buttons::OkAlone);
    // The cards just imported are the archive's now: importing again would
    // find them all duplicates.
    chooseArchive();
}

// The save dialog opens in the last folder a document was saved in, or else in the data folder; a
// cancelled dialog gives an empty path.
void frmImporta::saveReport()
{
    FileDialogs::SaveRequest request { u"Salva il rapporto dell'importazione"_s, u"Testo (*.txt)"_s,
        u"Rapporto_importazione.txt"_s, u"txt"_s };
    request.folder = m_context.lastDocumentFolder.isEmpty() ? m_context.folder.path() : m_context.lastDocumentFolder;
    const QString path = m_context.platform.fileDialogs.saveFile(this, request);
    if (path.isEmpty())
        return;
    // UTF-8 with its mark, which every text editor reads as such.
    const QByteArray bytes = "\xEF\xBB\xBF" + m_report.toUtf8();
    if (runFileAction(m_context.platform.messages, this, { MessageBoxes::Kind::Error, MessageBoxes::Buttons::OkAlone },
            u"Impossibile salvare il rapporto nel file \"%1\"."_s.arg(QFileInfo(path).fileName()), [&] {
                // writeWholeFile returns a message only on failure; it is thrown so that
                // runFileAction shows the error, and the folder is remembered only after a
                // successful save.
                if (const std::optional<QString> failure = writeWholeFile(path, bytes))
                    throw std::runtime_error(failure->toStdString());
            }))
        m_context.lastDocumentFolder = QFileInfo(path).absolutePath();
}
