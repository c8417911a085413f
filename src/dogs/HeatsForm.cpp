/*
 * Builds a female's heats window as two pairs, one above the other, each pairing a read-only table
 * with an entry panel: heats with the next expected heat on top, matings with coefficient and
 * whelping below, then help and close buttons. Local helpers make the table panels, mating boxes,
 * result labels, left-packed rows and form layouts, so both pairs look alike. Boxes take their
 * lengths from HeatRecord's or MatingRecord's layout, and no signal is connected here.
 */
#include "dogs/HeatsForm.h"

#include "dogs/DogLogParts.h"
#include "storage/HeatRecord.h"
#include "storage/MatingRecord.h"
#include "ui/BoxStyle.h"
#include "ui/CardParts.h"
#include "ui/GradientWidget.h"
#include "ui/PictureButton.h"

#include <QBoxLayout>
#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace DogLogParts;

namespace {

// The lowest widgets end at 688 (644 + 44), inside this 700-pixel height.
constexpr QSize windowSize(1120, 700);

// objectName must have at least three characters, a prefix that the panel's name drops:
// "tblCalori" gives table "tblCalori" in panel "panCalori".
QTableView *table(const char *objectName, const QRect &geometry, QWidget *parent)
{
    QWidget *panel = whitePanel(objectName, geometry, parent);
    // Renaming after whitePanel keeps the panel's name apart from the table's.
    panel->setObjectName(QStringLiteral("pan") + QString::fromLatin1(objectName + 3));
    auto *view = new QTableView(panel);
    view->setObjectName(QString::fromLatin1(objectName));
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->verticalHeader()->hide();
    view->verticalHeader()->setDefaultSectionSize(24);
    view->horizontalHeader()->setStretchLastSection(true);
    view->horizontalHeader()->setHighlightSections(false);
    view->setFont(Theme::font(Theme::Font::TableText));
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(6, 6, 6, 6);
    column->addWidget(view);
    return view;
}

// Sets the given widget name, such as txtData1, on a box sized by the mating layout's field.
QLineEdit *mateBox(const char *objectName, int field, QWidget *parent)
{
    QLineEdit *box = CardParts::textBox(MatingRecord::layout(), field, parent);
    box->setObjectName(QString::fromLatin1(objectName));
    return box;
}

// An empty label at least 20 pixels high, so its form row keeps its place while no text is shown.
QLabel *result(const char *objectName, QWidget *parent)
{
    QLabel *shown = label(objectName, "", parent);
    shown->setFont(Theme::font(Theme::Font::TableText));
    shown->setMinimumHeight(20);
    return shown;
}

QHBoxLayout *besides(std::initializer_list<QWidget *> widgets)
{
    // Created without a parent: the form row it is added to takes it.
    auto *row = new QHBoxLayout;
    row->setSpacing(6);
    for (QWidget *widget : widgets)
        row->addWidget(widget);
    // The trailing stretch packs the widgets to the left instead of spreading them across the row.
    row->addStretch();
    return row;
}

QFormLayout *entryForm(QWidget *panel)
{
    auto *form = new QFormLayout(panel);
    form->setContentsMargins(14, 10, 14, 10);
    form->setVerticalSpacing(6);
    return form;
}

} // namespace

