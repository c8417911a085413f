#pragma once

#include "dogs/litters/LitterForm.h"
#include "kennel/Litters.h"
#include "platform/AppContext.h"
#include "ui/FileActionGuard.h"
#include "ui/UnsavedChanges.h"

#include <QDialog>

#include <optional>

class LitterTable;

// Whom a litter is born of, as the window that opens it knows them: the
// dam's card, the sire's card or only his name (an outside stud), and the
// mating it comes from (0: none recorded).
struct LitterParents
{
    qint64 dam;
    std::optional<qint64> sireCard;
    QString sireName;
    qint64 mating = 0;
};

// The litter window, modal: the dam and the sire, the date of birth and the
// puppies, one row each, added, corrected and deleted from the boxes below
// the table; "Registra cuccioli" gives every puppy without a card one, all
// or none (kennel/LitterRegistration); "Venduto" names the owner a
// registered puppy went to, chosen from the owner archive. The list of the
// puppies, with their sex and weight now, prints and exports as the other
// lists do. The litter's record is written with its first puppy; a date of
// birth changed later is written by the next action on the puppies (adding,
// correcting, deleting, registering). Every action rereads the puppies.
class frmCucciolata : public QDialog
{
    Q_OBJECT

public:
    frmCucciolata(AppContext &context, QWidget *parent, const Litters::Litter &litter);

    /// The dam's litter from parents' mating (a new one, when there is none
    /// or no mating is named), shown modally over parent.
    static void open(AppContext &context, QWidget *parent, const LitterParents &parents);
    /// The litter stored at litterPosition; a warning when there is none.
    static void openLitter(AppContext &context, QWidget *parent, qint64 litterPosition);

    /// Every way of closing (the buttons, the title bar, Escape) ends here:
    /// a date or a puppy typed and not stored makes it ask whether to save.
    void done(int result) override;

protected:
    void showEvent(QShowEvent *event) override;

private:
    template<typename Action> bool fileAction(Action &&action)
    {
        return runFileAction(m_context.platform.messages, this,
            { MessageBoxes::Kind::Warning, MessageBoxes::Buttons::OkAlone }, std::forward<Action>(action));
    }
    void warning(const QString &text);
    /// Reads the puppies again and selects the one stored at position, if any.
    void reload(qint64 position = 0);
    void showParents();
    void tblCuccioliSelected();
    std::optional<int> selectedRow() const;
    /// The row picked for action, or nothing once the user is told why not.
    std::optional<int> pickedRow(const char *action);
    /// The puppy typed in the boxes, or nothing once the user is told why not.
    std::optional<Litters::Puppy> typedPuppy();
    /// Stores the litter with the date typed, when new or changed; false
    /// once the user is told why not.
    bool storeLitter();
    void clearBoxes();
    /// The date and the puppy's boxes, as the question on closing compares them.
    QStringList typedValues() const;
    /// Save, for that question: the puppy typed goes in as Modifica stores
    /// it when a row is selected, as Aggiungi otherwise; with no puppy typed,
    /// the date of birth alone.
    bool saveTyped();

    bool btnAggiungiClick();
    bool btnModificaClick();
    void btnEliminaClick();
    void btnRegistraClick();
    void btnVendutoClick();
    void cmdStampaClick();
    void cmdEsportaClick();

    AppContext &m_context;
    Litters::Litter m_litter; // position 0: not stored yet
    LitterForm m_form;
    LitterTable *m_table;
    QString m_damName;
    // What the boxes showed when the litter was last read or a puppy shown.
    std::optional<UnsavedChanges> m_unsaved;
};
