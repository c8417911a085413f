/*
 * Lists every figure of the manual as data: its chapter, caption, start window, the buttons
 * clicked first in the start window, the button that opens the window shown, the page placement
 * and the buttons clicked within the opened window. Buttons are named by their object names. Small
 * lambdas build the step lists that many figures share. Most dog figures go to the first card with
 * cmdPrimo and then choose a section; the weight log and health booklet figures go to the last
 * card instead. Entries that omit the page and within-clicks take the struct's defaults: InText
 * and none.
 */
#include "app/delivered/ManualFigures.h"

// Builds a new list on each call. An entry with empty steps and an empty opens shows the start
// window itself, as for the password window, the main menu and the schedule's calendar. Example:
// the litter figure starts in Dogs, clicks cmdPrimo and btnDocumenti, opens btnCalori, then clicks
// btnCucciolata within, which opens the litter window that is shown. The import figure's
// btnScegliFile opens no window, so its figure stays on the import window.
QList<ManualFigure> manualFigures()
{
    using enum ManualStart;
    // The owner figures click only cmdPrimo, reaching the first card before the opening button is
    // pressed.
    const QStringList firstOwner { QStringLiteral("cmdPrimo") };
    // Takes the section's button object name as a Latin-1 string and puts it after cmdPrimo, so
    // the section button is clicked on the first dog's card.
    const auto firstDogIn = [](const char *section) {
        return QStringList { QStringLiteral("cmdPrimo"), QString::fromLatin1(section) };
    };
    // The last dog of the sample is a puppy, whose logs show its growth and
    // its vaccination series.
    const auto lastPuppyIn = [](const char *section) {
        // Used for the weight log and the health booklet, the figures that need the puppy's logs
        // rather than the first dog's.
        return QStringList { QStringLiteral("cmdUltimo"), QString::fromLatin1(section) };
    };
    // The weight log figure clicks btnPeso from the psychosomatic section of the last card, so
    // this fixed list serves it.
    const QStringList lastDog = lastPuppyIn("btnPsicosomatica");
    // The schedule's card-view figures click btnApri and then cmdPrimo; the calendar and
    // imminent-deadline figures click nothing before their opening button.
    const QStringList cardView { QStringLiteral("btnApri"), QStringLiteral("cmdPrimo") };
    // clang-format off
    return {
        { HelpPage::MainMenu, QStringLiteral("La finestra della password, la prima che il programma mostra."), Password, {}, {} },
        { HelpPage::MainMenu, QStringLiteral("Il menu principale, con le tre applicazioni, la guida, la copia di sicurezza e il ripristino."), MainMenu, {}, {} },
        { HelpPage::Owners, QStringLiteral("La scheda del proprietario."), Owners, firstOwner, {} },
        { HelpPage::Owners, QStringLiteral("La ricerca nell'archivio dei proprietari."), Owners, firstOwner, QStringLiteral("cmdTrova") },
        { HelpPage::Owners, QStringLiteral("I proprietari da ricontattare."), Owners, firstOwner, QStringLiteral("cmdRicontatta") },
        { HelpPage::OwnerExport, QStringLiteral("L'esportazione dell'archivio dei proprietari."), Owners, firstOwner, QStringLiteral("cmdEsporta") },
        { HelpPage::Dogs, QStringLiteral("La scheda del cane: i dati psicosomatici e la foto."), Dogs, firstDogIn("btnPsicosomatica"), {} },
        { HelpPage::Dogs, QStringLiteral("La scheda del cane: l'albero genealogico."), Dogs, firstDogIn("btnAlbero"), {} },
        { HelpPage::Dogs, QStringLiteral("La scheda del cane: la situazione sanitaria."), Dogs, firstDogIn("btnSanitaria"), {} },
        { HelpPage::Dogs, QStringLiteral("La scheda del cane: i documenti e i costi."), Dogs, firstDogIn("btnDocumenti"), {} },
        { HelpPage::Dogs, QStringLiteral("La foto del cane ingrandita."), Dogs, firstDogIn("btnPsicosomatica"), QStringLiteral("btnZoomFoto") },
        { HelpPage::Dogs, QStringLiteral("I file allegati alla scheda del cane."), Dogs, firstDogIn("btnPsicosomatica"), QStringLiteral("cmdFile") },
        { HelpPage::Dogs, QStringLiteral("I costi sostenuti per il cane."), Dogs, firstDogIn("btnDocumenti"), QStringLiteral("btnCosti") },
        { HelpPage::Dogs, QStringLiteral("La ricerca nell'archivio dei cani."), Dogs, firstDogIn("btnPsicosomatica"), QStringLiteral("cmdTrova") },
        { HelpPage::Dogs, QStringLiteral("La stampa della scheda del cane."), Dogs, firstDogIn("btnPsicosomatica"), QStringLiteral("cmdStampa") },
        { HelpPage::Dogs, QStringLiteral("Il documento RTF creato dalla scheda del cane."), Dogs, firstDogIn("btnPsicosomatica"), QStringLiteral("cmdAnteprima") },
        { HelpPage::WeightLog, QStringLiteral("Il registro delle pesate con il grafico del peso."), Dogs, lastDog, QStringLiteral("btnPeso") },
        { HelpPage::HealthBooklet, QStringLiteral("Il libretto sanitario di una cucciola, con le vaccinazioni della serie."), Dogs, lastPuppyIn("btnDocumenti"), QStringLiteral("btnSalute") },
        { HelpPage::Heats, QStringLiteral("I calori e gli accoppiamenti di una fattrice, con il parto previsto."), Dogs, firstDogIn("btnDocumenti"), QStringLiteral("btnCalori") },
        { HelpPage::Litter, QStringLiteral("Una cucciolata di sei, aperta dall'accoppiamento nella finestra dei calori della madre."), Dogs, firstDogIn("btnDocumenti"), QStringLiteral("btnCalori"), Manual::FigurePage::InText, { QStringLiteral("btnCucciolata") } },
        { HelpPage::Kennel, QStringLiteral("L'allevamento: le fattrici con i loro calori, accoppiamenti e parti, e le cucciolate dell'anno."), Dogs, firstDogIn("btnPsicosomatica"), QStringLiteral("cmdAllevamento") },
        { HelpPage::Pedigree, QStringLiteral("Il pedigree del cane, con i coefficienti e gli antenati ripetuti."), Dogs, firstDogIn("btnAlbero"), QStringLiteral("btnPedigree"), Manual::FigurePage::Landscape },
        { HelpPage::MatingPlan, QStringLiteral("Il piano accoppiamenti: i maschi dell'archivio in ordine di consanguineit\u00E0 della cucciolata con la femmina scelta."), MainMenu, {}, QStringLiteral("btnPianoAccoppiamenti") },
        { HelpPage::DogExport, QStringLiteral("L'esportazione dell'archivio dei cani."), Dogs, firstDogIn("btnPsicosomatica"), QStringLiteral("cmdEsporta") },
        { HelpPage::Schedule, QStringLiteral("Lo scadenzario: la vista del calendario."), Schedule, {}, {} },
        { HelpPage::Schedule, QStringLiteral("Lo scadenzario: la vista della scheda."), Schedule, cardView, {} },
        { HelpPage::Schedule, QStringLiteral("Il riepilogo degli appuntamenti da confermare."), Schedule, cardView, QStringLiteral("cmdDaConfermare") },
        { HelpPage::Schedule, QStringLiteral("Il riepilogo dei pagamenti da effettuare."), Schedule, cardView, QStringLiteral("cmdDaEffettuare") },
        { HelpPage::Schedule, QStringLiteral("Il riepilogo dei pagamenti effettuati."), Schedule, cardView, QStringLiteral("cmdEffettuate") },
        { HelpPage::Schedule, QStringLiteral("La ricerca nello scadenzario."), Schedule, cardView, QStringLiteral("cmdTrova") },
        { HelpPage::ImminentDeadlines, QStringLiteral("Le scadenze imminenti."), Schedule, {}, QStringLiteral("btnOK") },
        { HelpPage::ImminentDeadlines, QStringLiteral("Le scadenze del giorno."), Schedule, {}, QStringLiteral("btnGiorno") },
        { HelpPage::ImminentDeadlines, QStringLiteral("Le scadenze del mese."), Schedule, {}, QStringLiteral("btnMese") },
        { HelpPage::ScheduleExport, QStringLiteral("L'esportazione dello scadenzario di un anno."), Schedule, cardView, QStringLiteral("cmdEsporta") },
        { HelpPage::Import, QStringLiteral("L'importazione dei cani da un foglio di calcolo: i campi proposti, una data sbagliata e un cane gi\u00E0 in archivio."), MainMenu, {}, QStringLiteral("btnImporta"), Manual::FigurePage::InText, { QStringLiteral("btnScegliFile") } },
    };
    // clang-format on
}
