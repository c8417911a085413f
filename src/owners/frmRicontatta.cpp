/*
 * Lists owners in a FlaggedListWindow over the owners' archive file in the program folder. The
 * window is given the owner layout, the Ricontatta field with the yes flag text, and the
 * owner-to-recontact result lines. showOwner is passed through to the window.
 */
#include "owners/frmRicontatta.h"

#include "platform/AppContext.h"
#include "search/ResultLines.h"
#include "storage/Flags.h"
#include "storage/OwnerRecord.h"

namespace {

const FlaggedListWindow::Description &ownersToRecontact()
{
    // As a function-local static, the description is built on the first call only, and every
    // window after that shares the same object.
    static const FlaggedListWindow::Description description { QStringLiteral("frmRicontatta"),
        QStringLiteral(" Riepilogo proprietari da ricontattare"),
        QStringLiteral(":/owners/recontact/logo_ricontatta.svg"), QStringLiteral("panRicontatta"),
        QStringLiteral("Riepilogo proprietari da ricontattare"), OwnerRecord::layout(),
        OwnerRecord::Ricontatta, FlagText::yes(), ResultLines::ownerToRecontact() };
    return description;
}

} // namespace

frmRicontatta::frmRicontatta(AppContext &context, QWidget *ownerCard, ShowRecord showOwner)
    : FlaggedListWindow(context, ownerCard, ownersToRecontact(), context.folder.filePath(OwnerRecord::fileName),
                        std::move(showOwner))
{
}

// exec returns only when the window closes, and the window is a local, so it is destroyed as open
// returns.
void frmRicontatta::open(AppContext &context, QWidget *ownerCard, ShowRecord showOwner)
{
    frmRicontatta window(context, ownerCard, std::move(showOwner));
    window.exec();
}
