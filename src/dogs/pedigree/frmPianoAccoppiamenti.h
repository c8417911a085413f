#pragma once

#include "export/GridWindow.h"
#include "kennel/KennelGenetics.h"

#include <optional>

class QCheckBox;
class QComboBox;
class QLineEdit;

// The mating plan: a female chosen, every male of the archive (of her breed
// only, or younger than so many years, when asked) ranked by the
// coefficient of inbreeding of their litter over every generation the
// archive knows, with the figure over five generations and the pair's
// relationship beside it, in the grid of the lists, printed and exported as
// they are. A double click opens that test mating's pedigree. The archive is
// read once, when the window opens; it never writes it.
class frmPianoAccoppiamenti : public GridWindow
{
    Q_OBJECT

public:
    /// female: the position of the card chosen at first, when it is a female.
    frmPianoAccoppiamenti(
        AppContext &context, QWidget *owner, Pedigree::KennelGenetics genetics, std::optional<qint64> female);

    /// Reads the archive and shows the window over owner, modally; when the
    /// archive cannot be read or holds no pair to plan, only the message.
    static void open(AppContext &context, QWidget *owner, std::optional<qint64> female = {});

protected:
    std::unique_ptr<const GridRows> readRows() const override;
    void rowDoubleClicked(int row) override;

private:
    QWidget *buildChoiceBox();
    void rankAgain();
    void cmdStampaClick();
    const Pedigree::Breeder &chosenFemale() const;

    const Pedigree::KennelGenetics m_genetics;
    // Ranked with the rows: the row of the grid is the male's place here.
    mutable QList<Pedigree::RankedSire> m_ranked;

    QComboBox *cboFemmina;
    QCheckBox *chkStessaRazza;
    QLineEdit *txtEtaMassima;
};
