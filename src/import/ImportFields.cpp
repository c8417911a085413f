/*
 * Holds the field tables of the dog and owner archives and matches spreadsheet headers to them.
 * Each entry pairs a label with a record field, a '|'-separated list of header words and a rule.
 * archive returns a table together with its record layout and file name. propose normalises each
 * header, scores it against every field, and hands fields out greedily from the best score down.
 * Headers are compared only after normalised, so the words are written lowercase, without accents
 * and with single spaces ("proprieta", "e mail").
 */
#include "import/ImportFields.h"

#include "storage/DogRecord.h"
#include "storage/OwnerRecord.h"

#include <algorithm>

namespace ImportFields {

namespace {

    namespace Dog {
        using namespace DogRecord;
        // Order matters on equal scores: propose's stable sort keeps the earlier field ahead.
        constexpr ImportField fields[] = {
            { u"Nome", Nome, u"nome cane|nome del cane|cane", FieldRule::Text },
            { u"Sesso", Sesso, u"sesso", FieldRule::Sex },
            { u"Data di nascita", DataNasc, u"data nascita|nascita|nato il|nata il", FieldRule::Date },
            { u"Gruppo di appartenenza", Gruppo, u"gruppo|gruppo appartenenza" },
            { u"Razza", Razza, u"razza" },
            { u"Colore del mantello", Mantello, u"mantello|colore mantello|colore" },
            { u"Pelo", Pelo, u"pelo|tipo di pelo" },
            { u"Segni particolari", Segni, u"segni" },
            { u"Altezza", Altezza, u"altezza" },
            { u"Lunghezza", Lunghezza, u"lunghezza" },
            { u"Taglia", Taglia, u"taglia" },
            { u"Peso", Peso, u"peso" },
            { u"Sterilizzato", Sterilizzato, u"sterilizzato|sterilizzata|castrato" },
            { u"Libretto sanitario", Libretto, u"libretto" },
            { u"Medico veterinario", Medico, u"veterinario|medico" },
            { u"Numero ROI", ROI, u"roi" },
            { u"Microchip", Microchip, u"microchip|codice microchip|chip|transponder" },
            { u"Data di applicazione", DataApp, u"data applicazione|applicazione", FieldRule::Date },
            { u"Localizzazione", Localizzazione, u"localizzazione" },
            { u"Tatuaggio", Tatuaggio, u"tatuaggio" },
            { u"Pedigree", Pedigree, u"pedigree|loi" },
            { u"Aggressivo", Aggressivo, u"aggressivo|aggressivita" },
            { u"Guinzaglio", Guinzaglio, u"guinzaglio" },
            { u"Giochi", Giochi, u"giochi" },
            { u"Note", Note, u"note|osservazioni" },
            { u"Proprietario", Proprietario, u"proprietario attuale|proprietario" },
            { u"Telefono", Recapito, u"telefono preferenziale|recapito|telefono|cellulare" },
            { u"Codice fiscale", CodFisc, u"codice fiscale|cf|cod fisc", FieldRule::TaxCode },
            { u"Comune di residenza", ComuneRes, u"comune di residenza|comune|residenza" },
            { u"Data inizio propriet\u00E0", InizioProp, u"data inizio proprieta|inizio proprieta", FieldRule::Date },
            { u"Allevatore", Allevatore, u"allevatore|allevamento" },
            { u"Passaggi di propriet\u00E0", Passaggi, u"passaggi" },
            { u"Padre", Padre, u"padre" },
            { u"Madre", Madre, u"madre" },
            { u"Campionati italiani", CampionatiIta, u"campionati italiani" },
            { u"Campionati internazionali", CampionatiInt, u"campionati internazionali" },
            { u"Titoli", Titoli, u"titoli" },
            { u"Vaccinazioni", Vaccinazioni, u"vaccinazioni|vaccini" },
            { u"Sverminazioni", Sverminazioni, u"sverminazioni" },
            { u"Trattamenti", Trattamenti, u"trattamenti" },
            { u"Accertamenti", Accertamenti, u"accertamenti" },
            { u"Malattie", Malattie, u"malattie" },
            { u"Interventi", Interventi, u"interventi" },
            { u"Profilassi", Profilassi, u"profilassi" },
            { u"Difetti", Difetti, u"difetti" },
            { u"Alimentazione", Alimentazione, u"alimentazione|cibo" },
        };
    } // namespace Dog

