/*
 * Builds the litter window's widgets once, on the window it is given. A fixed-size background
 * holds four parts at fixed rectangles: the parents and date of birth, the puppies table, one
 * puppy's boxes, and the button row, each with a layout inside. The pointer members it fills are
 * how the window's code reaches these widgets. Nothing here connects signals or reads data.
 */
#include "dogs/litters/LitterForm.h"

#include "dogs/DogLogParts.h"
#include "storage/LitterRecord.h"
#include "storage/PuppyRecord.h"
#include "ui/BoxStyle.h"
#include "ui/CardParts.h"
#include "ui/GradientWidget.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace DogLogParts;

namespace {

// Fixed and not resizable: every panel below is placed at pixel rectangles inside this size.
constexpr QSize windowSize(1120, 660);

// The parents' names are labels, not boxes: they can be selected and copied with the mouse but not
// edited.
QLabel *parentName(const char *objectName, QWidget *parent)
{
    QLabel *name = label(objectName, "", parent);
    name->setFont(Theme::font(Theme::Font::FieldText));
    name->setTextInteractionFlags(Qt::TextSelectableByMouse);
    return name;
}

} // namespace

LitterForm::LitterForm(QWidget *window)
{
    window->setFixedSize(windowSize);
    panContainer = background("panContainer", QRect(QPoint(0, 0), windowSize), window);
    lblTitolo = title("lblTitolo", "", { 16, 10, 1088, 40 }, Theme::Font::LogTitle, panContainer);

    QWidget *parents = whitePanel("panGenitori", { 16, 58, 1088, 70 }, panContainer);
    lblMadre = parentName("lblMadre", parents);
    lblPadre = parentName("lblPadre", parents);
    // The date box is built from the litter record's date field, just as the puppy boxes below are
    // built from the puppy record's fields.
    txtDataNascita = CardParts::textBox(LitterRecord::layout(), LitterRecord::DataNascita, parents);
    chkPiano = new QCheckBox(QString::fromUtf8("Piano vaccinale nel libretto"), parents);
    chkPiano->setObjectName(QStringLiteral("chkPiano"));
    chkPiano->setFont(Theme::font(Theme::Font::Label));
    // Starts ticked; the window passes its state on when the puppies are registered.
    chkPiano->setChecked(true);
    auto *parentsColumn = new QVBoxLayout(parents);
    parentsColumn->setContentsMargins(16, 8, 16, 10);
    parentsColumn->setSpacing(4);
    // The tick box gets an empty caption so it sits in the same row as the captioned parents and
    // date.
    addCaptionedRow(parentsColumn,
        { { "Madre:", lblMadre, 300 }, { "Padre:", lblPadre, 300 }, { "Data di nascita:", txtDataNascita, 130 },
            { "", chkPiano } },
        parents);

    QWidget *tablePanel = whitePanel("panCuccioli", { 16, 136, 1088, 284 }, panContainer);
    tblCuccioli = new QTableView(tablePanel);
    tblCuccioli->setObjectName(QStringLiteral("tblCuccioli"));
    // Whole rows, one at a time, never edited in place: the window reads the chosen puppy from the
    // selection and edits it in the boxes below.
    tblCuccioli->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblCuccioli->setSelectionMode(QAbstractItemView::SingleSelection);
    tblCuccioli->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblCuccioli->verticalHeader()->hide();
    tblCuccioli->verticalHeader()->setDefaultSectionSize(24);
    tblCuccioli->horizontalHeader()->setStretchLastSection(true);
    tblCuccioli->horizontalHeader()->setHighlightSections(false);
    tblCuccioli->setFont(Theme::font(Theme::Font::TableText));
    auto *tableColumn = new QVBoxLayout(tablePanel);
    tableColumn->setContentsMargins(6, 6, 6, 6);
    tableColumn->addWidget(tblCuccioli);

    QWidget *entry = whitePanel("panCucciolo", { 16, 428, 1088, 150 }, panContainer);
    const RecordLayout &puppy = PuppyRecord::layout();
    txtNome = CardParts::textBox(puppy, PuppyRecord::Nome, entry);
    txtSesso = CardParts::textBox(puppy, PuppyRecord::Sesso, entry);
    txtColore = CardParts::textBox(puppy, PuppyRecord::Colore, entry);
    txtSegni = CardParts::textBox(puppy, PuppyRecord::Segni, entry);
    txtPeso = CardParts::textBox(puppy, PuppyRecord::PesoNascita, entry);
    txtPeso->setObjectName(QStringLiteral("txtPeso"));
    // Right-aligned, as a weight reads as a number.
    txtPeso->setAlignment(Qt::AlignRight);
    txtNote = CardParts::textBox(puppy, PuppyRecord::Note, entry);
    auto *entryColumn = new QVBoxLayout(entry);
    entryColumn->setContentsMargins(16, 10, 16, 14);
    entryColumn->setSpacing(4);
    addCaptionedRow(entryColumn,
        { { "Nome:", txtNome, 260 }, { "Sesso (M/F):", txtSesso, 90 }, { "Colore:", txtColore, 260 },
            { "Segni particolari:", txtSegni } },
        entry);
    entryColumn->addSpacing(8);
    addCaptionedRow(entryColumn, { { "Peso alla nascita (kg):", txtPeso, 170 }, { "Note:", txtNote } }, entry);
    entryColumn->addStretch();

    // Nine buttons, left to right in this order; each pointer member is filled through the address
    // given with it.
    buttonRow({ 16, 596, 1088, 44 }, 8,
        { { &btnAggiungi, "btnAggiungi", "Aggiungi" }, { &btnModifica, "btnModifica", "Modifica" },
            { &btnElimina, "btnElimina", "Elimina" }, { &btnRegistra, "btnRegistra", "Registra cuccioli" },
            { &btnVenduto, "btnVenduto", "Venduto" }, { &cmdStampa, "cmdStampa", "Stampa" },
            { &cmdEsporta, "cmdEsporta", "Esporta in Excel" }, { &cmdGuida, "cmdGuida", "Guida" },
            { &btnChiudi, "btnChiudi", "Chiudi" } },
        panContainer);
    // Called last, on the whole window, once every box above exists.
    BoxStyle::applyFocusColours(window);
}
