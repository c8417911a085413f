#include "dogs/pedigree/BreederList.h"

#include "kennel/PedigreeTexts.h"

#include <QAbstractListModel>
#include <QComboBox>

namespace {

// Cards shown by their labels, each row carrying its card's position; a
// label is made when the view asks for it, so a long list costs nothing up
// front. The list is shared with the window, not copied.
class BreederLabels : public QAbstractListModel
{
public:
    BreederLabels(const QList<Pedigree::Breeder> &breeders, QObject *parent)
        : QAbstractListModel(parent)
        , m_breeders(breeders)
    {
    }

    int rowCount(const QModelIndex &parent) const override
    {
        return parent.isValid() ? 0 : int(m_breeders.size());
    }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid())
            return {};
        const Pedigree::Breeder &breeder = m_breeders[index.row()];
        if (role == Qt::DisplayRole)
            return PedigreeTexts::breederLabel(breeder);
        if (role == Qt::UserRole)
            return breeder.position;
        return {};
    }

private:
    const QList<Pedigree::Breeder> m_breeders;
};

} // namespace

QComboBox *breederList(const char *name, const QList<Pedigree::Breeder> &breeders, QWidget *parent)
{
    auto *list = new QComboBox(parent);
    list->setObjectName(QLatin1StringView(name));
    list->setModel(new BreederLabels(breeders, list));
    // Sized without measuring every label of a large archive.
    list->setSizeAdjustPolicy(QComboBox::AdjustToMinimumContentsLengthWithIcon);
    list->setMinimumContentsLength(40);
    return list;
}

