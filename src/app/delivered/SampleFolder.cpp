/*
 * Writes a small fixed archive into a program folder so that every run starts from the same data,
 * dated by sampleNow(). Each private builder fills one record layout field by field through
 * record() and joins the cards into one byte block. fill() then writes each block as one whole
 * file, followed by the album photo and a spreadsheet for import. The records refer to one another
 * by position: dogs() writes Ambra, Brando, Luna, Argo and Nuvola as cards 1 to 5. Heats, matings,
 * the litter, the puppies and the booklet name those cards, heats and matings by their number, so
 * reordering any list breaks those links.
 */
#include "app/delivered/SampleFolder.h"

#include "app/delivered/SamplePhoto.h"

#include "dogs/AlbumPhoto.h"
#include "storage/CostRecord.h"
#include "storage/DogRecord.h"
#include "storage/HealthRecord.h"
#include "storage/HeatRecord.h"
#include "storage/LitterRecord.h"
#include "storage/MatingRecord.h"
#include "storage/OwnerRecord.h"
#include "storage/ProgramFolder.h"
#include "storage/PuppyRecord.h"
#include "storage/Record.h"
#include "storage/ScheduleRecord.h"
#include "storage/WeightRecord.h"
#include "storage/WholeFile.h"
#include "storage/Windows1252.h"

#include <QDir>

#include <initializer_list>
#include <utility>

