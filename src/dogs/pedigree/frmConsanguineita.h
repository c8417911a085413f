#pragma once

#include "export/GridWindow.h"
#include "kennel/KennelGenetics.h"

class QComboBox;

// The kennel's figures: every dog of the archive with its coefficient of
// inbreeding over every generation the archive knows, the deepest
// generation known and how complete its five generations are, in the grid of
// the lists, in the order chosen, printed and exported as shown. A double
// click opens that dog's pedigree. It reads the archive when it opens and
// never writes it.
class frmConsanguineita : public GridWindow
{
    Q_OBJECT

public:
    frmConsanguineita(AppContext &context, QWidget *owner);

    /// Creates the window over owner, shows it modally and destroys it when it closes.
    static void open(AppContext &context, QWidget *owner);

    // The orders of cboOrdine, in its order.
    enum class Order { ByName, MostInbredFirst, LeastCompleteFirst };

protected:
    std::unique_ptr<const GridRows> readRows() const override;
    void rowDoubleClicked(int row) override;

private:
    QWidget *buildOrderBox();
    void cmdStampaClick();
    /// m_dogs in the order chosen.
    void sortDogs() const;

    // Read once, with the first rows: the row of the grid is the dog's place here.
    mutable std::optional<QList<Pedigree::DogFigures>> m_dogs;

    QComboBox *cboOrdine;
};
