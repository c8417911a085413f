/*
 * Shows, for a chosen female, the archive's males ranked for mating, in the shared list grid. open
 * reads the archive's genetics once and refuses when there is no male or no female; the window
 * then keeps that copy for its whole life. readRows ranks the sires from the female, the
 * same-breed box, the age limit and today's date, and keeps the ranking in m_ranked, so a grid row
 * is a male's index there. Any change of those choices ranks again; a double click opens the
 * pair's test-mating pedigree, and Stampa prints the grid as shown.
 */
#include "dogs/pedigree/frmPianoAccoppiamenti.h"

#include "dogs/GridPrinting.h"
#include "dogs/pedigree/BreederList.h"
#include "dogs/pedigree/frmPedigree.h"
#include "export/ExportGrid.h"
#include "export/SpreadsheetExports.h"
#include "kennel/PedigreeTexts.h"
#include "platform/AppContext.h"
#include "storage/DogRecord.h"
#include "ui/FileActionGuard.h"
#include "ui/PictureButton.h"

#include <QLabel>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLineEdit>
#include <QRegularExpressionValidator>

namespace {

// "N.", Maschio, Razza, Nato il, tutte le generazioni, Generazioni, 5 generazioni, Parentela.
constexpr int columnWidths[] = { 30, 140, 110, 80, 135, 85, 110, 85 };
// The printed list's columns, in characters.
constexpr int printedWidths[] = { 20, 16, 10, 17, 11, 14, 9 };

} // namespace

frmPianoAccoppiamenti::frmPianoAccoppiamenti(
    AppContext &context, QWidget *owner, Pedigree::KennelGenetics genetics, std::optional<qint64> female)
    : GridWindow(context, owner,
          { QStringLiteral("frmPianoAccoppiamenti"), QStringLiteral(" Piano accoppiamenti"),
              QStringLiteral(":/dogcard/titolo_piano.svg"), QStringLiteral("grdRecords"), columnWidths,
              SpreadsheetExports::matingPlan(), HelpPage::MatingPlan })
    , m_genetics(std::move(genetics))
{
    // The choice box must be built before the loop below, which sets cboFemmina.
    addToBand(buildChoiceBox());
    PictureButton *cmdStampa = addBandButton("cmdStampa", QStringLiteral(":/export/stampa.svg"), "Stampa",
        "Stampa l'elenco dei maschi per la femmina scelta.");
    connect(cmdStampa, &PictureButton::clicked, this, &frmPianoAccoppiamenti::cmdStampaClick);

    const QList<Pedigree::Breeder> &females = m_genetics.breeders().females;
    // Every female is checked and the one at the given position is selected; no position or no
    // match leaves the combo as breederList set it.
    for (int row = 0; female && row < females.size(); ++row)
        if (females[row].position == *female)
            cboFemmina->setCurrentIndex(row);
    // Connected once the first female is chosen: the grid is ranked when the window shows.
    connect(cboFemmina, &QComboBox::currentIndexChanged, this, &frmPianoAccoppiamenti::rankAgain);
    // editingFinished fires on Return or when the field loses focus, so an age applies then and
    // not at each keystroke.
    connect(chkStessaRazza, &QCheckBox::toggled, this, &frmPianoAccoppiamenti::rankAgain);
    connect(txtEtaMassima, &QLineEdit::editingFinished, this, &frmPianoAccoppiamenti::rankAgain);
}

void frmPianoAccoppiamenti::open(AppContext &context, QWidget *owner, std::optional<qint64> female)
{
    std::optional<Pedigree::KennelGenetics> genetics;
    // A failed read shows its message and opens no window.
    if (!runFileAction(context.platform.messages, owner, { MessageBoxes::Kind::Error, MessageBoxes::Buttons::OkAlone },
            [&] { genetics = Pedigree::KennelGenetics::fromArchive(context.folder.filePath(DogRecord::fileName)); }))
        return;
    // A plan needs at least one male and one female; this also guarantees chosenFemale an element
    // to return.
    if (genetics->breeders().males.isEmpty() || genetics->breeders().females.isEmpty()) {
        context.platform.messages.information(owner,
            QStringLiteral("Per un piano di accoppiamenti l'archivio deve contenere almeno un maschio e una "
                           "femmina (campo Sesso: M oppure F)."),
            MessageBoxes::Buttons::OkAlone);
        return;
    }
    // The genetics move into the window, which runs modally and is destroyed when exec returns.
    frmPianoAccoppiamenti window(context, owner, std::move(*genetics), female);
    window.exec();
}