namespace SampleFolder {

namespace {

using Values = std::initializer_list<std::pair<int, QString>>;

// The last card of the archive: a puppy, whose weight log and health booklet the manual shows.
constexpr int puppyPosition = 5;

// Builds one card: a Record of the given layout, with each listed field set from its text. Fields
// not listed keep whatever Record gives them.
QByteArray record(const RecordLayout &layout, Values values)
{
    Record filled(layout);
    for (const auto &[field, text] : values)
        filled.setValue(field, text);
    return filled.bytes();
}

// Adapts writeWholeFile to fill()'s && chain: its result tests true on failure, so the negation
// yields true only when the file was written.
bool writeWhole(const QString &path, const QByteArray &bytes)
{
    return !writeWholeFile(path, bytes);
}

// The five dog cards, in the order that fixes their positions. Their pedigrees join up: Brando and
// Luna are both by Argo, Ambra is by Brando out of Luna, and Nuvola is by Brando out of Ambra, so
// the later cards carry inbreeding.
QByteArray dogs()
{
    using namespace DogRecord;
    // Every card shares the breed, owner, kennel, microchip, ROI and care fields; only name, sex,
    // birth, parents, titles and weight differ. Weight defaults to an adult's 28 kg.
    const auto dog = [](const QString &name, const QString &sex, const QString &born, const QString &sire,
                         const QString &dam, const QString &title, const QString &weight = QStringLiteral("28 kg")) {
        return record(layout(),
            { { Nome, name }, { Sesso, sex }, { DataNasc, born }, { Gruppo, QStringLiteral("Gruppo 7") },
                { Razza, QStringLiteral("Bracco italiano") }, { Mantello, QStringLiteral("Bianco arancio") },
                { Pelo, QStringLiteral("Raso") }, { Taglia, QStringLiteral("Grande") },
                { Peso, weight }, { ROI, QStringLiteral("21/104532") },
                { Microchip, QStringLiteral("380260000412345") }, { Padre, sire }, { Madre, dam },
                { Titoli, title }, { Proprietario, QStringLiteral("Giulia Bianchi") },
                { Recapito, QStringLiteral("333 1234567") }, { ComuneRes, QStringLiteral("Cremona") },
                { Allevatore, QStringLiteral("Allevamento della Valle Verde") },
                { Vaccinazioni, QStringLiteral("Polivalente 12/03/2025") },
                { Sverminazioni, QStringLiteral("03/02/2025") },
                { Alimentazione, QStringLiteral("Crocchette per cani da lavoro, due pasti al giorno") },
                { Note, QStringLiteral("Socievole con le persone e con gli altri cani.") } });
    };
    // Nuvola's 12,9 kg agrees with the last entry of puppyWeights().
    return dog(QStringLiteral("Ambra della Valle Verde"), QStringLiteral("F"), QStringLiteral("14/04/2021"),
               QStringLiteral("Brando"), QStringLiteral("Luna"), QStringLiteral("CH. IT"))
        + dog(QStringLiteral("Brando"), QStringLiteral("M"), QStringLiteral("02/06/2017"), QStringLiteral("Argo"),
            QStringLiteral("Bice"), QStringLiteral("CH. INT"))
        + dog(QStringLiteral("Luna"), QStringLiteral("F"), QStringLiteral("20/09/2018"), QStringLiteral("Argo"),
            QStringLiteral("Dora"), QString())
        + dog(QStringLiteral("Argo"), QStringLiteral("M"), QStringLiteral("11/01/2013"), QStringLiteral("Tuono"),
            QStringLiteral("Stella"), QStringLiteral("CH. IT, JCH"))
        + dog(QStringLiteral("Nuvola della Valle Verde"), QStringLiteral("F"), QStringLiteral("20/01/2025"),
            QStringLiteral("Brando"), QStringLiteral("Ambra della Valle Verde"), QString(), QStringLiteral("12,9 kg"));
}

// Two owners with the same address, e-mail and current dog. The phone fills both TelCel and
// Recapito, and Ricontatta is "Sì" for one owner and "No" for the other.
QByteArray owners()
{
    using namespace OwnerRecord;
    const auto owner = [](const QString &name, const QString &town, const QString &phone, const QString &recontact) {
        return record(layout(),
            { { Cliente, name }, { ComuneRes, town }, { ProvRes, QStringLiteral("CR") },
                { IndirizzoRes, QStringLiteral("Via Roma 12") }, { CapRes, QStringLiteral("26100") },
                { TelCel, phone }, { Recapito, phone }, { Email, QStringLiteral("posta@esempio.it") },
                { CaniOra, QStringLiteral("Ambra della Valle Verde") }, { Ricontatta, recontact } });
    };
    // Giulia Bianchi's name and number match the owner and contact written on every dog card and
    // schedule entry.
    return owner(QStringLiteral("Giulia Bianchi"), QStringLiteral("Cremona"), QStringLiteral("333 1234567"),
               QStringLiteral("S\u00EC"))
        + owner(QStringLiteral("Marco Rossi"), QStringLiteral("Lodi"), QStringLiteral("347 7654321"),
            QStringLiteral("No"));
}

// Three expenses, which fill() files under dog 1. The 12/03/2025 vaccination matches the
// Vaccinazioni field of the dog cards.
QByteArray costs()
{
    using namespace CostRecord;
    const auto cost = [](const QString &date, const QString &reason, const QString &amount) {
        return record(layout(),
            { { Data, date }, { Causale, reason }, { Pagatore, QStringLiteral("Giulia Bianchi") },
                { Beneficiario, QStringLiteral("Ambulatorio veterinario") }, { Importo, amount } });
    };
    return cost(QStringLiteral("12/03/2025"), QStringLiteral("Vaccinazione"), QStringLiteral("45,00"))
        + cost(QStringLiteral("03/04/2025"), QStringLiteral("Visita di controllo"), QStringLiteral("60,00"))
        + cost(QStringLiteral("28/04/2025"), QStringLiteral("Toelettatura"), QStringLiteral("35,50"));
}

// An adult's weighings, a few a year.
QByteArray adultWeights()
{
    using namespace WeightRecord;
    // One weighing per card: a date, kilograms with a decimal comma, and an optional note.
    const auto weighing = [](const QString &date, const QString &kilograms, const QString &note) {
        return record(layout(), { { Data, date }, { Peso, kilograms }, { Note, note } });
    };
    // Five weighings from June 2024 to April 2025; fill() writes them to dog 1's weight file.
    return weighing(QStringLiteral("10/06/2024"), QStringLiteral("26,40"), QString())
        + weighing(QStringLiteral("12/09/2024"), QStringLiteral("27,10"), QStringLiteral("Dopo la stagione estiva"))
        + weighing(QStringLiteral("05/12/2024"), QStringLiteral("28,30"), QString())
        + weighing(QStringLiteral("12/03/2025"), QStringLiteral("27,60"), QStringLiteral("Visita di controllo"))
        + weighing(QStringLiteral("28/04/2025"), QStringLiteral("28,00"), QString());
}

// The puppy's weighings, every week from weaning on, so that its log shows the growth a day.
QByteArray puppyWeights()
{
    using namespace WeightRecord;
    // Twelve weekly weights, each with an optional note, kept as Latin-1 text and widened with
    // fromLatin1.
    const std::pair<const char *, const char *> weekly[] = { { "3,20", "Svezzamento completato" }, { "4,10", "" },
        { "5,05", "" }, { "6,00", "Dopo la prima vaccinazione" }, { "6,90", "" }, { "7,85", "" }, { "8,70", "" },
        { "9,60", "" }, { "10,45", "" }, { "11,30", "" }, { "12,10", "" }, { "12,90", "" } };
    // The first weighing falls on 24/02/2025. Eleven steps of 7 days, 77 days in all, put the
    // twelfth on 12/05/2025, the day before sampleNow().
    QDate day(2025, 2, 24);
    QByteArray log;
    for (const auto &[kilograms, note] : weekly) {
        // The date goes in as dd/MM/yyyy, the same form used for the hand-written dates elsewhere
        // in the file.
        log += record(layout(),
            { { Data, day.toString(QStringLiteral("dd/MM/yyyy")) }, { Peso, QString::fromLatin1(kilograms) },
                { Note, QString::fromLatin1(note) } });
        // The date advances after each record is written, so the first record keeps the starting
        // day.
        day = day.addDays(7);
    }
    return log;
}

// The puppy's health booklet: its series of three vaccinations three weeks
// apart, the last one's booster due within the week of the sample's today,
// and a worming whose next dose is overdue.
QByteArray puppyBooklet()
{
    using namespace HealthRecord;
    // Each booklet entry belongs to card puppyPosition and carries a due date (Scadenza) with a
    // notice of 7 in Preavviso. The note is optional.
    const auto entry = [](const QString &date, const QString &kind, const QString &what, const QString &batch,
                           const QString &due, const QString &note = {}) {
        return record(layout(),
            { { Cane, QString::number(puppyPosition) }, { Data, date }, { Tipo, kind }, { Cosa, what },
                { Lotto, batch }, { Veterinario, QStringLiteral("Dott.ssa Elena Ferri") }, { Note, note },
                { Scadenza, due }, { Preavviso, QStringLiteral("7") } });
    };
    // The three vaccination entries share one kind and one vaccine text; only date, batch, due
    // date and note change.
    const QString vaccination = QStringLiteral("Vaccinazione");
    const QString puppyVaccine = QStringLiteral("cimurro, epatite, parvovirosi");
    // Each dose's due date is the next dose's date, 21 days later. The third is due 19/05/2025,
    // six days after sampleNow()'s 13/05/2025. The worming was due on 28/04/2025, fifteen days
    // before that.
    return entry(QStringLiteral("17/03/2025"), vaccination, puppyVaccine, QStringLiteral("A2301"),
               QStringLiteral("07/04/2025"), QStringLiteral("Prima dose della serie"))
        + entry(QStringLiteral("07/04/2025"), vaccination, puppyVaccine, QStringLiteral("A2317"),
            QStringLiteral("28/04/2025"))
        + entry(QStringLiteral("28/04/2025"), vaccination, puppyVaccine, QStringLiteral("A2342"),
            QStringLiteral("19/05/2025"), QStringLiteral("Terza dose: poi richiamo annuale"))
        + entry(QStringLiteral("14/04/2025"), QStringLiteral("Sverminazione"), QStringLiteral("pasta vermifuga"),
            QString(), QStringLiteral("28/04/2025"));
}

// The heats of the two females: Ambra's three, the last one with the mating
// that gave the puppy's litter, her next heat expected days before the
// sample's today; Luna's two, the latest with a mating to an outside stud.
QByteArray heats()
{
    using namespace HeatRecord;
    // A heat belongs to a dog card by number; start, end and note are text, and the notice is 7.
    const auto heat = [](int dog, const QString &start, const QString &end, const QString &note) {
        return record(layout(), { { Cane, QString::number(dog) }, { Inizio, start }, { Fine, end }, { Note, note },
                                    { Preavviso, QStringLiteral("7") } });
    };
    // Heats are numbered 1 to 5 in this order, the numbers matings() uses: Ambra's are 1 to 3 and
    // Luna's are 4 and 5. Luna's last heat has an empty end date.
    return heat(1, QStringLiteral("02/11/2023"), QStringLiteral("22/11/2023"), {})
        + heat(1, QStringLiteral("05/05/2024"), QStringLiteral("24/05/2024"), QStringLiteral("Non accoppiata"))
        + heat(1, QStringLiteral("06/11/2024"), QStringLiteral("27/11/2024"),
            QStringLiteral("Progesterone 6,2 ng/ml al dodicesimo giorno"))
        + heat(3, QStringLiteral("15/09/2024"), QStringLiteral("05/10/2024"), {})
        + heat(3, QStringLiteral("20/03/2025"), QString(), QStringLiteral("Progesterone 5,8 ng/ml l'undicesimo giorno"));
}

// Two matings, each naming a female card and one of that female's heats by number.
QByteArray matings()
{
    using namespace MatingRecord;
    // Ambra (card 1) in heat 3, 06/11 to 27/11/2024, with Brando as card 2. The second mating,
    // Luna (card 3) in heat 5, has no Stallone card and names an outside stud and its owner
    // instead.
    return record(layout(),
               { { Cane, QStringLiteral("1") }, { Calore, QStringLiteral("3") }, { Data1, QStringLiteral("18/11/2024") },
                   { Data2, QStringLiteral("20/11/2024") }, { Stallone, QStringLiteral("2") },
                   { NomeStallone, QStringLiteral("Brando") } })
        + record(layout(),
            { { Cane, QStringLiteral("3") }, { Calore, QStringLiteral("5") }, { Data1, QStringLiteral("01/04/2025") },
                { Data2, QStringLiteral("03/04/2025") }, { NomeStallone, QStringLiteral("Zar del Monte Rosa") },
                { ProprietarioStallone, QStringLiteral("Mario Rossi") } });
}

// Ambra's litter of six by Brando: the puppy of the archive, kept, and five
// more, sold without a card.
QByteArray litters()
{
    using namespace LitterRecord;
    // Mother card 1, mating 1, father card 2. The birth on 20/01/2025 is 63 days after the first
    // covering on 18/11/2024, and it matches Nuvola's birth date on her card.
    return record(layout(),
        { { Madre, QStringLiteral("1") }, { Accoppiamento, QStringLiteral("1") },
            { DataNascita, QStringLiteral("20/01/2025") }, { Padre, QStringLiteral("2") },
            { NomePadre, QStringLiteral("Brando") }, { Note, QStringLiteral("Parto naturale, sei cuccioli vivaci") } });
}

// Six puppies of litter 1, each with a name, sex, markings, birth weight in kg and, where linked,
// a dog card or a buyer.
QByteArray puppies()
{
    using namespace PuppyRecord;
    const auto puppy = [](const QString &name, const QString &sex, const QString &markings, const QString &grams,
                           const QString &card, const QString &owner) {
        return record(layout(),
            { { Cucciolata, QStringLiteral("1") }, { Nome, name }, { Sesso, sex },
                { Colore, QStringLiteral("Bianco arancio") }, { Segni, markings }, { PesoNascita, grams },
                { Cane, card }, { Proprietario, owner } });
    };
    // Only Nuvola is linked to a card, number puppyPosition. Two of the others have a buyer, and
    // three have neither card nor owner.
    return puppy(QStringLiteral("Nuvola della Valle Verde"), QStringLiteral("F"), QStringLiteral("Macchia sull'orecchio sinistro"),
               QStringLiteral("0,44"), QString::number(puppyPosition), {})
        + puppy(QStringLiteral("Orso"), QStringLiteral("M"), QStringLiteral("Lista bianca"), QStringLiteral("0,48"), {},
            QStringLiteral("Luca Verdi"))
        + puppy(QStringLiteral("Perla"), QStringLiteral("F"), {}, QStringLiteral("0,41"), {}, QStringLiteral("Anna Galli"))
        + puppy(QStringLiteral("Rocco"), QStringLiteral("M"), QStringLiteral("Calzini bianchi"), QStringLiteral("0,50"), {},
            {})
        + puppy(QStringLiteral("Stella"), QStringLiteral("F"), {}, QStringLiteral("0,39"), {}, {})
        + puppy(QStringLiteral("Tobia"), QStringLiteral("M"), QStringLiteral("Stella in fronte"), QStringLiteral("0,46"),
            {}, {});
}

// One year of appointments for Ambra, with the day, month name, year and full date of each entry
// derived from the given year.
QByteArray year(int number)
{
    using namespace ScheduleRecord;
    const auto entry = [number](int day, int month, const QString &time, const QString &notice, const QString &what,
                           bool toConfirm, bool paid = false) {
        // QDate takes year, month, day, so the lambda's day-first arguments are reordered here.
        const QDate date(number, month, day);
        // months is indexed from 0, so month 5 reads months[4]. The confirm and done flags are
        // written as "Sì" or "No".
        return record(layout(),
            { { Giorno, date.toString(QStringLiteral("dd")) }, { Mese, QString(months[month - 1].name) },
                { Anno, QString::number(number) }, { Data, date.toString(QStringLiteral("dd/MM/yyyy")) },
                { Ora, time }, { Avviso, notice }, { Proprietario, QStringLiteral("Giulia Bianchi") },
                { Recapito, QStringLiteral("333 1234567") }, { Nome, QStringLiteral("Ambra della Valle Verde") },
                { Razza, QStringLiteral("Bracco italiano") }, { Dettagli, what },
                { Costo, QStringLiteral("50,00") }, { DaConfermare, toConfirm ? QStringLiteral("S\u00EC") : QStringLiteral("No") },
                { Effettuata, paid ? QStringLiteral("S\u00EC") : QStringLiteral("No") } });
    };
    // With sampleNow() on 13/05/2025, the entries fall on that day (13/05), the days after it
    // (14/05, 15/05, 22/05, 03/06) and before it (18/03, 10/04, 29/04, all marked done). They are
    // written in the order listed, not sorted by date.
    return entry(14, 5, QStringLiteral("09:30"), QStringLiteral("3"), QStringLiteral("Richiamo vaccinale"), false)
        + entry(15, 5, QStringLiteral("16:00"), QStringLiteral("2"), QStringLiteral("Lezione di addestramento"), true)
        + entry(22, 5, QStringLiteral("10:00"), QStringLiteral("7"), QStringLiteral("Esposizione canina a Cremona"), true)
        + entry(3, 6, QStringLiteral("11:15"), QStringLiteral("5"), QStringLiteral("Visita di controllo"), false)
        + entry(13, 5, QStringLiteral("15:30"), QStringLiteral("1"), QStringLiteral("Bagno e taglio delle unghie"),
            false)
        // Earlier appointments, already paid.
        + entry(18, 3, QStringLiteral("15:00"), QStringLiteral("2"), QStringLiteral("Toelettatura"), false, true)
        + entry(10, 4, QStringLiteral("10:30"), QStringLiteral("3"), QStringLiteral("Visita veterinaria"), false, true)
        + entry(29, 4, QStringLiteral("17:00"), QStringLiteral("2"), QStringLiteral("Lezione di addestramento"), false,
            true);
}

// A CSV as a spreadsheet program saves it in Italy: ";" between the
// columns, Windows-1252.
QByteArray dogList()
{
    // The rows end in CRLF. Eco's 31/02/2023 is the date February cannot have, and Brando's row
    // repeats the archive's card 2 with the same microchip.
    return Windows1252::encode(QStringLiteral(
        "Nome;Sesso;Razza;Microchip;Data di nascita;Padre;Madre\r\n"
        "Brando;M;Bracco italiano;380260000412345;02/06/2017;Argo;Bice\r\n"
        "Cometa della Valle Verde;F;Bracco italiano;380260000512001;03/03/2023;Brando;Luna\r\n"
        "Dardo della Valle Verde;M;Bracco italiano;380260000512002;03/03/2023;Brando;Luna\r\n"
        "Eco della Valle Verde;M;Bracco italiano;380260000512003;31/02/2023;Brando;Luna\r\n"
        "Fiocco;M;Spinone italiano;380260000598765;18/07/2022;Orso;Neve\r\n"
        "Gaia;F;Spinone italiano;380260000598766;05/11/2020;Orso;Brina\r\n"));
}

} // namespace

// fill() writes the CSV under this name, and the picture run joins it to the sample folder to
// answer the open-file dialog.
QString spreadsheetName()
{
    return QStringLiteral("Elenco_cani.csv");
}

// A fixed Tuesday morning, 13/05/2025 at 09:00. The dates of the booklet, weights and schedule are
// placed around it.
QDateTime sampleNow()
{
    return QDateTime(QDate(2025, 5, 13), QTime(9, 0));
}

// Writes every archive into folder, then the photo and the spreadsheet.
bool fill(const QString &folder)
{
    const QDir dir(folder);
    // && stops at the first step that fails, so files written before it stay in the folder. Costs,
    // adult weights and the photo belong to dog 1. The schedule's file name and its records both
    // take the year from sampleNow(), so they always agree.
    return writeWhole(dir.filePath(DogRecord::fileName), dogs())
        && writeWhole(dir.filePath(OwnerRecord::fileName), owners())
        && writeWhole(dir.filePath(CostRecord::fileNameForDog(1)), costs())
        && writeWhole(dir.filePath(WeightRecord::fileNameForDog(1)), adultWeights())
        && writeWhole(dir.filePath(WeightRecord::fileNameForDog(puppyPosition)), puppyWeights())
        && writeWhole(dir.filePath(HealthRecord::fileName()), puppyBooklet())
        && writeWhole(dir.filePath(HeatRecord::fileName()), heats())
        && writeWhole(dir.filePath(MatingRecord::fileName()), matings())
        && writeWhole(dir.filePath(LitterRecord::fileName()), litters())
        && writeWhole(dir.filePath(PuppyRecord::fileName()), puppies())
        && writeWhole(dir.filePath(ScheduleRecord::fileNameForYear(sampleNow().date().year())),
            year(sampleNow().date().year()))
        && AlbumPhoto::save(ProgramFolder(folder), QStringLiteral("1"), SamplePhoto::draw())
        && writeWhole(dir.filePath(spreadsheetName()), dogList());
}

} // namespace SampleFolder