    namespace Owner {
        using namespace OwnerRecord;
        // Cliente is Joined: headers "Cognome" and "Nome" each match one of its words exactly
        // (5007 and 5004), and both columns map to it.
        constexpr ImportField fields[] = {
            { u"Cognome e nome", Cliente, u"cognome|nome|nominativo|cliente|proprietario", FieldRule::Joined },
            { u"Data di nascita", DataNasc, u"data nascita|nato il|nata il", FieldRule::Date },
            { u"Comune di nascita", ComuneNasc, u"luogo di nascita|comune nascita", FieldRule::Text, ProvNasc },
            { u"Provincia di nascita", ProvNasc, u"prov nascita|provincia nascita" },
            { u"Sesso", Sesso, u"sesso", FieldRule::Sex },
            { u"Telefono", Recapito, u"telefono preferenziale|recapito|telefono" },
            { u"Indirizzo", IndirizzoRes, u"indirizzo di residenza|indirizzo|via" },
            { u"Comune di residenza", ComuneRes, u"comune|citta|residenza|localita", FieldRule::Text, ProvRes },
            { u"Provincia di residenza", ProvRes, u"provincia|prov" },
            { u"CAP", CapRes, u"cap|codice postale" },
            { u"Modalit\u00E0 di pagamento", Estremi, u"pagamento|modalita di pagamento" },
            { u"Tel. casa", TelCasa, u"telefono casa|tel casa" },
            { u"Tel. ufficio", TelUff, u"telefono ufficio|tel ufficio" },
            { u"Tel. cellulare", TelCel, u"cellulare|tel cellulare|telefono cellulare|mobile" },
            { u"Fax", Fax, u"fax" },
            { u"E-mail", Email, u"e mail|email|posta elettronica|mail" },
            { u"Codice fiscale", CodFisc, u"codice fiscale|cf|cod fisc", FieldRule::TaxCode },
            { u"Carta di credito", Carta, u"carta di credito n|carta di credito|carta" },
            { u"Scadenza della carta", ScadeCarta, u"scadenza|scadenza carta" },
            { u"Partita IVA", PartitaIva, u"partita iva|p iva|piva", FieldRule::VatNumber },
            { u"IBAN", Iban, u"iban" },
            { u"Estremi documento", Documento, u"documento" },
            { u"Occupazione", Occupazione, u"occupazione|professione" },
            { u"Stato civile", Civile, u"stato civile" },
            { u"Titoli e qualifiche", Titoli, u"titoli|qualifiche" },
            { u"Cani posseduti attualmente", CaniOra, u"cani posseduti attualmente|cani attuali" },
            { u"Cani posseduti in passato", CaniPrima, u"cani posseduti in passato|cani passati" },
            { u"Questioni in sospeso", Questioni, u"questioni in sospeso|questioni" },
            { u"Note", Note, u"note|osservazioni" },
        };
    } // namespace Owner

    // How well a field's name or words name a header: 0 not at all, more the
    // better.
    int score(const ImportField &field, const QString &header)
    {
        // A header with no letters or digits, such as "---", normalises to empty, scores 0
        // everywhere and stays unmapped.
        if (header.isEmpty())
            return 0;
        // The field's own label beats any of its words.
        if (header == normalised(field.label))
            return 10'000;
        // The padding lets a word match only whole words: "Peso (kg)" becomes " peso kg ", which
        // holds " peso " and scores 4, while "pesone" would not match.
        const QString padded = u' ' + header + u' ';
        int best = 0;
        for (const QStringView word : field.words.tokenize(u'|')) {
            // An exact word scores 5000 plus its length, above any partial match, which scores
            // only its length; longer exact words rank higher.
            if (header == word)
                return 5'000 + int(word.size());
            if (padded.contains(u' ' + word.toString() + u' '))
                best = std::max(best, int(word.size()));
        }
        return best;
    }

} // namespace

const ImportArchive &archive(ImportKind kind)
{
    // Built on the first call. Owners pass -1 where dogs pass their microchip field.
    static const ImportArchive dogs { ImportKind::Dogs, DogRecord::layout(), DogRecord::fileName, Dog::fields,
        DogRecord::Nome, DogRecord::DataNasc, DogRecord::Microchip };
    static const ImportArchive owners { ImportKind::Owners, OwnerRecord::layout(), OwnerRecord::fileName,
        Owner::fields, OwnerRecord::Cliente, OwnerRecord::DataNasc, -1 };
    return kind == ImportKind::Dogs ? dogs : owners;
}

QString normalised(QStringView text)
{
    // Form D splits an accented letter into its base letter and a non-spacing mark. The mark is
    // dropped without ending the word, so "Proprietà" becomes "proprieta".
    const QString decomposed = text.toString().normalized(QString::NormalizationForm_D);
    QString result;
    result.reserve(decomposed.size());
    bool blank = false;
    for (const QChar c : decomposed) {
        if (c.isLetterOrNumber()) {
            if (blank && !result.isEmpty())
                result += u' ';
            result += c.toLower();
            blank = false;
        } else if (c.category() != QChar::Mark_NonSpacing) {
            // Any run of other characters becomes one space between words, with none at either
            // end: "  E-mail: " gives "e mail".
            blank = true;
        }
    }
    return result;
}

QList<int> propose(const ImportArchive &archive, const QStringList &header)
{
    struct Candidate
    {
        int score;
        int column;
        int field;
    };
    QList<Candidate> candidates;
    // Every column and field pair with a score above 0 becomes a candidate.
    for (int column = 0; column < header.size(); ++column) {
        const QString name = normalised(header[column]);
        for (int field = 0; field < int(archive.fields.size()); ++field) {
            if (const int s = score(archive.fields[field], name))
                candidates.append({ s, column, field });
        }
    }
    // Stable and descending, so equal scores keep column order, then field order.
    std::stable_sort(candidates.begin(), candidates.end(),
        [](const Candidate &a, const Candidate &b) { return a.score > b.score; });
    // -1 marks a column with no field.
    QList<int> proposal(header.size(), -1);
    QList<bool> taken(archive.fields.size(), false);
    for (const Candidate &candidate : candidates) {
        const bool joined = archive.fields[candidate.field].rule == FieldRule::Joined;
        // Dog headers "Telefono" and "Cellulare": "Telefono" equals the label (10000) and takes
        // Recapito first. "Cellulare" (5009) then finds that field taken and stays unmapped, since
        // only Joined fields take more than one column.
        if (proposal[candidate.column] >= 0 || (taken[candidate.field] && !joined))
            continue;
        proposal[candidate.column] = candidate.field;
        taken[candidate.field] = true;
    }
    return proposal;
}

} // namespace ImportFields
