/*
 * A grid window listing every dog in the archive with its inbreeding figures. The figures are read
 * from the archive once, on the first readRows, and kept in m_dogs. Each change of the order box
 * sorts that copy again in place and rebuilds the rows without rereading the file. Grid row i is
 * m_dogs[i], which lets a double click open that dog's pedigree. Stampa prints the grid as it is
 * shown.
 */
#include "dogs/pedigree/frmConsanguineita.h"

#include "dogs/GridPrinting.h"
#include "dogs/pedigree/frmPedigree.h"
#include "export/ExportGrid.h"
#include "export/SpreadsheetExports.h"
#include "kennel/PedigreeTexts.h"
#include "platform/AppContext.h"
#include "storage/DogRecord.h"
#include "ui/FileActionGuard.h"
#include "ui/PictureButton.h"

#include <QLabel>
#include <QComboBox>
#include <QHBoxLayout>

#include <algorithm>

namespace {

// "N.", Cane, Sesso, Razza, tutte le generazioni, Generazioni, Completezza.
constexpr int columnWidths[] = { 40, 190, 55, 150, 120, 90, 150 };
// The printed list's columns, in characters.
constexpr int printedWidths[] = { 26, 5, 18, 20, 11, 16 };

} // namespace

frmConsanguineita::frmConsanguineita(AppContext &context, QWidget *owner)
    : GridWindow(context, owner,
          { QStringLiteral("frmConsanguineita"), QStringLiteral(" Consanguineit\u00E0"),
              QStringLiteral(":/dogcard/titolo_consanguineita.svg"), QStringLiteral("grdRecords"), columnWidths,
              SpreadsheetExports::kennelFigures(), HelpPage::KennelFigures })
{
    addToBand(buildOrderBox());
    PictureButton *cmdStampa = addBandButton("cmdStampa", QStringLiteral(":/export/stampa.svg"), "Stampa",
        "Stampa l'elenco dei cani nell'ordine scelto.");
    connect(cmdStampa, &PictureButton::clicked, this, &frmConsanguineita::cmdStampaClick);
    // The cached figures are sorted again, and the file is not reread.
    connect(cboOrdine, &QComboBox::currentIndexChanged, this, [this] { showRows(readRows()); });
}

void frmConsanguineita::open(AppContext &context, QWidget *owner)
{
    frmConsanguineita window(context, owner);
    window.exec();
}

QWidget *frmConsanguineita::buildOrderBox()
{
    auto *box = new QWidget;
    box->setObjectName(QStringLiteral("panOrdine"));
    cboOrdine = new QComboBox(box);
    cboOrdine->setObjectName(QStringLiteral("cboOrdine"));
    cboOrdine->addItems({ QStringLiteral("per nome"), QStringLiteral("dal pi\u00F9 consanguineo"),
        QStringLiteral("dal pedigree meno completo") });
    auto *row = new QHBoxLayout(box);
    row->setContentsMargins(16, 0, 0, 0);
    row->addWidget(bandCaption(QStringLiteral("Ordine"), box));
    row->addWidget(cboOrdine);
    return box;
}

std::unique_ptr<const GridRows> frmConsanguineita::readRows() const
{
    ExportRows rows(int(SpreadsheetExports::kennelFigures().columns.size()));
    // m_dogs is unset only until the first successful read.
    if (!m_dogs) {
        // Reading changes nothing in the window; the box it may show needs the
        // window as its owner all the same.
        auto *owner = const_cast<frmConsanguineita *>(this);
        // When the read fails, an empty set of rows is shown, and with m_dogs still unset a later
        // call tries the file again.
        if (!runFileAction(m_context.platform.messages, owner, MessageBoxes::Kind::Error, [this] {
                m_dogs = Pedigree::figuresOfEveryDog(m_context.folder.filePath(DogRecord::fileName));
            }))
            return std::make_unique<ExportRows>(std::move(rows));
    }
    // Sorting comes before the rows are built, so row order and m_dogs order stay the same for
    // rowDoubleClicked.
    sortDogs();
    for (const Pedigree::DogFigures &dog : std::as_const(*m_dogs))
        rows.append(PedigreeTexts::dogFigureCells(dog));
    return std::make_unique<ExportRows>(std::move(rows));
}

void frmConsanguineita::sortDogs() const
{
    using Dog = Pedigree::DogFigures;
    // Names are compared without regard to case, and equal names fall back to the card position,
    // so the order repeats even though std::sort is not stable.
    const auto byName = [](const Dog &a, const Dog &b) {
        const int names = QString::compare(a.name, b.name, Qt::CaseInsensitive);
        return names != 0 ? names < 0 : a.position < b.position;
    };
    // The order box's items are added in the order these values are read from: 0 by name, 1 most
    // inbred first, 2 least complete first.
    const auto order = Order(cboOrdine->currentIndex());
    std::sort(m_dogs->begin(), m_dogs->end(), [&](const Dog &a, const Dog &b) {
        // Dogs with equal coefficients, or equal known ancestors in the other order, fall through
        // to the name order.
        if (order == Order::MostInbredFirst && a.coefficient != b.coefficient)
            return a.coefficient > b.coefficient;
        if (order == Order::LeastCompleteFirst && a.knownAncestors != b.knownAncestors)
            return a.knownAncestors < b.knownAncestors;
        return byName(a, b);
    });
}

void frmConsanguineita::rowDoubleClicked(int row)
{
    // Guards against a double click before any figures were read, or on a row past the list.
    if (m_dogs && row >= 0 && row < m_dogs->size())
        frmPedigree::openCard(m_context, this, m_dogs->at(row).position);
}

void frmConsanguineita::cmdStampaClick()
{
    // The grid's current rows are printed, so the page follows the order chosen.
    printGrid(m_context, this, QStringLiteral("Consanguineit\u00E0 dei cani dell'archivio"), grid(),
        SpreadsheetExports::kennelFigures(), printedWidths, QStringLiteral("Nessun cane in archivio."));
}