QWidget *frmPianoAccoppiamenti::buildChoiceBox()
{
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("panScelta"));
    cboFemmina = breederList("cboFemmina", m_genetics.breeders().females, box);
    cboFemmina->setMinimumContentsLength(16);
    chkStessaRazza = new QCheckBox(QStringLiteral("Stessa razza"), box);
    chkStessaRazza->setObjectName(QStringLiteral("chkStessaRazza"));
    txtEtaMassima = new QLineEdit(box);
    txtEtaMassima->setObjectName(QStringLiteral("txtEtaMassima"));
    // Zero to two digits only, so the limit is empty or 0 to 99 years.
    txtEtaMassima->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]{0,2}")), txtEtaMassima));
    txtEtaMassima->setFixedWidth(36);
    txtEtaMassima->setToolTip(QStringLiteral("Vuoto: maschi di ogni et\u00E0."));
    auto *grid = new QGridLayout(box);
    grid->setContentsMargins(16, 0, 0, 0);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(2);
    grid->addWidget(bandCaption(QStringLiteral("Femmina"), box), 0, 0);
    // The female list spans the four columns of the row below, and column 4's stretch keeps row
    // 1's controls packed to the left.
    grid->addWidget(cboFemmina, 0, 1, 1, 4);
    grid->addWidget(chkStessaRazza, 1, 0);
    grid->addWidget(bandCaption(QStringLiteral("Meno di"), box), 1, 1);
    grid->addWidget(txtEtaMassima, 1, 2);
    grid->addWidget(bandCaption(QStringLiteral("anni"), box), 1, 3);
    grid->setColumnStretch(4, 1);
    return box;
}

const Pedigree::Breeder &frmPianoAccoppiamenti::chosenFemale() const
{
    // A current index of -1, when nothing is selected, falls back to the first female; open's
    // check keeps the list from being empty.
    return m_genetics.breeders().females.at(std::max(0, cboFemmina->currentIndex()));
}

std::unique_ptr<const GridRows> frmPianoAccoppiamenti::readRows() const
{
    // The age comes from toInt, so empty text reads as 0 and "7" as 7.
    const Pedigree::SireChoice choice { chkStessaRazza->isChecked(), txtEtaMassima->text().toInt(),
        m_context.platform.clock.today() };
    // The ranking is stored here, alongside the rows it makes, so that rowDoubleClicked finds row
    // n's male at m_ranked[n].
    m_ranked = m_genetics.rankSires(chosenFemale(), choice);
    ExportRows rows(int(SpreadsheetExports::matingPlan().columns.size()));
    for (const Pedigree::RankedSire &sire : std::as_const(m_ranked))
        rows.append(PedigreeTexts::rankedSireCells(sire));
    return std::make_unique<ExportRows>(std::move(rows));
}

void frmPianoAccoppiamenti::rankAgain()
{
    // The grid is rebuilt from a fresh ranking.
    showRows(readRows());
}

void frmPianoAccoppiamenti::rowDoubleClicked(int row)
{
    // Any change of female ranks again, so m_ranked always matches the female chosen now.
    if (row >= 0 && row < m_ranked.size())
        frmPedigree::openTestMating(m_context, this, m_ranked.at(row).male, chosenFemale());
}

void frmPianoAccoppiamenti::cmdStampaClick()
{
    // The title names the female, and the grid is printed in its current order; the last text is
    // used when no male matched.
    printGrid(m_context, this, QStringLiteral("Piano accoppiamenti per ") + chosenFemale().name, grid(),
        SpreadsheetExports::matingPlan(), printedWidths,
        QStringLiteral("Nessun maschio corrisponde alla scelta."));
}
