#pragma once

#include "dogs/DogLogWindow.h"
#include "dogs/HeatsForm.h"
#include "kennel/HeatLog.h"
#include "kennel/PedigreeTree.h"

#include <optional>

class HeatTable;
class MatingTable;

// A female's heats and matings: her heats in order of start with the days
// between them and the next heat expected; under them the matings of the
// heat selected, each with its sire (a male of the archive, or an outside
// stud), the whelping it lets expect and whether it took; the test-mating
// coefficient of the sire chosen, at once. Every female's heats share one
// archive and her matings another; the window reads and writes hers, and
// every change is read back at once.
class frmCaloriCane : public DogLogWindow
{
    Q_OBJECT

public:
    /// The heats of the female named by dog (as her card shows it), stored
    /// at dogPosition.
    frmCaloriCane(AppContext &context, QWidget *card, const LoggedDog &dog);

private:
    void FormShow() override;
    /// Reads her heats and matings and shows them, the heat at position
    /// selected when given. False, after the access message, when they
    /// could not be read.
    bool showHeats(qint64 selectHeat = 0, qint64 selectMating = 0);
    /// Selects her latest heat and its latest mating, as the window opens:
    /// a heat's matings show only beside it.
    void showLatest();
    void showNextHeat();
    void tblCaloriSelected();
    void showMatingsOfHeat(qint64 selectMating);
    void tblAccoppiamentiSelected();
    void blankHeat();
    void blankMating();

    std::optional<HeatLog::Heat> checkedHeat();
    std::optional<HeatLog::Heat> selectedHeat() const;
    std::optional<HeatLog::Heat> pickedHeat(const char *action, const char *button);
    bool btnAggiungiClick();
    bool saveHeat();
    bool modifyHeat(const HeatLog::Heat &shown);
    void btnEliminaClick();

    std::optional<HeatLog::Mating> checkedMating(qint64 heat);
    std::optional<HeatLog::Mating> selectedMating() const;
    std::optional<HeatLog::Mating> pickedMating(const char *action, const char *button);
    void btnAggiungiAccoppiamentoClick();
    void btnModificaAccoppiamentoClick();
    void btnEliminaAccoppiamentoClick();
    void btnCucciolataClick();

    /// Fills the sires' list with the archive's males.
    void readSires();
    void showCoefficient();
    void showWhelping();
    void enableLitter();
    /// After a change another copy of the program made first: said, and reread.
    void rereadChanged();
    QString matingsPath() const;

    const qint64 m_dogPosition;
    HeatsForm m_form;
    HeatTable *m_heats;
    MatingTable *m_matings;
    QList<HeatLog::Mating> m_allMatings; // of every heat of hers
    QList<Pedigree::Breeder> m_sires; // the males of cboStallone, after its first entry
};