HeatsForm::HeatsForm(QWidget *window)
{
    window->setFixedSize(windowSize);
    // Kept only locally, since HeatsForm holds no pointer to the background.
    GradientWidget *back = background("panContainer", QRect(QPoint(0, 0), windowSize), window);
    lblTitolo = title("lblTitolo", "", { 16, 10, 1088, 40 }, Theme::Font::LogTitle, back);

    tblCalori = table("tblCalori", { 16, 58, 560, 262 }, back);
    QWidget *heat = whitePanel("panCalore", { 588, 58, 516, 262 }, back);
    // The start date gets a today button, kept as impData; the end date is a plain box.
    const DateBox start = dateBox(HeatRecord::layout(), HeatRecord::Inizio, heat);
    txtInizio = start.box;
    impData = start.today;
    txtFine = CardParts::textBox(HeatRecord::layout(), HeatRecord::Fine, heat);
    txtFine->setFixedWidth(130);
    txtNote = CardParts::textBox(HeatRecord::layout(), HeatRecord::Note, heat);
    txtPreavviso = CardParts::textBox(HeatRecord::layout(), HeatRecord::Preavviso, heat);
    txtPreavviso->setFixedWidth(60);
    txtPreavviso->setAlignment(Qt::AlignRight);
    lblCane = label("lblCane", "", heat);
    lblCane->hide();
    btnAggiungi = CardParts::captionedButton("btnAggiungi", "Aggiungi", heat);
    btnModifica = CardParts::captionedButton("btnModifica", "Modifica", heat);
    btnElimina = CardParts::captionedButton("btnElimina", "Elimina", heat);
    lblProssimo = result("lblProssimo", heat);
    QFormLayout *heatForm = entryForm(heat);
    heatForm->addRow(caption("Inizio:", heat), besides({ txtInizio, impData }));
    heatForm->addRow(caption("Fine:", heat), txtFine);
    heatForm->addRow(caption("Note:", heat), txtNote);
    heatForm->addRow(caption("Preavviso (giorni):", heat), txtPreavviso);
    // A row with no caption spans the whole form width.
    heatForm->addRow(besides({ btnAggiungi, btnModifica, btnElimina }));
    heatForm->addRow(lblProssimo);

    // Same x and widths as the heat pair, so the two pairs line up.
    tblAccoppiamenti = table("tblAccoppiamenti", { 16, 332, 560, 300 }, back);
    QWidget *mate = whitePanel("panAccoppiamento", { 588, 332, 516, 300 }, back);
    txtData1 = mateBox("txtData1", MatingRecord::Data1, mate);
    txtData2 = mateBox("txtData2", MatingRecord::Data2, mate);
    txtData3 = mateBox("txtData3", MatingRecord::Data3, mate);
    // One shared width lets all three mating dates fit on one row.
    for (QLineEdit *date : { txtData1, txtData2, txtData3 })
        date->setFixedWidth(116);
    // The box gets no items here.
    cboStallone = new QComboBox(mate);
    cboStallone->setObjectName(QStringLiteral("cboStallone"));
    cboStallone->setFont(Theme::font(Theme::Font::FieldText));
    txtStalloneEsterno = mateBox("txtStalloneEsterno", MatingRecord::NomeStallone, mate);
    txtProprietarioStallone = mateBox("txtProprietarioStallone", MatingRecord::ProprietarioStallone, mate);
    txtNoteAccoppiamento = mateBox("txtNoteAccoppiamento", MatingRecord::Note, mate);
    chkNonRiuscito = new QCheckBox(QStringLiteral("Non riuscito"), mate);
    chkNonRiuscito->setObjectName(QStringLiteral("chkNonRiuscito"));
    lblCoefficiente = result("lblCoefficiente", mate);
    lblParto = result("lblParto", mate);
    btnAggiungiAccoppiamento = CardParts::captionedButton("btnAggiungiAccoppiamento", "Aggiungi", mate);
    btnModificaAccoppiamento = CardParts::captionedButton("btnModificaAccoppiamento", "Modifica", mate);
    btnEliminaAccoppiamento = CardParts::captionedButton("btnEliminaAccoppiamento", "Elimina", mate);
    btnCucciolata = CardParts::captionedButton("btnCucciolata", "Cucciolata", mate);
    QFormLayout *mateForm = entryForm(mate);
    mateForm->addRow(caption("Date:", mate), besides({ txtData1, txtData2, txtData3 }));
    mateForm->addRow(caption("Stallone:", mate), cboStallone);
    mateForm->addRow(caption("Stallone esterno:", mate), txtStalloneEsterno);
    mateForm->addRow(caption("Proprietario:", mate), txtProprietarioStallone);
    mateForm->addRow(caption("Note:", mate), txtNoteAccoppiamento);
    mateForm->addRow(chkNonRiuscito);
    mateForm->addRow(lblCoefficiente);
    mateForm->addRow(lblParto);
    mateForm->addRow(besides({ btnAggiungiAccoppiamento, btnModificaAccoppiamento, btnEliminaAccoppiamento,
        btnCucciolata }));

    // Only help and close sit in the bottom strip, at the right; each add, edit and delete button
    // lives inside its own panel.
    buttonRow({ 780, 644, 324, 44 }, 8, { { &cmdGuida, "cmdGuida", "Guida" }, { &btnChiudi, "btnChiudi", "Chiudi" } },
        back);
    // Runs last, once every box under window exists.
    BoxStyle::applyFocusColours(window);
}
