/*
 * A modal dialog for a trial mating. choose() reads the breeders from the dog archive and stops
 * with a message when either sex has no card. Otherwise it shows one list of males and one of
 * females and, on acceptance, returns the pair at the chosen indices. The lists are built over
 * m_breeders, so that member must be filled before the boxes are made.
 */
#include "dogs/pedigree/frmAccoppiamento.h"

#include "dogs/pedigree/BreederList.h"

#include "platform/AppContext.h"
#include "storage/DogRecord.h"
#include "ui/Centring.h"
#include "ui/FileActionGuard.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

frmAccoppiamento::frmAccoppiamento(AppContext &context, QWidget *owner, Pedigree::Breeders breeders)
    : QDialog(owner)
    , m_breeders(std::move(breeders))
    , cboMaschio(breederList("cboMaschio", m_breeders.males, this))
    , cboFemmina(breederList("cboFemmina", m_breeders.females, this))
{
    setObjectName(QStringLiteral("frmAccoppiamento"));
    setWindowTitle(QStringLiteral(" Accoppiamento di prova"));
    setModal(true);

    auto *layout = new QVBoxLayout(this);
    auto *explanation = new QLabel(QStringLiteral("Scegliere il maschio e la femmina: il pedigree mostra la "
                                                  "cucciolata che nascerebbe dal loro accoppiamento."),
        this);
    explanation->setWordWrap(true);
    layout->addWidget(explanation);
    auto *form = new QFormLayout;
    form->addRow(QStringLiteral("Maschio:"), cboMaschio);
    form->addRow(QStringLiteral("Femmina:"), cboFemmina);
    layout->addLayout(form);

    auto *buttons = new QDialogButtonBox(this);
    QPushButton *cmdConferma
        = buttons->addButton(QStringLiteral("Mostra il pedigree"), QDialogButtonBox::AcceptRole);
    cmdConferma->setObjectName(QStringLiteral("cmdConferma"));
    QPushButton *cmdAnnulla = buttons->addButton(QStringLiteral("Annulla"), QDialogButtonBox::RejectRole);
    cmdAnnulla->setObjectName(QStringLiteral("cmdAnnulla"));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);

    adjustSize();
    // Centred on the screen's size instead of over the owner.
    move(centredIn(context.platform.screen.size(), size()));
}

std::optional<frmAccoppiamento::Pair> frmAccoppiamento::choose(AppContext &context, QWidget *owner)
{
    Pedigree::Breeders breeders;
    // A failed read is shown as an error by runFileAction, and nothing is chosen.
    if (!runFileAction(context.platform.messages, owner, { MessageBoxes::Kind::Error, MessageBoxes::Buttons::OkAlone },
            [&] { breeders = Pedigree::breedersOf(context.folder.filePath(DogRecord::fileName)); }))
        return std::nullopt;
    // With both lists non-empty, each box starts with index 0 selected, so the at() calls below
    // have a valid row.
    if (breeders.males.isEmpty() || breeders.females.isEmpty()) {
        context.platform.messages.information(owner,
            QStringLiteral("Per un accoppiamento di prova l'archivio deve contenere almeno un maschio e una "
                           "femmina (campo Sesso: M oppure F)."),
            MessageBoxes::Buttons::OkAlone);
        return std::nullopt;
    }
    frmAccoppiamento window(context, owner, std::move(breeders));
    if (window.exec() != QDialog::Accepted)
        return std::nullopt;
    // A box's index is also the index into its list, because the model's rows follow the list's
    // order.
    return Pair { window.m_breeders.males.at(window.cboMaschio->currentIndex()),
        window.m_breeders.females.at(window.cboFemmina->currentIndex()) };
}
