/*
 * Shows read-only one-line descriptions through a list model that asks a ListedLines source for
 * each line only when the view needs it. LineListModel holds the current source behind a shared
 * pointer and answers the display, size and record-position roles from it. LineList builds the
 * model, gives the view its font, black text and scroll settings, and swaps sources through a
 * model reset, so any earlier selection goes with the old lines. Plain string lists are wrapped in
 * TextLines, whose lines report no position, so positions() is empty for them.
 */
#include "ui/LineList.h"

#include "ui/ListedLines.h"
#include "ui/Theme.h"

#include <QAbstractListModel>
#include <QMouseEvent>

namespace {

// Every line reports this width as its size hint; with uniform item sizes it sets the horizontal
// scroll range for the whole list.
constexpr int lineWidth = 1600;

// Lines given whole as texts, describing no record (the costs window's).
class TextLines : public ListedLines
{
public:
    explicit TextLines(QStringList lines)
        : m_lines(std::move(lines))
    {
    }

    qsizetype count() const override { return m_lines.size(); }
    QString line(qsizetype row) const override { return m_lines[row]; }
    // Every row answers nothing, so PositionRole gives an invalid QVariant and
    // LineList::positions() comes back empty for these lines.
    std::optional<qint64> position(qsizetype) const override { return std::nullopt; }

private:
    QStringList m_lines;
};

} // namespace

// Read-only lines with one size for all, so that the view lays out 100,000
// lines without asking each one.
class LineListModel : public QAbstractListModel
{
public:
    // The model starts on an empty TextLines, so m_lines is never null and count() answers zero
    // before any setLines call.
    LineListModel(int lineHeight, QObject *parent)
        : QAbstractListModel(parent)
        , m_lineSize(lineWidth, lineHeight)
        , m_lines(std::make_shared<TextLines>(QStringList()))
    {
    }

    void setLines(std::shared_ptr<const ListedLines> lines)
    {
        // The reset makes the view drop its selection and cached rows, which is how a new set of
        // lines shows with none selected.
        beginResetModel();
        m_lines = std::move(lines);
        endResetModel();
    }
    const ListedLines &lines() const { return *m_lines; }

    int rowCount(const QModelIndex &parent = {}) const override
    {
        // A flat list: a valid parent has no children. The count is narrowed to int because the Qt
        // model API counts rows in int.
        return parent.isValid() ? 0 : int(m_lines->count());
    }
    QVariant data(const QModelIndex &index, int role) const override
    {
        // A row at or past count() yields an empty QVariant instead of reaching line(), whose rows
        // must be below count().
        if (!index.isValid() || index.row() >= m_lines->count())
            return {};
        switch (role) {
        case Qt::DisplayRole:
            return m_lines->line(index.row());
        case Qt::SizeHintRole:
            // The same QSize for every row; with setUniformItemSizes the view can lay out all rows
            // from one answer.
            return m_lineSize;
        case LineList::PositionRole:
            if (const std::optional<qint64> position = m_lines->position(index.row()))
                return *position;
            return {};
        default:
            return {};
        }
    }

private:
    QSize m_lineSize;
    std::shared_ptr<const ListedLines> m_lines;
};

LineList::LineList(const QString &objectName, QWidget *parent)
    : QListView(parent)
{
    setObjectName(objectName);
    setFont(Theme::font(Theme::Font::Lines));
    QPalette colours = palette();
    // 0xFF000000 is opaque black in ARGB, fixed whatever the platform palette's text colour is.
    colours.setColor(QPalette::Text, QColor(0xFF000000));
    setPalette(colours);
    // The line height is the font's height plus two pixels; this must come after setFont so that
    // fontMetrics measures the Lines font.
    m_model = new LineListModel(fontMetrics().height() + 2, this);
    setModel(m_model);
    setUniformItemSizes(true);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    setTextElideMode(Qt::ElideNone);
}

void LineList::setLines(std::shared_ptr<const ListedLines> lines)
{
    m_model->setLines(std::move(lines));
}

void LineList::setLines(QStringList lines)
{
    m_model->setLines(std::make_shared<TextLines>(std::move(lines)));
}

QStringList LineList::lines() const
{
    const ListedLines &listed = m_model->lines();
    QStringList lines;
    lines.reserve(listed.count());
    // Makes a text of every line, so for a long list this pays the cost the on-demand model
    // otherwise avoids.
    for (qsizetype row = 0; row < listed.count(); ++row)
        lines.append(listed.line(row));
    return lines;
}

QList<qint64> LineList::positions() const
{
    const ListedLines &listed = m_model->lines();
    QList<qint64> positions;
    // Rows without a position are skipped rather than kept as gaps, so the result can be shorter
    // than lines().
    for (qsizetype row = 0; row < listed.count(); ++row)
        if (const std::optional<qint64> position = listed.position(row))
            positions.append(*position);
    return positions;
}

void LineList::mouseDoubleClickEvent(QMouseEvent *event)
{
    // The base class runs first and emits its own doubleClicked for a line; this signal then
    // follows any left double click, including one below the last line.
    QListView::mouseDoubleClickEvent(event);
    if (event->button() == Qt::LeftButton)
        Q_EMIT doubleClickedAnywhere();
}

std::optional<int> LineList::selectedRow() const
{
    // Single selection leaves at most one selected index, so first() is that line's when there is
    // one.
    const QModelIndexList selected = selectionModel()->selectedIndexes();
    if (selected.isEmpty())
        return std::nullopt;
    return selected.first().row();
}
