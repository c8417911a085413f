/*
 * Holds the text of every help page as code. Each page is a HelpText, a title plus a list of
 * paragraphs, which its own function builds afresh on each call. helpPage picks the function for a
 * HelpPage value, helpWindowText joins the paragraphs for display, and manualChapters lists pages
 * in manual order. Some pages are assembled from others: the owner and dog pages share one
 * paragraph, the main-menu page strings its own paragraphs around those of the owner, dog and
 * schedule pages, and the three archive export pages fill one template. Only the password
 * paragraph reads a value from outside this file.
 */
#include "help/HelpPages.h"

#include "core/AccessPassword.h"

namespace {

// Changing a card: the same words for the owner card and the dog card.
QString enteringACard()
{
    // Inserted into both owners() and dogs(), so an edit here changes both pages. Through mainMenu
    // it also appears twice in the overview, once among the owner paragraphs and once among the
    // dog paragraphs.
    return QStringLiteral(
        "Per inserire una nuova scheda fare clic su Nuovo, compilare i campi e fare clic su Salva. Per "
        "modificare una scheda esistente visualizzarla con le frecce di scorrimento dei record oppure con "
        "la ricerca, apportare le modifiche e fare clic su Salva.");
}

// The owner page has nine paragraphs. The whole list goes unchanged into the main-menu overview,
// right after its opening paragraph, so every paragraph must also read sensibly out of the owner
// window's context.
HelpText owners()
{
    // The third entry is the shared card paragraph. The last one mentions the export of the whole
    // owner archive; the export window itself shows the OwnerExport page, which archiveExport
    // builds. The accented letters here are typed directly into the source, unlike the escapes
    // used from the pedigree page on, so they come out right only if the compiler reads this file
    // as UTF-8.
    return { QStringLiteral("Applicazione Anagrafica proprietari."),
        {
            QStringLiteral(
                "L'archivio dei proprietari raccoglie i dati di chi possiede o affida i cani, così che le "
                "schede dei cani possano essere compilate importandoli da qui senza doverli riscrivere. "
                "Funziona come una rubrica completa che in più controlla la partita IVA, il codice fiscale, "
                "l'IBAN e il numero della carta di credito, e permette di scrivere un messaggio di posta "
                "elettronica al proprietario."),
            QStringLiteral(
                "Ogni scheda registra nome e cognome, data e luogo di nascita, residenza, modalità di "
                "pagamento preferita, telefono di casa, dell'ufficio, cellulare e fax, indirizzo e-mail, "
                "telefono preferito, codice fiscale, partita IVA, numero della carta di credito con la sua "
                "scadenza, IBAN, documento di identità, professione, stato civile, titoli e qualifiche, i "
                "cani posseduti attualmente e quelli posseduti in passato."),
            enteringACard(),
            QStringLiteral(
                "Il campo delle questioni in sospeso serve ad annotare ciò che resta da chiarire con il "
                "proprietario. Spuntando la casella Da ricontattare il proprietario entra nell'elenco delle "
                "persone da richiamare, che si apre con il pulsante Da ricontattare."),
            QStringLiteral(
                "Il pulsante Duplica è utile per le schede con dati molto simili, per esempio i componenti "
                "di una stessa famiglia che abitano allo stesso indirizzo: visualizzare la scheda già "
                "salvata, fare clic su Duplica, modificare i dati che cambiano e fare clic su Salva."),
            QStringLiteral(
                "La ricerca accetta uno o più filtri alla volta: si possono trovare, per esempio, tutti i "
                "proprietari di un comune, quelli che possiedono determinati cani, quelli con determinate "
                "questioni in sospeso oppure quelli che hanno una certa parola nel campo \"Note\"."),
            QStringLiteral(
                "La funzione Allega file collega a ogni scheda proprietario fino a tre file di qualsiasi "
                "tipo, ciascuno con una descrizione; ogni file si apre in qualsiasi momento con il pulsante "
                "Apri."),
            QStringLiteral(
                "I pulsanti accanto ai campi controllano il codice fiscale, il numero della carta di "
                "credito, l'IBAN e la partita IVA; per una partita IVA valida viene indicato anche l'ufficio "
                "provinciale che l'ha rilasciata. Il pulsante accanto al campo \"E-mail\" avvia il programma "
                "di posta elettronica con l'indirizzo del proprietario già inserito."),
            QStringLiteral(
                "Ogni scheda può essere visualizzata in anteprima, stampata o salvata in formato PDF. "
                "L'intero archivio dei proprietari può essere esportato in un file di foglio elettronico, "
                "che si apre con qualsiasi programma in grado di leggere i file XLS."),
        } };
}

// Fourteen paragraphs, the second being the shared card paragraph. Like the owner page, all of
// them also appear in the main-menu overview, between the owner paragraphs and the schedule
// paragraphs.
HelpText dogs()
{
    // The closing paragraph covers the dog archive export in one sentence. The details are on the
    // DogExport page, which the dog export window opens through its Description.
    return { QStringLiteral("Applicazione Anagrafica Cani."),
        {
            QStringLiteral(
                "La scheda del cane registra nome, sesso, data di nascita, gruppo e razza e si completa con "
                "le sezioni dei dati psicosomatici, dell'albero genealogico, della situazione sanitaria e "
                "dei costi. A ogni scheda è abbinata una cartella in cui conservare i documenti digitali "
                "del cane."),
            enteringACard(),
            QStringLiteral(
                "Il pulsante Duplica è utile per i cani con dati simili, per esempio i cuccioli di una "
                "stessa cucciolata: visualizzare la scheda già salvata, fare clic su Duplica, modificare i "
                "dati che cambiano e fare clic su Salva."),
            QStringLiteral(
                "La sezione Dati psicosomatici raccoglie mantello, pelo, segni particolari, misure, "
                "sterilizzazione, libretto sanitario, veterinario di fiducia, numero di iscrizione ROI, LOI, "
                "RSR, LIR o ES, codice del microchip con data e luogo di applicazione, tatuaggio, pedigree, "
                "aggressività, comportamento al guinzaglio, giochi preferiti e altre annotazioni."),
            QStringLiteral(
                "La foto del cane si importa da un file JPEG o bitmap e viene adattata alla cornice di "
                "anteprima; si può ingrandire a tutto schermo e salvare su disco in formato JPEG. La scheda "
                "si stampa insieme alla foto e il suo testo si esporta in un documento RTF."),
            QStringLiteral(
                "La sezione Albero genealogico raccoglie genitori, nonni, bisnonni e trisnonni per linea "
                "paterna e materna; il proprietario attuale con telefono, codice fiscale e comune; l'inizio "
                "della proprietà, l'allevatore, i passaggi di proprietà, i campionati, i titoli, gli "
                "handler e le iscrizioni ai club."),
            QStringLiteral(
                "La sezione Situazione sanitaria raccoglie vaccinazioni, sverminazioni, trattamenti "
                "antiparassitari, esami, malattie pregresse, interventi chirurgici, profilassi, difetti "
                "fisici e alimentazione."),
            QStringLiteral(
                "La sezione Documenti e costi dà accesso alla cartella abbinata alla scheda, in cui "
                "conservare foto e documenti scansionati: dopo aver salvato la scheda aprire la cartella e "
                "copiarvi o trascinarvi i file."),
            QStringLiteral(
                "Ogni spesa sostenuta per il cane può essere annotata, e l'applicazione ne calcola il "
                "totale."),
            QStringLiteral(
                "Per annotare i costi salvare o richiamare la scheda del cane, fare clic su Annota costi e "
                "poi su Aggiungi costo; per correggere una voce selezionarla e fare clic su Modifica costo. "
                "Di ogni costo si indicano data, causale, chi paga, chi riceve e importo; il totale compare "
                "sotto l'elenco e Stampa riepilogo ne stampa il riepilogo."),
            QStringLiteral(
                "Le cartelle dei cani e i file dei costi si trovano nella cartella di installazione del "
                "programma: copiando quella cartella su un disco esterno o su una chiavetta USB si ottiene "
                "una copia di sicurezza dell'applicazione e di tutti i dati."),
            QStringLiteral(
                "La ricerca accetta uno o più filtri alla volta: si possono trovare, per esempio, tutti i "
                "cani di una razza, quelli dello stesso proprietario, quelli seguiti da un certo veterinario "
                "oppure quelli che hanno una certa parola nel campo \"Note\"."),
            QStringLiteral(
                "Anche le schede dei cani dispongono della funzione Allega file: fino a tre file di "
                "qualsiasi tipo, ciascuno con una descrizione, che si aprono con il pulsante Apri."),
            QStringLiteral(
                "L'intero archivio anagrafico dei cani può essere esportato in un file di foglio "
                "elettronico."),
        } };
}

// The schedule's export paragraph, whose closing clause the overview leaves out.
QString scheduleExportOpening()
{
    // The sentence is split so that mainMenu can end it with a full stop instead of the closing
    // clause. The halves must join into one sentence: this one ends without punctuation, and the
    // closing one starts with a comma.
    return QStringLiteral(
        "Il pulsante Esporta archivio esporta tutte le voci dello scadenzario in un file di foglio "
        "elettronico");
}

QString scheduleExportClosing()
{
    // The leading comma is what joins this clause to the opening. schedule() concatenates the two
    // halves with nothing in between.
    return QStringLiteral(", leggibile da qualsiasi programma in grado di aprire i file XLS.");
}

// Nine paragraphs, and the export paragraph must stay last: mainMenu overwrites the last entry of
// this list. A paragraph appended after it would be the one replaced in the overview, and the
// export sentence would keep its closing clause there.
HelpText schedule()
{
    // The paragraphs follow the schedule window in order of use: creating and duplicating an item,
    // the alerts on opening, the lists of unconfirmed, unpaid and paid items, the advanced search,
    // and last the export, rebuilt from its two halves on every call.
    return { QStringLiteral("Applicazione Scadenze e Appuntamenti."),
        {
            QStringLiteral(
                "Lo scadenzario conserva le scadenze giornaliere, mensili o annuali che riguardano i cani e "
                "avvisa quando si avvicinano. Ogni giorno può contenere un numero qualsiasi di voci, "
                "mostrate in ordine di data e ora, e ciascuna ha il proprio numero di giorni di preavviso."),
            QStringLiteral(
                "Una nuova voce nello scadenzario dell'anno si inizia con l'icona Nuovo. Per salvarla "
                "servono almeno data e ora, giorni di preavviso, nome del cane, nome del proprietario e "
                "causale; i dati del cane e del proprietario si possono importare dall'archivio dei cani "
                "con Importa dati."),
            QStringLiteral(
                "Per le voci che si ripetono, dopo aver salvato la prima fare clic su Duplica: tutti i dati "
                "tranne data e ora vengono copiati in una nuova voce, a cui basta assegnare giorno, mese e "
                "ora prima di salvarla."),
            QStringLiteral(
                "All'apertura della finestra le scadenze imminenti sono annunciate da un'immagine e da un "
                "segnale acustico; il pulsante OK ne presenta l'elenco. I pulsanti sotto il calendario "
                "richiamano le scadenze del giorno o del mese scelto."),
            QStringLiteral(
                "La casella Appuntamento da confermare segna gli appuntamenti ancora da confermare; il "
                "pulsante Da confermare ne presenta il riepilogo con causale, data, ora, proprietario, cane "
                "e importo."),
            QStringLiteral(
                "Quando un pagamento viene effettuato spuntare la casella Pagamento effettuato e salvare la "
                "voce. Il pulsante Da effettuare elenca i pagamenti non ancora effettuati, scaduti o no: "
                "nell'elenco si trova una voce cercando il nome del proprietario con Trova, e con un doppio "
                "clic la si carica nello scadenzario."),
            QStringLiteral(
                "Le voci di ogni giorno sono sempre in ordine cronologico, qualunque sia l'ordine in cui "
                "sono state inserite. Il pulsante Effettuati elenca i pagamenti già effettuati ed è utile, "
                "per esempio, per un riepilogo di fine anno."),
            QStringLiteral(
                "La ricerca avanzata combina più criteri alla volta, per esempio un mese e un proprietario."),
            scheduleExportOpening() + scheduleExportClosing(),
        } };
}

// The overview's own paragraphs, before and after those of the three archives.
QString overviewOpening()
{
    // The first paragraph both of the main-menu page and of its chapter in the manual. The
    // program's name is written into this text and into the last closing paragraph as separate
    // literals.
    return QStringLiteral(
        "Zampora è pensato per allevamenti, veterinari e per chiunque si occupi di cani: raccoglie per "
        "ogni cane la situazione sanitaria, l'albero genealogico, i dati psicosomatici e i costi, tiene "
        "l'anagrafica dei proprietari e ricorda scadenze e appuntamenti come visite veterinarie, "
        "campionati e incarichi ai dog sitter.");
}

// Five paragraphs that end both the main-menu page and its manual chapter. In the chapter,
// manualChapters puts them straight after overviewOpening, with no archive paragraphs in between.
QStringList overviewClosing()
{
    // The third paragraph is the only one with a placeholder. QString::arg replaces %1 with
    // whatever AccessPassword::initialPassword returns at the moment the list is built.
    return {
        QStringLiteral(
            "Ogni archivio può essere esportato in un file di foglio elettronico, che si apre con i "
            "programmi in grado di leggere i file XLS."),
        QStringLiteral(
            "L'applicazione può essere usata anche in una rete locale, quando gli archivi devono essere "
            "condivisi tra più postazioni di lavoro."),
        QStringLiteral(
            "L'accesso è protetto da una password che si può cambiare in qualsiasi momento con il pulsante "
            "Cambia password della finestra di accesso. Per il primo accesso usare la password consegnata "
            "con l'installazione: %1 (maiuscole e minuscole sono indifferenti).")
            .arg(AccessPassword::initialPassword()),
        QStringLiteral(
            "L'applicazione funziona anche da una chiavetta USB, dopo avervi copiato la sua cartella; "
            "copiare la cartella è anche il modo più rapido per fare una copia di sicurezza di tutti gli "
            "archivi."),
        QStringLiteral(
            "Zampora è uno strumento adatto ad allevamenti, veterinari e proprietari di cani, e non "
            "richiede quasi nessun apprendimento. Buon lavoro!"),
    };
}

// Builds the overview page from the opening paragraph, then every paragraph of the owner, dog and
// schedule pages in that order, then the closing ones. With nine, fourteen and nine paragraphs
// that gives 1 + 9 + 14 + 9 + 5 = 38 paragraphs.
HelpText mainMenu()
{
    // Taken from a temporary HelpText, so changing it affects only this page and not what
    // schedule() gives the schedule window.
    QStringList scheduleParagraphs = schedule().paragraphs;
    // Replaces the export paragraph with its opening plus a full stop, so the sentence ends at
    // "foglio elettronico." without the clause about programs that open XLS files. QList::last
    // needs a non-empty list, which holds while schedule() returns nine paragraphs.
    scheduleParagraphs.last() = scheduleExportOpening() + QLatin1Char('.');
    // QStringList concatenation keeps each source's order. The opening paragraph is wrapped in a
    // one-element list so that the chain of + starts from a list.
    return { QStringLiteral("Uno sguardo a Zampora."),
        QStringList { overviewOpening() } + owners().paragraphs + dogs().paragraphs + scheduleParagraphs
            + overviewClosing() };
}

// The three archive exports differ only in what they write.
HelpText archiveExport(const QString &title, const QString &whatIsWritten)
{
    // %1 takes whatIsWritten: the DogExport case gives "L'esportazione scrive i dati di tutti i
    // cani in un file di foglio elettronico…". The phrase passed in must therefore start with "di"
    // and fit after "i dati". The second and third paragraphs are the same on all three pages.
    return { title,
        {
            QStringLiteral(
                "L'esportazione scrive i dati %1 in un file di foglio elettronico, leggibile dai programmi "
                "in grado di aprire i file XLS.")
                .arg(whatIsWritten),
            QStringLiteral(
                "Nella finestra con la griglia dei dati, un clic sull'icona del foglio elettronico crea "
                "subito il file, che si può aprire rispondendo sì alla domanda che segue."),
            QStringLiteral("Il file può poi essere salvato su disco con qualsiasi nome."),
        } };
}

// One page for three lists: helpPage returns it for the imminent, daily and monthly deadline
// lists, so it describes all three and how each one is opened.
HelpText deadlineLists()
{
    // The manual prints this text once, under ImminentDeadlines. The daily and monthly values are
    // missing from manualChapterPages, so the same five paragraphs do not appear three times.
    return { QStringLiteral("Visualizzazione scadenze e appuntamenti."),
        {
            QStringLiteral(
                "L'elenco delle scadenze imminenti si apre con il pulsante OK della finestra dello "
                "scadenzario, attivo soltanto quando esistono scadenze imminenti."),
            QStringLiteral(
                "L'elenco tiene conto dei giorni di preavviso di ogni voce: può quindi mostrare anche "
                "scadenze ancora lontane, se per esse è stato scelto un preavviso lungo."),
            QStringLiteral(
                "I due pulsanti sotto il calendario richiamano le scadenze del giorno o del mese scelto."),
            QStringLiteral(
                "Le scadenze elencate sono ordinate per data e ora, qualunque sia l'ordine in cui sono "
                "state inserite."),
            QStringLiteral(
                "L'elenco può essere esportato in un file di foglio elettronico con l'apposita icona, "
                "salvando poi il file generato."),
        } };
}

HelpText pedigree()
{
    // The paragraphs move from what the window shows, to how ancestors are linked and entered, to
    // the coefficients and what limits them. The sample coefficient line in the seventh paragraph
    // and the example PDF names in the ninth are fixed illustrations in the text; nothing
    // substitutes real values into them.
    return { QStringLiteral("Pedigree, consanguineit\u00E0 e accoppiamento di prova."),
        {
            QStringLiteral(
                "Il pulsante Pedigree, nella sezione Albero genealogico della scheda del cane, mostra il "
                "pedigree del cane su cinque generazioni: il cane a sinistra, poi i genitori, i nonni, i "
                "bisnonni e i trisnonni, con la linea del padre in alto e quella della madre in basso. Il "
                "pedigree usa i valori che la scheda mostra, anche se non sono ancora stati salvati."),
            QStringLiteral(
                "Ogni antenato il cui nome corrisponde a una sola scheda dell'archivio \u00E8 collegato a "
                "quella scheda: il riquadro ne mostra razza, numero di iscrizione, microchip, data di "
                "nascita e primo titolo, e il padre e la madre indicati nella sua scheda danno la "
                "generazione successiva. Nel confronto dei nomi non contano gli spazi iniziali e finali "
                "n\u00E9 le maiuscole. Basta cos\u00EC creare le schede dei propri riproduttori perch\u00E9 "
                "le loro linee si completino da sole. Un clic su un riquadro collegato mostra il pedigree "
                "di quel cane; il pulsante Indietro torna al pedigree precedente."),
            QStringLiteral(
                "I maschi hanno il simbolo \u2642 e un riquadro squadrato a tratto continuo, le femmine "
                "il simbolo \u2640 e un riquadro arrotondato tratteggiato. Un nome portato da pi\u00F9 "
                "schede non viene collegato e il suo riquadro lo segnala: per collegarlo, rendere i nomi "
                "diversi, per esempio aggiungendo l'affisso."),
            QStringLiteral(
                "Per gli antenati che non hanno una scheda si usano i campi della sezione Albero "
                "genealogico: Nonni paterni contiene il nonno e la nonna paterni, Bisnonni paterni quattro "
                "nomi e Trisnonni paterni otto, nell'ordine consueto dei pedigree (prima il padre e la "
                "madre del primo antenato della generazione precedente, poi quelli del secondo, e "
                "cos\u00EC via); lo stesso vale per il lato materno. I nomi si separano con una virgola, "
                "un punto e virgola, una barra o un a capo; per un antenato sconosciuto si lascia vuoto "
                "il suo posto tra due separatori."),
            QStringLiteral(
                "Un campo con un numero di nomi diverso da quello della sua generazione non viene usato e "
                "il pedigree lo segnala tra gli avvisi. Se una scheda collegata e un campo indicano nomi "
                "diversi per lo stesso antenato vale la scheda: il riquadro \u00E8 contrassegnato dal "
                "simbolo \u26A0 e il suggerimento indica quale campo non corrisponde. Un cane che risulta "
                "antenato di se stesso, per un errore di battitura, interrompe la sua linea, non entra nel "
                "calcolo dei coefficienti e viene segnalato tra gli avvisi."),
            QStringLiteral(
                "Il coefficiente di consanguineit\u00E0 di Wright \u00E8 calcolato sulle cinque "
                "generazioni: indica la probabilit\u00E0 che i due geni di un cane in uno stesso punto "
                "provengano da uno stesso antenato, e non supera mai il 100\u00A0%. Antenati diversi (AVK) "
                "\u00E8 il rapporto tra gli antenati distinti e i trenta posti di genitori, nonni, "
                "bisnonni e trisnonni: vale 100\u00A0% quando nessun antenato si ripete e scende quando uno "
                "stesso antenato compare pi\u00F9 volte. La tabella degli antenati ripetuti indica per "
                "ognuno quante volte compare, in quali generazioni (1 per i genitori) e la sua quota del "
                "coefficiente di consanguineit\u00E0."),
            QStringLiteral(
                "Sotto il coefficiente, la riga \u00AB5 generazioni: 12,50\u00A0% \u2014 tutte le generazioni "
                "note (9): 14,06\u00A0%\u00BB mette accanto allo stesso coefficiente quello calcolato su tutte "
                "le generazioni che l'archivio conosce: gli antenati delle schede collegate vengono seguiti "
                "oltre la quinta generazione finch\u00E9 le schede indicano padre e madre, e il numero tra "
                "parentesi \u00E8 la generazione pi\u00F9 lontana raggiunta. Questo secondo coefficiente "
                "conta solo gli antenati che sono schede dell'archivio, collegate per nome come nel "
                "pedigree, e richiede che padre e madre siano entrambi schede; i nomi scritti nei campi "
                "Nonni, Bisnonni e Trisnonni e i nomi che non corrispondono a una sola scheda non vi "
                "entrano. Il pulsante Piano accoppiamenti apre il piano degli accoppiamenti, con la "
                "femmina mostrata gi\u00E0 scelta."),
            QStringLiteral(
                "I coefficienti contano solo gli antenati conosciuti: un riquadro vuoto non abbassa gli "
                "antenati diversi e un antenato comune oltre la quinta generazione non \u00E8 considerato. "
                "Per questo la completezza del pedigree indica quanti dei trenta posti hanno un nome: un "
                "100\u00A0% di antenati diversi con pochi antenati noti non descrive un pedigree senza "
                "ripetizioni ma un pedigree poco conosciuto, e un pedigree incompleto d\u00E0 un "
                "coefficiente di consanguineit\u00E0 pi\u00F9 basso di quello reale."),
            QStringLiteral(
                "Il pulsante Accoppiamento di prova permette di scegliere un maschio e una femmina tra le "
                "schede dell'archivio (il campo Sesso deve contenere M oppure F); accanto a ogni nome "
                "compaiono la razza e l'anno di nascita, cos\u00EC che le schede con lo stesso nome si "
                "distinguano. Il pedigree della Cucciolata di prova mostra il coefficiente di "
                "consanguineit\u00E0 dei cuccioli che nascerebbero, prima che esista qualsiasi scheda. Il "
                "pulsante Stampa mostra l'anteprima del pedigree su una pagina A4 orizzontale; Esporta in "
                "PDF chiede dove salvare il file, proponendo un nome come Pedigree_Rex.pdf (o "
                "Accoppiamento_Rex_Lola.pdf per un accoppiamento di prova) nell'ultima cartella usata, e "
                "chiede conferma prima di sostituire un file esistente."),
        } };
}

// Six paragraphs on the weighing log. The rules it states are literal text, and this function
// enforces none of them: weights from 0 to 150 kg with at most three decimals, one weighing per
// date, no date before birth, and a confirmation for a future date or for a change of more than
// half.
HelpText weightLog()
{
    // The proposed PDF name in the last paragraph is a fixed example; no dog's name is put into it
    // here. The fifth paragraph ties the log to the card's Peso field, which still has to be saved
    // by hand.
    return { QStringLiteral("Registro delle pesate e grafico del peso."),
        {
            QStringLiteral(
                "Il registro delle pesate conserva il peso del cane a ogni pesata, per seguire la crescita "
                "dei cuccioli pesati ogni pochi giorni e il peso dei cani adulti a ogni visita. Si apre con "
                "il piccolo pulsante accanto al campo Peso della scheda del cane, dopo che la scheda è stata "
                "salvata con il nome e la razza."),
            QStringLiteral(
                "Per registrare una pesata indicare la data nella forma gg/mm/aaaa (il pulsante con il "
                "calendario scrive la data di oggi), il peso in chilogrammi con la virgola, per esempio "
                "12,35, ed eventualmente una nota, poi fare clic su Aggiungi pesata. Il peso va da 0 a 150 "
                "kg con al massimo tre decimali; in una stessa data si registra una sola pesata. Una data "
                "anteriore alla nascita del cane non è accettata; per una data successiva a oggi, o per un "
                "peso che differisce di più della metà da quello della pesata precedente, il programma "
                "chiede conferma prima di registrare."),
            QStringLiteral(
                "Facendo clic su una pesata dell'elenco i suoi dati tornano nei campi: correggerli e fare "
                "clic su Modifica pesata, oppure fare clic su Elimina pesata per toglierla dal registro "
                "dopo la conferma."),
            QStringLiteral(
                "L'elenco mostra le pesate in ordine di data con la variazione rispetto alla pesata "
                "precedente; finché il cane non ha compiuto un anno (o se la data di nascita manca) mostra "
                "anche la crescita media al giorno, in grammi, tra le due pesate. Il grafico accanto segue "
                "ogni modifica; passando con il mouse sulla linea compaiono la data e il peso della pesata "
                "più vicina."),
            QStringLiteral(
                "Quando una pesata aggiunta, corretta o eliminata cambia la pesata più recente del registro, "
                "il programma propone di scriverne il peso nel campo Peso della scheda del cane; la scheda va "
                "poi salvata con Salva."),
            QStringLiteral(
                "Il pulsante Stampa mostra l'anteprima del grafico e dell'elenco su una pagina A4; PDF chiede "
                "dove salvare il file, proponendo un nome come Peso_Rex.pdf, e propone poi di aprirlo. Il registro di "
                "ogni cane si trova nella cartella del programma accanto al file dei costi e fa parte della "
                "copia di sicurezza."),
        } };
}

// Four paragraphs on the litter window. The last one names the export file Cucciolata.xls and its
// content, sex and current weight, matching the file name and columns of
// SpreadsheetExports::litter(). Those are separate literals, so renaming one leaves the other out
// of step.
HelpText litter()
{
    // The third paragraph describes registering the puppies as dog cards, and the fourth says the
    // cards are written all or none. This function only returns the words and checks none of it.
    return { QStringLiteral("Cucciolata."),
        {
            QStringLiteral(
                "La finestra della cucciolata raccoglie i cuccioli nati da una fattrice: in alto la madre e il "
                "padre (una scheda dell'archivio o uno stallone esterno indicato per nome) e la data di nascita, "
                "nella forma gg/mm/aaaa; sotto, la tabella con un cucciolo per riga, il suo peso alla nascita e, "
                "una volta registrato, il peso attuale preso dal suo registro delle pesate."),
            QStringLiteral(
                "Per aggiungere un cucciolo scrivere il nome, il sesso (M o F), il colore, i segni particolari, il "
                "peso alla nascita in chilogrammi con la virgola (per esempio 0,42) e una nota, poi fare clic su "
                "Aggiungi. Facendo clic su una riga i suoi dati tornano nei campi: correggerli e fare clic su "
                "Modifica, oppure fare clic su Elimina per toglierlo dalla cucciolata dopo la conferma."),
            QStringLiteral(
                "Il pulsante Registra cuccioli crea, dopo la conferma, una scheda nell'archivio dei cani per ogni "
                "cucciolo non ancora registrato, con il nome, il sesso, il mantello, i segni, la data di nascita, "
                "il padre e la madre come si chiamano nelle loro schede (cos\u00EC il pedigree del cucciolo mostra "
                "gli antenati dei genitori), la razza e il gruppo della madre. Il peso alla nascita diventa la "
                "prima pesata del cucciolo e, se la casella Piano vaccinale \u00E8 spuntata, il libretto "
                "sanitario riceve la sverminazione a due settimane e la prima vaccinazione a sei settimane."),
            QStringLiteral(
                "Le schede vengono create tutte o nessuna: se il disco rifiuta una scrittura a met\u00E0 strada, "
                "quanto gi\u00E0 scritto viene tolto e un messaggio lo dice. Per un cucciolo registrato che "
                "viene venduto, il pulsante Venduto sceglie il nuovo proprietario dall'archivio dei "
                "proprietari. Stampa ed Esporta in Excel producono l'elenco dei cuccioli con il sesso e il peso "
                "attuale (il file Cucciolata.xls nella cartella del programma)."),
        } };
}

// Six paragraphs on the health booklet. The last one points to the schedule's health-deadline
// list, whose export format is SpreadsheetExports::healthDeadlines(), with six columns from
// Scadenza to Veterinario.
HelpText healthBooklet()
{
    // The figures in the second paragraph are literals of the text: three weeks between a puppy's
    // vaccinations, a year for an adult's booster and seven days of notice when none is given. The
    // sample alert line in the last paragraph carries a fixed illustrative date.
    return { QStringLiteral("Libretto sanitario del cane."),
        {
            QStringLiteral(
                "Il libretto sanitario conserva le vaccinazioni, le sverminazioni, i trattamenti "
                "antiparassitari, le visite, gli esami e le terapie del cane, ciascuno con la data della "
                "prossima scadenza. Si apre con il pulsante Libretto sanitario nella sezione dei documenti "
                "e dei costi della scheda del cane, dopo che la scheda \u00E8 stata salvata con il nome e la "
                "razza. Un pallino rosso sul pulsante indica che qualcosa \u00E8 scaduto, un pallino arancione "
                "che qualcosa scade entro il suo preavviso."),
            QStringLiteral(
                "Per registrare una voce indicare la data nella forma gg/mm/aaaa (il pulsante con il "
                "calendario scrive la data di oggi), scegliere il tipo e il vaccino o il prodotto "
                "dall'elenco, oppure scriverlo, e completare se serve il lotto, il veterinario, l'esito (per "
                "un esame: il grado HD o ED, un test genetico) e una nota; poi fare clic su Aggiungi. La "
                "prossima scadenza viene proposta secondo il tipo e l'et\u00E0 del cane (tre settimane tra le "
                "vaccinazioni di un cucciolo, un anno per il richiamo di un cane adulto) e si pu\u00F2 "
                "cambiare o lasciare vuota; il preavviso, in giorni, \u00E8 di 7 giorni se non indicato "
                "altrimenti."),
            QStringLiteral(
                "Facendo clic su una voce dell'elenco i suoi dati tornano nei campi: correggerli e fare clic "
                "su Modifica, oppure fare clic su Elimina per toglierla dal libretto dopo la conferma. Il "
                "pulsante Registra richiamo aggiunge in un solo passo il richiamo della voce selezionata, "
                "con la data di oggi, lo stesso tipo, prodotto, veterinario e preavviso e la nuova "
                "scadenza."),
            QStringLiteral(
                "La colonna Stato dice per ogni voce se la scadenza \u00E8 scaduta (in rosso), in scadenza "
                "(in arancione) oppure ok (in verde). Una voce seguita da una voce successiva dello stesso "
                "tipo e prodotto non scade pi\u00F9: il richiamo \u00E8 stato fatto. Accanto all'elenco "
                "compaiono, solo in lettura, le note sanitarie scritte nella scheda del cane."),
            QStringLiteral(
                "Il pulsante Stampa mostra l'anteprima del libretto su una pagina A4, con il nome, la razza, "
                "la data di nascita e il microchip del cane; PDF chiede dove salvare il file, proponendo un "
                "nome come Libretto_Rex.pdf, e propone poi di aprirlo. I libretti di tutti i cani si trovano "
                "nell'archivio Libretti_Sanitari.pro della cartella del programma e fanno parte della copia "
                "di sicurezza."),
            QStringLiteral(
                "Le scadenze dei libretti compaiono anche nello scadenzario. All'apertura, quelle scadute o "
                "in scadenza entro il loro preavviso sono elencate sotto l'avviso delle scadenze imminenti, "
                "con il nome del cane (per esempio \u00ABRichiamo rabbia \u2014 Rex, 14/03/2026\u00BB), e "
                "fanno suonare l'avviso; l'elenco delle scadenze imminenti le mostra tra le altre righe, con "
                "la causale che comincia per Libretto sanitario, e un doppio clic su una di esse apre il "
                "libretto del cane su quella voce. Il calendario esportato per i telefoni le riporta come "
                "eventi di un giorno intero con il loro avviso. Il pulsante Scadenze sanitarie dello "
                "scadenzario elenca le scadenze di tutti i cani nel periodo indicato, da stampare o da "
                "esportare in un foglio di calcolo."),
        } };
}

// Five paragraphs on heats and matings. The rules it states are fixed literals: the next heat is
// predicted from the average interval, or six months after a single heat; the alert lasts up to
// fifteen days past the expected date; birth is due 63 days after the first mating, within 58 to
// 68.
HelpText heats()
{
    // The kennel page repeats the 63 days, so a change in one text calls for the same change in
    // the other.
    return { QStringLiteral("Calori e accoppiamenti."),
        {
            QStringLiteral(
                "La finestra dei calori si apre con il pulsante Calori della scheda di una femmina gi\u00E0 "
                "salvata in archivio (campo Sesso: F). Per ogni calore si annotano la data d'inizio, la data "
                "di fine quando \u00E8 nota e le note, per esempio i valori del progesterone e il "
                "comportamento; si aggiunge con Aggiungi, si corregge selezionandolo e facendo clic su "
                "Modifica, si toglie con Elimina."),
            QStringLiteral(
                "Dai calori registrati il programma calcola il prossimo calore previsto: l'ultimo inizio "
                "pi\u00F9 l'intervallo medio tra i calori, oppure sei mesi dopo l'ultimo quando ne \u00E8 "
                "registrato uno solo. Il preavviso indica quanti giorni prima della data prevista lo "
                "scadenzario deve annunciarlo all'apertura (per esempio \u00ABCalore atteso \u2014 Luna, "
                "14/03/2026\u00BB); l'annuncio resta fino a quindici giorni dopo la data prevista, se nel "
                "frattempo non \u00E8 stato registrato un nuovo calore."),
            QStringLiteral(
                "Sotto i calori compaiono gli accoppiamenti del calore selezionato: una o pi\u00F9 date e lo "
                "stallone, scelto tra i maschi dell'archivio oppure scritto a mano con il suo proprietario se "
                "\u00E8 uno stallone esterno. Per uno stallone dell'archivio viene mostrato subito il "
                "coefficiente di consanguineit\u00E0 della cucciolata, come nell'accoppiamento di prova del "
                "pedigree."),
            QStringLiteral(
                "Il parto \u00E8 previsto 63 giorni dopo il primo accoppiamento, con un intervallo normale "
                "da 58 a 68 giorni; lo scadenzario lo annuncia da una settimana prima fino all'ultimo giorno "
                "dell'intervallo. Un accoppiamento segnato come Non riuscito non viene annunciato. Il "
                "pulsante Cucciolata apre la cucciolata dell'accoppiamento selezionato."),
            QStringLiteral(
                "I calori e gli accoppiamenti di tutte le femmine si trovano negli archivi Calori.pro e "
                "Accoppiamenti.pro della cartella del programma e fanno parte della copia di sicurezza."),
        } };
}

// Three paragraphs on the kennel window. The second names the export file Allevamento.xls, which
// is the fileName of SpreadsheetExports::kennel(); the two are separate literals.
HelpText kennel()
{
    // The third paragraph says the year is entered with four digits and that the window opens on
    // the current year. The text states this; it checks nothing.
    return { QStringLiteral("Allevamento."),
        {
            QStringLiteral(
                "La finestra Allevamento si apre con il pulsante Allevamento della barra della scheda del cane "
                "e mostra tutte le femmine dell'archivio (campo Sesso: F) in ordine alfabetico: per ciascuna "
                "l'inizio dell'ultimo calore registrato, il prossimo calore previsto, l'ultimo accoppiamento "
                "con le sue date e lo stallone, e il parto previsto 63 giorni dopo il primo accoppiamento. "
                "Quando la cucciolata di quell'accoppiamento \u00E8 stata registrata la colonna Parto ne "
                "riporta la data di nascita; un accoppiamento non riuscito lo dice."),
            QStringLiteral(
                "Un doppio clic su una femmina apre i suoi calori e accoppiamenti; alla chiusura l'elenco "
                "viene riletto. Stampa produce l'elenco su carta, Esporta in Excel il file Allevamento.xls "
                "nella cartella del programma."),
            QStringLiteral(
                "In alto, le cucciolate dell'anno indicato (all'apertura l'anno in corso): quante sono, "
                "quanti cuccioli sono nati, quanti maschi e quante femmine e quanti cuccioli in media per "
                "cucciolata. Per un altro anno scriverlo con quattro cifre e fare clic su Mostra."),
        } };
}

// Four paragraphs on importing a spreadsheet into the dog or owner archive: choosing the file and
// the sheet, matching columns to card fields, the checks run before anything is written, and the
// all-or-nothing import with its report.
HelpText spreadsheetImport()
{
    // The column names in the second paragraph (Nome, Razza, Microchip and the rest) and the
    // duplicate rules in the third are written out as text. Nothing in this function reads them.
    return { QStringLiteral("Importazione da un foglio di calcolo."),
        {
            QStringLiteral(
                "Chi tiene gi\u00E0 l'elenco dei cani o dei proprietari in un foglio di calcolo lo porta "
                "nell'archivio senza ricopiarlo a mano: il pulsante Importa del menu principale apre la "
                "finestra dell'importazione. Si sceglie prima l'anagrafica da riempire, dei cani o dei "
                "proprietari, poi il file: un file CSV (con le colonne separate dal punto e virgola, dalla "
                "virgola o dal tabulatore), una cartella di lavoro .xlsx o .ods, oppure un foglio esportato "
                "dal programma stesso. Di una cartella con pi\u00F9 fogli si sceglie il foglio nell'elenco "
                "Foglio."),
            QStringLiteral(
                "La finestra mostra le prime righe del foglio e, sopra ogni colonna, il campo della scheda "
                "che la colonna riempie, proposto dal nome scritto nella prima riga (Nome, Razza, Microchip, "
                "Data di nascita, Padre, Madre, Cognome, Telefono, E-mail, Codice fiscale e cos\u00EC via). "
                "Ogni proposta si cambia con il suo elenco a discesa; una colonna con \u00AB(non importare)"
                "\u00BB resta fuori. Se la prima riga non contiene i nomi delle colonne, togliere il segno "
                "dalla casella che lo dice. Il cognome e il nome di un proprietario in due colonne vanno "
                "entrambi nel campo Cognome e nome, il cognome per primo."),
            QStringLiteral(
                "Prima di scrivere qualsiasi cosa, il programma controlla ogni riga come farebbe la scheda: "
                "le date nella forma gg/mm/aaaa, i codici fiscali e le partite IVA, i testi pi\u00F9 lunghi "
                "del campo e i caratteri che l'archivio non pu\u00F2 conservare. Le righe con errori compaiono "
                "nell'elenco in basso, con la colonna e il motivo, e restano fuori dall'importazione; "
                "togliendo il segno da Salta le righe con errori l'importazione non parte finch\u00E9 il foglio "
                "non \u00E8 corretto. Una riga con lo stesso nome e microchip, o lo stesso nome e data di "
                "nascita, di una scheda gi\u00E0 in archivio (o di una riga precedente) \u00E8 un duplicato: "
                "resta fuori, a meno di segnare Importa anche i duplicati."),
            QStringLiteral(
                "Il pulsante Importa chiede conferma e aggiunge le schede in fondo all'archivio in un solo "
                "passo: tutte o nessuna. Se la scrittura non riesce a met\u00E0 (per esempio con il disco pieno), "
                "l'archivio torna esattamente com'era e il programma lo dice. Il rapporto elenca quante schede "
                "sono state importate e ogni riga saltata con il suo motivo; il pulsante Salva il rapporto lo "
                "conserva in un file di testo. Fuori dall'archivio scelto non cambia nulla."),
        } };
}

// Three paragraphs on the mating plan. After male, breed and birth date, the second paragraph
// describes a row in the order of the matingPlan() columns: the coefficient over all known
// generations, the farthest generation, the coefficient over five generations, and the
// relationship.
HelpText matingPlan()
{
    // The last paragraph names Piano_Accoppiamenti.xls, the fileName of
    // SpreadsheetExports::matingPlan(). The 50 % and 25 % relationship figures in the second
    // paragraph are constants of the text.
    return { QStringLiteral("Piano accoppiamenti."),
        {
            QStringLiteral(
                "Il piano accoppiamenti risponde alla domanda: tra tutti i maschi dell'archivio, quale "
                "d\u00E0 alla cucciolata di una femmina la consanguineit\u00E0 pi\u00F9 bassa? Si apre con "
                "l'icona Piano accoppiamenti del menu principale o con il pulsante omonimo del pedigree. "
                "Si sceglie la femmina nell'elenco in alto (campo Sesso: F); il piano considera tutti i "
                "maschi (campo Sesso: M), oppure solo quelli della sua razza, o solo quelli nati da meno "
                "degli anni indicati (un maschio senza data di nascita resta fuori); lasciando vuoto il "
                "campo degli anni valgono tutte le et\u00E0. L'archivio non registra la morte di un "
                "cane: un maschio che non c'\u00E8 pi\u00F9 si esclude con il limite di et\u00E0."),
            QStringLiteral(
                "Ogni riga \u00E8 un maschio, in ordine dalla cucciolata meno consanguinea: il coefficiente "
                "di consanguineit\u00E0 che avrebbero i cuccioli calcolato su tutte le generazioni note, "
                "la generazione pi\u00F9 lontana raggiunta, lo stesso coefficiente sulle cinque generazioni "
                "del pedigree e la parentela tra i due (il coefficiente di parentela di Wright: 50\u00A0% "
                "tra fratelli pieni o tra genitore e figlio, 25\u00A0% tra mezzi fratelli). Il piano "
                "calcola tutti i maschi in una volta sola, anche in un archivio di molte migliaia di "
                "schede. Un doppio clic su una riga apre il pedigree di quell'accoppiamento di prova."),
            QStringLiteral(
                "I coefficienti contano solo gli antenati che l'archivio conosce come schede, collegate per "
                "nome come nel pedigree: un antenato senza scheda, o un nome portato da pi\u00F9 schede, "
                "interrompe la sua linea, e un pedigree incompleto d\u00E0 coefficienti pi\u00F9 bassi di "
                "quelli reali. Stampa produce l'elenco su carta, Esporta in Excel il file "
                "Piano_Accoppiamenti.xls nella cartella del programma."),
        } };
}

// Two paragraphs on the inbreeding list of every dog. The figures it names (coefficient, farthest
// generation and completeness) are the last three columns of SpreadsheetExports::kennelFigures(),
// and Consanguineita.xls is that format's fileName.
HelpText kennelFigures()
{
    // The second paragraph lists three orderings: by name, by coefficient and by completeness. The
    // text only describes them.
    return { QStringLiteral("Consanguineit\u00E0 dei cani dell'archivio."),
        {
            QStringLiteral(
                "L'icona Consanguineit\u00E0 del menu principale elenca tutti i cani dell'archivio con il "
                "loro coefficiente di consanguineit\u00E0 calcolato su tutte le generazioni che l'archivio "
                "conosce, la generazione pi\u00F9 lontana raggiunta e la completezza del pedigree sulle "
                "cinque generazioni: quanti dei trenta posti di genitori, nonni, bisnonni e trisnonni sono "
                "noti, come schede collegate o come nomi di padre e madre scritti nelle schede."),
            QStringLiteral(
                "L'elenco Ordine mette i cani in ordine di nome, dal pi\u00F9 consanguineo o dal pedigree "
                "meno completo. Un coefficiente basso con un pedigree poco completo non dice che il cane "
                "non \u00E8 consanguineo, ma che i suoi antenati sono poco conosciuti. Un doppio clic su un "
                "cane apre il suo pedigree. Stampa produce l'elenco su carta nell'ordine scelto, Esporta "
                "in Excel il file Consanguineita.xls nella cartella del programma."),
        } };
}

} // namespace

