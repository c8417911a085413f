/*
 * Free builder functions for the dog log windows. Each creates a widget as a child of the parent
 * it is given, names it and styles it from Theme. buttonRow and addCaptionedRow also lay widgets
 * out: the first writes each button it makes back through the caller's RowButton::made pointer,
 * and the second appends a caption row and a box row to a column.
 */
#include "dogs/DogLogParts.h"

#include "ui/CardParts.h"
#include "ui/GradientWidget.h"
#include "ui/PictureButton.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace DogLogParts {

GradientWidget *background(const char *objectName, const QRect &geometry, QWidget *window)
{
    auto *view = new GradientWidget(Theme::colour(Theme::Colour::CardBackdrop), window);
    view->setObjectName(QString::fromLatin1(objectName));
    view->setGeometry(geometry);
    return view;
}

QLabel *label(const char *objectName, const char *text, QWidget *parent)
{
    auto *label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(QString::fromLatin1(objectName));
    return label;
}

QLabel *title(const char *objectName, const char *text, const QRect &geometry, Theme::Font face, QWidget *parent)
{
    QLabel *title = label(objectName, text, parent);
    title->setGeometry(geometry);
    title->setAlignment(Qt::AlignCenter);
    title->setFont(Theme::font(face));
    title->setStyleSheet(QStringLiteral("color: white;"));
    return title;
}

QLabel *caption(const char *text, QWidget *parent)
{
    // An empty objectName, since the caption is never looked up.
    QLabel *caption = label("", text, parent);
    caption->setFont(Theme::font(Theme::Font::Label));
    caption->setStyleSheet(QStringLiteral("color: %1;").arg(Theme::css(Theme::Colour::CaptionText)));
    return caption;
}

QWidget *whitePanel(const char *objectName, const QRect &geometry, QWidget *parent)
{
    QWidget *panel = CardParts::framedPanel(objectName, parent);
    panel->setGeometry(geometry);
    return panel;
}

DateBox dateBox(const RecordLayout &layout, int dateField, QWidget *parent)
{
    QLineEdit *box = CardParts::textBox(layout, dateField, parent);
    // The same 130 px as dateWidth, the card's date boxes.
    box->setFixedWidth(130);
    // The button only gets its name, artwork and labels here; writing the date is left to whoever
    // connects to it.
    auto *today = new PictureButton(QStringLiteral("impData"), QStringLiteral(":/dogs/costs/calendario.svg"), parent);
    today->setFixedSize(28, 28);
    today->setAccessibleName(QStringLiteral("Data odierna"));
    today->setToolTip(QStringLiteral("Data odierna"));
    return { box, today };
}

void buttonRow(const QRect &geometry, int spacing, std::initializer_list<RowButton> buttons, QWidget *parent)
{
    auto *row = new QWidget(parent);
    row->setGeometry(geometry);
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(spacing);
    for (const RowButton &button : buttons) {
        *button.made = CardParts::captionedButton(button.objectName, button.caption, row);
        (*button.made)->setFixedHeight(40);
        layout->addWidget(*button.made);
    }
}

void addCaptionedRow(QVBoxLayout *column, std::initializer_list<Captioned> cells, QWidget *panel)
{
    auto *captions = new QHBoxLayout;
    auto *boxes = new QHBoxLayout;
    captions->setSpacing(16);
    boxes->setSpacing(6);
    for (const Captioned &cell : cells) {
        QLabel *above = caption(cell.caption, panel);
        // A cell with a side widget widens its caption over the box, the 6 px box-row spacing and
        // the side: a 130 px box with a 28 px button gets a 164 px caption.
        const int width = cell.width + (cell.side ? 6 + cell.side->width() : 0);
        if (cell.width > 0) {
            above->setFixedWidth(width);
            cell.box->setFixedWidth(cell.width);
        }
        // A width of 0 leaves the box and caption unfixed with stretch 1, so such cells share the
        // spare room equally; fixed cells get stretch 0.
        captions->addWidget(above, cell.width > 0 ? 0 : 1);
        boxes->addWidget(cell.box, cell.width > 0 ? 0 : 1);
        if (cell.side)
            boxes->addWidget(cell.side);
    }
    column->addLayout(captions);
    column->addLayout(boxes);
}


} // namespace DogLogParts
