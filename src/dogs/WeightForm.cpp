/*
 * Builds the weight log window: a table of weighings beside the weight chart, an entry panel for
 * one weighing's date, weight and notes, and a row of buttons. The chart comes from
 * WeightChartView, so it is a plain frame when the chart module is missing. A hint label is laid
 * over the chart panel; only widgets are built here, and no signal is connected.
 */
#include "dogs/WeightForm.h"

#include "dogs/DogLogParts.h"
#include "dogs/WeightChartView.h"
#include "storage/WeightRecord.h"
#include "ui/BoxStyle.h"
#include "ui/CardParts.h"
#include "ui/GradientWidget.h"
#include "ui/PictureButton.h"

#include <QBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableView>

using namespace DogLogParts;

namespace {

constexpr QSize windowSize(1120, 660);

} // namespace

WeightForm::WeightForm(QWidget *window)
{
    window->setFixedSize(windowSize);
    panContainer = background("panContainer", QRect(QPoint(0, 0), windowSize), window);

    lblTitolo = title("lblTitolo", "", { 16, 10, 1088, 40 }, Theme::Font::LogTitle, panContainer);

    QWidget *tablePanel = whitePanel("panPesate", { 16, 58, 580, 420 }, panContainer);
    tblPesate = new QTableView(tablePanel);
    tblPesate->setObjectName(QStringLiteral("tblPesate"));
    tblPesate->setSelectionBehavior(QAbstractItemView::SelectRows);
    tblPesate->setSelectionMode(QAbstractItemView::SingleSelection);
    tblPesate->setEditTriggers(QAbstractItemView::NoEditTriggers);
    tblPesate->setAlternatingRowColors(true);
    tblPesate->verticalHeader()->hide();
    tblPesate->verticalHeader()->setDefaultSectionSize(24);
    tblPesate->horizontalHeader()->setStretchLastSection(true);
    tblPesate->horizontalHeader()->setHighlightSections(false);
    tblPesate->setFont(Theme::font(Theme::Font::TableText));
    auto *tableColumn = new QVBoxLayout(tablePanel);
    tableColumn->setContentsMargins(6, 6, 6, 6);
    tableColumn->addWidget(tblPesate);

    QWidget *chartPanel = whitePanel("panGrafico", { 608, 58, 496, 420 }, panContainer);
    grafPeso = WeightChartView::make(chartPanel);
    auto *chartColumn = new QVBoxLayout(chartPanel);
    chartColumn->setContentsMargins(4, 4, 4, 4);
    chartColumn->addWidget(grafPeso);
    // The hint stays out of the layout: x 40 and width 416 leave 40 pixels on each side of the
    // 496-pixel panel, and because it is created after the chart it is drawn above it.
    lblGraficoVuoto = label("lblGraficoVuoto",
        "Nessuna pesata registrata.\nIl grafico del peso apparirà dopo la prima pesata.", chartPanel);
    lblGraficoVuoto->setGeometry(40, 150, 416, 80);
    lblGraficoVuoto->setAlignment(Qt::AlignCenter);
    lblGraficoVuoto->setFont(Theme::font(Theme::Font::CompactFieldText));
    // The nearly opaque white lets the chart frame show faintly behind the text.
    lblGraficoVuoto->setStyleSheet(QStringLiteral("color: %1; background: rgba(255, 255, 255, 210);").arg(Theme::css(Theme::Colour::CaptionText)));

    QWidget *entry = whitePanel("panPesata", { 16, 488, 1088, 92 }, panContainer);
    const DateBox date = dateBox(WeightRecord::layout(), WeightRecord::Data, entry);
    txtData = date.box;
    impData = date.today;
    txtPeso = CardParts::textBox(WeightRecord::layout(), WeightRecord::Peso, entry);
    txtPeso->setFixedWidth(110);
    txtPeso->setAlignment(Qt::AlignRight);
    txtNote = CardParts::textBox(WeightRecord::layout(), WeightRecord::Note, entry);

    // Two parallel rows, captions over boxes; add gives each caption the width of the boxes below
    // it.
    auto *captions = new QHBoxLayout;
    auto *boxes = new QHBoxLayout;
    // A positive width fixes the caption and gives its box no stretch; zero gives both stretch 1,
    // so the notes take the rest of the row.
    const auto add = [&](const char *text, QWidget *box, int width, QWidget *side = nullptr) {
        QLabel *above = caption(text, entry);
        if (width > 0)
            above->setFixedWidth(width);
        captions->addWidget(above, width > 0 ? 0 : 1);
        boxes->addWidget(box, width > 0 ? 0 : 1);
        if (side)
            boxes->addWidget(side);
    };
    // 130 for the date box plus 6 of box spacing plus 28 makes 164 in all, so the caption covers
    // the box and the today button beside it.
    add("Data:", txtData, 130 + 6 + 28, impData);
    add("Peso (kg):", txtPeso, 110);
    add("Note:", txtNote, 0);
    captions->setSpacing(16);
    boxes->setSpacing(6);
    auto *entryColumn = new QVBoxLayout(entry);
    entryColumn->setContentsMargins(16, 10, 16, 14);
    entryColumn->addLayout(captions);
    entryColumn->addLayout(boxes);

    buttonRow({ 16, 596, 1088, 44 }, 10,
        { { &btnAggiungi, "btnAggiungi", "Aggiungi pesata" }, { &btnModifica, "btnModifica", "Modifica pesata" },
            { &btnElimina, "btnElimina", "Elimina pesata" }, { &cmdStampa, "cmdStampa", "Stampa" },
            { &cmdPdf, "cmdPdf", "PDF" }, { &cmdGuida, "cmdGuida", "Guida" }, { &btnChiudi, "btnChiudi", "Chiudi" } },
        panContainer);
    // Runs last, once every box under window exists.
    BoxStyle::applyFocusColours(window);
}
