/*
 * Runs the modal pedigree window. The three static entry points each turn their input into a
 * Subject and pass it to openOn, which builds the window and runs it only when showSubject could
 * read the archive. showSubject reads the tree into a local value first, then replaces the shown
 * subject, tree and coefficients and refills the chart, labels and repeated-ancestor table. A
 * followed box and a test mating call showSubject keeping history, so Indietro can walk back
 * through m_history. Print and PDF build the same report from the shown tree, its coefficients and
 * wholeFigures.
 */
#include "dogs/pedigree/frmPedigree.h"

#include "dogs/pedigree/PedigreeChart.h"
#include "dogs/pedigree/PedigreeReport.h"
#include "dogs/pedigree/frmAccoppiamento.h"
#include "dogs/pedigree/frmPianoAccoppiamenti.h"
#include "help/Help.h"
#include "kennel/PedigreeTexts.h"
#include "platform/AppContext.h"
#include "report/printing/ReportOutput.h"
#include "storage/DogRecord.h"
#include "storage/Record.h"
#include "storage/RecordFile.h"
#include "ui/Centring.h"
#include "ui/FileActionGuard.h"
#include "ui/Theme.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The window fills most of the screen, so the chart grows with it; it stays
// readable down to 1366 × 768.
QSize windowSizeFor(QSize screen)
{
    // Example: a 1366 × 768 screen gives max(1200, 1229) by max(660, 652), that is 1229 × 660; a
    // 1024 × 600 screen gives 1200 × 660, which boundedTo cuts to 1024 × 600.
    return QSize(std::max(1200, screen.width() * 9 / 10), std::max(660, screen.height() * 85 / 100))
        .boundedTo(screen);
}

// The object name passes through QLatin1StringView, so name must be Latin-1 text.
QPushButton *button(const char *name, const QString &caption, QWidget *parent)
{
    auto *created = new QPushButton(caption, parent);
    created->setObjectName(QLatin1StringView(name));
    return created;
}

// Word wrap lets long figures and the warnings, one per line, wrap in the narrow side column
// instead of widening it.
QLabel *label(const char *name, QWidget *parent)
{
    auto *created = new QLabel(parent);
    created->setObjectName(QLatin1StringView(name));
    created->setWordWrap(true);
    return created;
}

} // namespace

// The name is trimmed, so " Rex " gives the title "Pedigree di Rex" and a PDF name built from
// "Pedigree" and "Rex"; a blank name gives plain "Pedigree" for both.
frmPedigree::Subject frmPedigree::dogShown(const Pedigree::Root &root)
{
    const QString name = root.name.trimmed();
    const QString exported = QStringLiteral("del pedigree");
    if (name.isEmpty())
        return { root, QStringLiteral("Pedigree"), ReportOutput::pdfFileName({ QStringLiteral("Pedigree") }), exported };
    return { root, QStringLiteral("Pedigree di ") + name,
        ReportOutput::pdfFileName({ QStringLiteral("Pedigree"), name }), exported };
}

frmPedigree::Subject frmPedigree::testMating(const Pedigree::Breeder &male, const Pedigree::Breeder &female)
{
    // The names go into the title and file name as the breeders hold them, untrimmed.
    return { Pedigree::Root::testMating(male, female),
        QStringLiteral("Accoppiamento di prova: %1 \u00D7 %2").arg(male.name, female.name),
        ReportOutput::pdfFileName({ QStringLiteral("Accoppiamento"), male.name, female.name }),
        QStringLiteral("dell'accoppiamento di prova") };
}