// Maps each HelpPage to its text, building it anew on every call. The archive export windows pass
// DogExport, OwnerExport or ScheduleExport through their Description.
HelpText helpPage(HelpPage page)
{
    // The switch has no default, so a HelpPage value not listed here falls through to the empty
    // HelpText returned after it.
    switch (page) {
    case HelpPage::Owners:
        return owners();
    case HelpPage::Dogs:
        return dogs();
    case HelpPage::Schedule:
        return schedule();
    // The main-menu page is the only one built from other pages, so asking for it also runs
    // owners(), dogs() and schedule().
    case HelpPage::MainMenu:
        return mainMenu();
    // The three archive exports share one template and differ only in their title and in the
    // phrase placed after "i dati".
    case HelpPage::OwnerExport:
        return archiveExport(QStringLiteral("Esportazione archivio proprietari in Microsoft Excel."),
            QStringLiteral("di tutti i proprietari"));
    case HelpPage::DogExport:
        return archiveExport(QStringLiteral("Esportazione archivio anagrafico cani in Microsoft Excel."),
            QStringLiteral("di tutti i cani"));
    // The phrase speaks of a single calendar year because the schedule export window reads one
    // year file.
    case HelpPage::ScheduleExport:
        return archiveExport(
            QStringLiteral("Esportazione archivio Scadenze e appuntamenti in Microsoft Excel."),
            QStringLiteral("di tutte le voci dello scadenzario di un anno solare"));
    case HelpPage::ImminentDeadlines:
    case HelpPage::DailyDeadlines:
    case HelpPage::MonthlyDeadlines:
        return deadlineLists();
    case HelpPage::Pedigree:
        return pedigree();
    case HelpPage::WeightLog:
        return weightLog();
    case HelpPage::HealthBooklet:
        return healthBooklet();
    case HelpPage::Heats:
        return heats();
    case HelpPage::Litter:
        return litter();
    case HelpPage::Kennel:
        return kennel();
    case HelpPage::Import:
        return spreadsheetImport();
    case HelpPage::MatingPlan:
        return matingPlan();
    case HelpPage::KennelFigures:
        return kennelFigures();
    }
    // Reached only for a value outside the cases above. It returns an empty title and no
    // paragraphs, which helpWindowText turns into an empty string.
    return {};
}

