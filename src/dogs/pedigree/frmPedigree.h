#pragma once

#include "kennel/Inbreeding.h"
#include "kennel/KennelGenetics.h"
#include "kennel/PedigreeTree.h"

#include <QDialog>

#include <optional>
#include <vector>

struct AppContext;
class PedigreeChart;
class QLabel;
class QPushButton;
class QTableWidget;

// The pedigree of a dog over five generations, with its coefficient of
// inbreeding over those five and over every generation the archive knows,
// its distinct ancestors and how complete it is, and the repeated ancestors
// beside the chart.
// A linked box shows that dog's pedigree, Indietro the one before; a test
// mating shows the pedigree of the puppies a male and a female would have.
// The window reads the dog archive and never writes it.
class frmPedigree : public QDialog
{
    Q_OBJECT

public:
    frmPedigree(AppContext &context, QWidget *card);

    /// Shows the window over card, modally, with the dog's pedigree; when
    /// the archive cannot be read, only its message.
    static void open(AppContext &context, QWidget *card, const Pedigree::Root &dog);
    /// The same, with the pedigree of the card at position, as stored.
    static void openCard(AppContext &context, QWidget *owner, qint64 position);
    /// The same, with the pedigree of a test mating of the two cards.
    static void openTestMating(
        AppContext &context, QWidget *owner, const Pedigree::Breeder &male, const Pedigree::Breeder &female);

private:
    // A pedigree as shown: its dog (or litter), its title, the name proposed
    // for its PDF file and what the PDF's closing question calls it.
    struct Subject
    {
        Pedigree::Root root;
        QString title;
        QString pdfName;
        QString exported;
    };

    /// The dog as its card shows it, saved or not.
    static Subject dogShown(const Pedigree::Root &root);
    static Subject testMating(const Pedigree::Breeder &male, const Pedigree::Breeder &female);
    /// The card at position as stored; nothing when there is none there or
    /// it cannot be read (its message shown over owner).
    static std::optional<Subject> storedCard(AppContext &context, QWidget *owner, qint64 position);
    /// Shows the window with subject, unless the archive cannot be read.
    static void openOn(AppContext &context, QWidget *owner, const Subject &subject);

    /// Reads the archive and shows subject, the one shown before going into
    /// the history; false, with the message shown, when it could not be read.
    bool showSubject(const Subject &subject, bool keepHistory = true);
    void followCard(qint64 position);
    void cmdIndietroClick();
    void cmdStampaClick();
    void cmdPdfClick();
    void cmdAccoppiamentoClick();
    void cmdPianoClick();
    /// The litter of the parents the chart links as cards, over the whole
    /// archive; nothing when they are not both cards.
    std::optional<Pedigree::LitterFigures> wholeFigures() const;

    AppContext &m_context;
    std::vector<Subject> m_history;
    Subject m_shown;
    Pedigree::Tree m_tree;
    Pedigree::Coefficients m_coefficients;
    // The archive's whole pedigree, read with the first chart: the window
    // writes nothing, so it holds while the window is open.
    std::optional<Pedigree::KennelGenetics> m_genetics;

    QLabel *lblTitolo;
    PedigreeChart *grafPedigree;
    QLabel *lblConsanguineita;
    QLabel *lblTutteLeGenerazioni;
    QLabel *lblAntenatiDiversi;
    QLabel *lblCompletezza;
    QTableWidget *tblAntenatiRipetuti;
    QLabel *lblAvvisi;
    QPushButton *cmdIndietro;
    QPushButton *cmdStampa;
    QPushButton *cmdPdf;
    QPushButton *cmdAccoppiamento;
    QPushButton *cmdPiano;
    QPushButton *cmdChiudi;
};