// Every child is parented to the dialog, so the layouts below only place them and the dialog owns
// and destroys them.
frmPedigree::frmPedigree(AppContext &context, QWidget *card)
    : QDialog(card)
    , m_context(context)
    , lblTitolo(label("lblTitolo", this))
    , grafPedigree(new PedigreeChart(this))
    , lblConsanguineita(label("lblConsanguineita", this))
    , lblTutteLeGenerazioni(label("lblTutteLeGenerazioni", this))
    , lblAntenatiDiversi(label("lblAntenatiDiversi", this))
    , lblCompletezza(label("lblCompletezza", this))
    , tblAntenatiRipetuti(new QTableWidget(0, 4, this))
    , lblAvvisi(label("lblAvvisi", this))
    , cmdIndietro(button("cmdIndietro", QStringLiteral("Indietro"), this))
    , cmdStampa(button("cmdStampa", QStringLiteral("Stampa"), this))
    , cmdPdf(button("cmdPdf", QStringLiteral("Esporta in PDF"), this))
    , cmdAccoppiamento(button("cmdAccoppiamento", QStringLiteral("Accoppiamento di prova"), this))
    , cmdPiano(button("cmdPiano", QStringLiteral("Piano accoppiamenti"), this))
    , cmdChiudi(button("cmdChiudi", QStringLiteral("Chiudi"), this))
{
    setObjectName(QStringLiteral("frmPedigree"));
    setWindowTitle(QStringLiteral(" Pedigree"));
    setModal(true);

    QFont titleFont = lblTitolo->font();
    titleFont.setPointSize(titleFont.pointSize() + 4);
    titleFont.setBold(true);
    lblTitolo->setFont(titleFont);
    QFont figureFont = lblConsanguineita->font();
    figureFont.setBold(true);
    lblConsanguineita->setFont(figureFont);
    lblAvvisi->setStyleSheet(QStringLiteral("color: %1;").arg(Theme::css(Theme::Colour::WarningText)));

    tblAntenatiRipetuti->setObjectName(QStringLiteral("tblAntenatiRipetuti"));
    // The four headers match the four cells showSubject writes for each repeated ancestor: name,
    // times, generations and share.
    tblAntenatiRipetuti->setHorizontalHeaderLabels({ QStringLiteral("Antenato"), QStringLiteral("Volte"),
        QStringLiteral("Generazioni"), QStringLiteral("Quota") });
    tblAntenatiRipetuti->verticalHeader()->hide();
    tblAntenatiRipetuti->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Only the name column stretches; the three figure columns fit their contents.
    tblAntenatiRipetuti->horizontalHeader()->setSectionResizeMode(0, QHeaderView::Stretch);
    for (int column = 1; column < 4; ++column)
        tblAntenatiRipetuti->horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);

    auto *side = new QVBoxLayout;
    side->addWidget(lblConsanguineita);
    side->addWidget(lblTutteLeGenerazioni);
    side->addWidget(lblAntenatiDiversi);
    side->addWidget(lblCompletezza);
    side->addWidget(new QLabel(QStringLiteral("Antenati ripetuti:"), this));
    // The table takes the side column's spare height, keeping the warnings and buttons at their
    // natural size below it.
    side->addWidget(tblAntenatiRipetuti, 1);
    side->addWidget(lblAvvisi);
    for (QPushButton *sideButton : { cmdIndietro, cmdStampa, cmdPdf, cmdAccoppiamento, cmdPiano })
        side->addWidget(sideButton);
    // Guida is not kept as a member, because only its click is needed.
    auto *help = button("cmdGuida", QStringLiteral("Guida"), this);
    side->addWidget(help);
    side->addWidget(cmdChiudi);

    auto *body = new QHBoxLayout;
    // The chart gets three parts of the width against the side column's one.
    body->addWidget(grafPedigree, 3);
    body->addLayout(side, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(lblTitolo);
    layout->addLayout(body, 1);

    // A linked box chosen in the chart passes its card position to followCard, which shows that
    // dog and keeps the one before in the history.
    connect(grafPedigree, &PedigreeChart::cardChosen, this, &frmPedigree::followCard);
    connect(cmdIndietro, &QPushButton::clicked, this, &frmPedigree::cmdIndietroClick);
    connect(cmdStampa, &QPushButton::clicked, this, &frmPedigree::cmdStampaClick);
    connect(cmdPdf, &QPushButton::clicked, this, &frmPedigree::cmdPdfClick);
    connect(cmdAccoppiamento, &QPushButton::clicked, this, &frmPedigree::cmdAccoppiamentoClick);
    connect(cmdPiano, &QPushButton::clicked, this, &frmPedigree::cmdPianoClick);
    connect(cmdChiudi, &QPushButton::clicked, this, &QDialog::close);
    connect(help, &QPushButton::clicked, this, [this] { openHelp(m_context, this, HelpPage::Pedigree); });

    // The size follows the screen, and the window is centred on it.
    resize(windowSizeFor(context.platform.screen.size()));
    move(centredIn(context.platform.screen.size(), size()));
}