QString helpWindowText(const HelpText &page)
{
    // Paragraphs are separated by a blank line in CRLF form, so a page of nine paragraphs holds
    // eight separators. An empty list gives an empty string, and a single paragraph comes back
    // without any separator.
    return page.paragraphs.join(QStringLiteral("\r\n\r\n"));
}

QList<HelpPage> manualChapterPages()
{
    // Seventeen pages in manual order: the overview, then the owner pages, the dog pages with
    // their tools, the schedule pages and the import. DailyDeadlines and MonthlyDeadlines are left
    // out because they would repeat the ImminentDeadlines text.
    return { HelpPage::MainMenu, HelpPage::Owners, HelpPage::OwnerExport, HelpPage::Dogs, HelpPage::WeightLog,
        HelpPage::HealthBooklet, HelpPage::Heats, HelpPage::Litter, HelpPage::Kennel, HelpPage::Pedigree,
        HelpPage::MatingPlan, HelpPage::KennelFigures, HelpPage::DogExport, HelpPage::Schedule, HelpPage::ImminentDeadlines,
        HelpPage::ScheduleExport, HelpPage::Import };
}

QList<HelpText> manualChapters()
{
    // For the main menu, the chapter keeps only its own opening and closing paragraphs. The owner,
    // dog and schedule pages are chapters of their own in this list, so including their paragraphs
    // would print them twice.
    QList<HelpText> chapters;
    // helpPage(page).title builds the whole main-menu page just to read its title, which runs
    // owners(), dogs() and schedule() once more.
    for (const HelpPage page : manualChapterPages())
        chapters.append(page == HelpPage::MainMenu
                ? HelpText { helpPage(page).title, QStringList { overviewOpening() } + overviewClosing() }
                : helpPage(page));
    return chapters;
}
