#pragma once

#include "export/GridWindow.h"
#include "kennel/KennelOverview.h"

class QLabel;
class QLineEdit;
class QPushButton;

// The kennel's overview: every female with her last heat, the next one
// expected, her latest mating and its whelping (or the litter it gave), in
// the grid of the lists, printed and exported as they are; and in the band,
// the litters of a year in figures (this year's at first). A double click on
// a female opens her heats and matings. It reads the archives when it opens,
// at each "Mostra" and after her heats' window closes, and never writes them.
class frmAllevamento : public GridWindow
{
    Q_OBJECT

public:
    frmAllevamento(AppContext &context, QWidget *owner);

    /// Creates the window over owner, shows it modally and destroys it when it closes.
    static void open(AppContext &context, QWidget *owner);

protected:
    std::unique_ptr<const GridRows> readRows() const override;
    void rowDoubleClicked(int row) override;
    void showEvent(QShowEvent *event) override;

private:
    QWidget *buildYearBox();
    void btnMostraClick();
    void cmdStampaClick();
    /// Runs a reading of the archives; false once its failure is said.
    template<typename Read> bool read(Read &&reading) const;

    // Read with the rows: the row of the grid is the female's place here.
    mutable QList<KennelOverview::Female> m_females;
    QString m_summary; // of the year typed last

    QLineEdit *txtAnno;
    QPushButton *btnMostra;
    QLabel *lblRiepilogo;
};