void frmPedigree::open(AppContext &context, QWidget *card, const Pedigree::Root &dog)
{
    openOn(context, card, dogShown(dog));
}

void frmPedigree::openCard(AppContext &context, QWidget *owner, qint64 position)
{
    // Nothing opens when there is no record at position or it could not be read; storedCard has
    // already shown the message in the second case.
    if (const std::optional<Subject> subject = storedCard(context, owner, position))
        openOn(context, owner, *subject);
}

void frmPedigree::openTestMating(
    AppContext &context, QWidget *owner, const Pedigree::Breeder &male, const Pedigree::Breeder &female)
{
    openOn(context, owner, testMating(male, female));
}

void frmPedigree::openOn(AppContext &context, QWidget *owner, const Subject &subject)
{
    // The window lives on the stack and is destroyed when exec returns. The first subject keeps no
    // history, so Indietro starts disabled.
    frmPedigree window(context, owner);
    if (window.showSubject(subject, false))
        window.exec();
}

bool frmPedigree::showSubject(const Subject &subject, bool keepHistory)
{
    // The tree is read into a local value, so a failed read leaves the shown subject, tree,
    // coefficients and history as they were.
    Pedigree::Tree tree;
    if (!runFileAction(m_context.platform.messages, this, { MessageBoxes::Kind::Error, MessageBoxes::Buttons::OkAlone }, [&] {
            const QString archive = m_context.folder.filePath(DogRecord::fileName);
            tree = Pedigree::buildFromArchive(archive, subject.root);
            // The whole archive is read only for the first subject that succeeds; later subjects
            // reuse it, which holds because this window never writes the archive.
            if (!m_genetics)
                m_genetics = Pedigree::KennelGenetics::fromArchive(archive);
        }))
        return false;
    // The subject shown so far is pushed before being replaced. openOn and Indietro pass false, so
    // neither the first subject nor stepping back adds an entry.
    if (keepHistory)
        m_history.push_back(m_shown);
    m_shown = subject;
    m_tree = std::move(tree);
    m_coefficients = Pedigree::coefficientsOf(m_tree);

    lblTitolo->setText(m_shown.title);
    grafPedigree->showTree(m_tree);
    lblConsanguineita->setText(PedigreeTexts::inbreedingLine(m_coefficients.inbreeding));
    // wholeFigures reads m_tree, so this line must come after the new tree is stored.
    lblTutteLeGenerazioni->setText(PedigreeTexts::generationsLine(m_coefficients.inbreeding, wholeFigures()));
    lblAntenatiDiversi->setText(PedigreeTexts::distinctAncestorsLine(m_coefficients.distinctAncestors));
    lblCompletezza->setText(PedigreeTexts::completenessLine(m_coefficients.knownAncestors));
    // The row count is reset first, and each setItem replaces the item left from the previous
    // subject.
    tblAntenatiRipetuti->setRowCount(int(m_coefficients.repeated.size()));
    for (int row = 0; row < m_coefficients.repeated.size(); ++row) {
        const Pedigree::RepeatedAncestor &ancestor = m_coefficients.repeated[row];
        const QString cells[] = { ancestor.name, QString::number(ancestor.times),
            PedigreeTexts::generationsText(ancestor.generations), PedigreeTexts::percent(ancestor.share) };
        for (int column = 0; column < 4; ++column)
            tblAntenatiRipetuti->setItem(row, column, new QTableWidgetItem(cells[column]));
    }
    // An empty warning list empties the label.
    lblAvvisi->setText(m_tree.warnings.join(u'\n'));
    cmdIndietro->setEnabled(!m_history.empty());
    return true;
}

std::optional<frmPedigree::Subject> frmPedigree::storedCard(AppContext &context, QWidget *owner, qint64 position)
{
    std::optional<Subject> subject;
    // On a read failure subject stays empty and runFileAction shows the message over owner.
    runFileAction(context.platform.messages, owner, { MessageBoxes::Kind::Error, MessageBoxes::Buttons::OkAlone }, [&] {
        RecordFile file;
        file.openOrCreate(context.folder.filePath(DogRecord::fileName), DogRecord::recordSize);
        // A position at or past the record count gives nothing, with no message.
        if (position < file.recordCount()) {
            file.seekRecord(position);
            // The record is read in place and turned into a Root carrying its position before the
            // file is closed.
            subject = dogShown(Pedigree::Root::of(RecordView(DogRecord::layout(), file.readNextInPlace()), position));
        }
        file.closeFile();
    });
    return subject;
}

void frmPedigree::followCard(qint64 position)
{
    if (const std::optional<Subject> subject = storedCard(m_context, this, position))
        showSubject(*subject);
}

void frmPedigree::cmdIndietroClick()
{
    // The shown subject is not pushed again, so repeated clicks walk back. Example: A, then B,
    // then C leaves history [A, B]; one click shows B with [A], a second shows A with [] and
    // disables the button.
    if (m_history.empty())
        return;
    const Subject previous = m_history.back();
    // The entry is popped only once it has been shown again; a failed read keeps it for another
    // try.
    if (showSubject(previous, false))
        m_history.pop_back();
    cmdIndietro->setEnabled(!m_history.empty());
}

void frmPedigree::cmdStampaClick()
{
    // Print and PDF build the report from the same state as the window, so both match what is on
    // screen.
    ReportOutput::preview(m_context, this, pedigreeReport(m_shown.title, m_tree, m_coefficients, wholeFigures()));
}

void frmPedigree::cmdPdfClick()
{
    ReportOutput::savePdfAndOfferToOpen(m_context, this,
        pedigreeReport(m_shown.title, m_tree, m_coefficients, wholeFigures()),
        { m_shown.pdfName, m_shown.title, m_shown.exported });
}

void frmPedigree::cmdAccoppiamentoClick()
{
    const std::optional<frmAccoppiamento::Pair> pair = frmAccoppiamento::choose(m_context, this);
    if (!pair)
        return;
    // The test mating is shown in this window with history kept, so Indietro returns to the dog
    // shown before.
    showSubject(testMating(pair->male, pair->female));
}

void frmPedigree::cmdPianoClick()
{
    // The dog shown, when it is a female of the archive, is the one planned for.
    const Pedigree::Box &dog = m_tree.boxes[1];
    std::optional<qint64> female;
    // The sex is trimmed and upper-cased, so " f" counts. An unlinked box or another sex opens the
    // plan with no female passed.
    if (dog.link == Pedigree::Box::Link::Linked && dog.card->sex.trimmed().toUpper() == u"F")
        female = dog.card->position;
    frmPianoAccoppiamenti::open(m_context, this, female);
}

std::optional<Pedigree::LitterFigures> frmPedigree::wholeFigures() const
{
    const Pedigree::Box &sire = m_tree.boxes[2];
    const Pedigree::Box &dam = m_tree.boxes[3];
    // Boxes 2 and 3 are taken as the parents. Whole-archive figures need the genetics read and
    // both parents linked to cards; litterOf then works from their card positions.
    if (!m_genetics || sire.link != Pedigree::Box::Link::Linked || dam.link != Pedigree::Box::Link::Linked)
        return std::nullopt;
    return m_genetics->litterOf(Pedigree::CardNumber(sire.card->position), Pedigree::CardNumber(dam.card->position));
}
