/*
 * Defines, as compile-time tables, the columns of each spreadsheet export and, for the three
 * archives, the record field behind each column. An archive table pairs each column with its
 * CellSource. ArchiveTable splits that table into two parallel arrays in the same order, and the
 * accessors hand these out as spans inside an ArchiveExport, together with the record layout. Each
 * accessor builds its object once, in a function-local static, and returns a reference to it. The
 * three deadline lists share one column array: the schedule's columns plus a key column.
 */
#include "export/SpreadsheetExports.h"

#include "storage/DogRecord.h"
#include "storage/OwnerRecord.h"
#include "storage/ScheduleRecord.h"

#include <array>

namespace {

// Each archive's columns with the field that fills each, in column order.
struct ArchiveColumn
{
    // Label, width and kind of the column. The kind stays Text unless it is set, and among the
    // three archive tables only "Importo in euro" sets it to Amount.
    SpreadsheetColumn column;
    // Built from one record constant it names a single field; built from two it names a field
    // joined with a second one. The constants come from the using-directive of each archive's
    // namespace.
    SpreadsheetExports::CellSource source;
};

// Splits a table of archive columns into the spreadsheet's columns and the
// cells' sources, as the writer and the grid filler take them.
template<size_t N> struct ArchiveTable
{
    // Takes the table as a reference to an array, so N is deduced from its length: the 25-entry
    // dog table gives ArchiveTable<25>. Because the constructor is constexpr, each split is
    // computed at compile time.
    constexpr explicit ArchiveTable(const ArchiveColumn (&table)[N])
    {
        // Entry i of both arrays comes from table entry i, so columns[i] and sources[i] describe
        // the same column and the writer and the grid filler stay aligned.
        for (size_t i = 0; i < N; ++i) {
            columns[i] = table[i].column;
            sources[i] = table[i].source;
        }
    }
    // Both arrays are sized by N, like the table, so the split can neither drop nor add a column.
    std::array<SpreadsheetColumn, N> columns {};
    std::array<SpreadsheetExports::CellSource, N> sources {};
};

namespace Dog {
    using namespace DogRecord;
    // 25 entries. Their order is the spreadsheet's column order and, through sources, the order in
    // which the fields fill a row.
    constexpr ArchiveColumn table[] = {
        { { u"Nome cane", 250 }, { Nome } },
        { { u"Sesso", 100 }, { Sesso } },
        { { u"Data nascita", 200 }, { DataNasc } },
        { { u"Gruppo appartenenza", 250 }, { Gruppo } },
        { { u"Razza", 250 }, { Razza } },
        { { u"Colore mantello", 250 }, { Mantello } },
        { { u"Segni particolari", 250 }, { Segni } },
        { { u"Sterilizzato", 250 }, { Sterilizzato } },
        { { u"Libretto sanitario", 250 }, { Libretto } },
        { { u"Medico veterinario", 250 }, { Medico } },
        { { u"Numero ROI", 250 }, { ROI } },
        { { u"Codice microchip", 250 }, { Microchip } },
        { { u"Data applicazione", 200 }, { DataApp } },
        { { u"Localizzazione", 250 }, { Localizzazione } },
        { { u"Tatuaggio", 250 }, { Tatuaggio } },
        { { u"Pedigree", 250 }, { Pedigree } },
        { { u"Proprietario attuale", 250 }, { Proprietario } },
        { { u"Telefono preferenziale", 250 }, { Recapito } },
        { { u"Codice fiscale", 250 }, { CodFisc } },
        { { u"Comune di residenza", 250 }, { ComuneRes } },
        { { u"Data inizio propriet\u00E0", 200 }, { InizioProp } },
        { { u"Allevatore", 250 }, { Allevatore } },
        { { u"Vaccinazioni", 350 }, { Vaccinazioni } },
        { { u"Alimentazione", 350 }, { Alimentazione } },
        { { u"Note", 350 }, { Note } },
    };
    // Class template argument deduction takes N = 25 from the table. dogs() hands out
    // split.columns and split.sources.
    constexpr ArchiveTable split(table);
} // namespace Dog

namespace Owner {
    using namespace OwnerRecord;
    // 25 columns. Each of the two town columns is built from two record constants, so a single
    // spreadsheet column holds a town together with its province.
    constexpr ArchiveColumn table[] = {
        { { u"Cognome e nome", 250 }, { Cliente } },
        { { u"Data di nascita", 200 }, { DataNasc } },
        { { u"Comune di nascita", 250 }, { ComuneNasc, ProvNasc } },
        { { u"Telefono preferenziale", 250 }, { Recapito } },
        { { u"Indirizzo di residenza", 300 }, { IndirizzoRes } },
        { { u"Comune di residenza", 250 }, { ComuneRes, ProvRes } },
        { { u"Modalit\u00E0 di pagamento", 250 }, { Estremi } },
        { { u"Tel. casa", 250 }, { TelCasa } },
        { { u"Tel. ufficio", 250 }, { TelUff } },
        { { u"Tel. cellulare", 250 }, { TelCel } },
        { { u"Fax", 250 }, { Fax } },
        { { u"E-mail", 250 }, { Email } },
        { { u"Codice fiscale", 250 }, { CodFisc } },
        { { u"Partita IVA", 250 }, { PartitaIva } },
        { { u"Carta di credito n.", 300 }, { Carta } },
        { { u"Scadenza", 150 }, { ScadeCarta } },
        { { u"IBAN", 300 }, { Iban } },
        { { u"Estremi documento", 280 }, { Documento } },
        { { u"Occupazione", 250 }, { Occupazione } },
        { { u"Stato civile", 250 }, { Civile } },
        { { u"Titoli e qualifiche", 280 }, { Titoli } },
        { { u"Cani posseduti attualmente", 300 }, { CaniOra } },
        { { u"Cani posseduti in passato", 300 }, { CaniPrima } },
        { { u"Questioni in sospeso", 300 }, { Questioni } },
        { { u"Note", 300 }, { Note } },
    };
    constexpr ArchiveTable split(table);
} // namespace Owner

namespace Schedule {
    using namespace ScheduleRecord;
    // 19 columns. Only the amount in euros is of kind Amount, so a well-formed amount stays a
    // number in the spreadsheet while every other column is text.
    constexpr ArchiveColumn table[] = {
        { { u"Data scadenza", 150 }, { Data } },
        { { u"Ora appuntamento", 150 }, { Ora } },
        { { u"Proprietario", 250 }, { Proprietario } },
        { { u"Codice fiscale", 200 }, { CodFisc } },
        { { u"Telefono preferenziale", 250 }, { Recapito } },
        { { u"Nome cane", 250 }, { Nome } },
        { { u"Data nascita", 200 }, { DataNasc } },
        { { u"Razza", 250 }, { Razza } },
        { { u"Colore mantello", 250 }, { Mantello } },
        { { u"Codice microchip", 250 }, { Microchip } },
        { { u"Segni particolari", 300 }, { Segni } },
        { { u"Persona da incontrare", 250 }, { Persona } },
        { { u"Causale scadenza", 300 }, { Dettagli } },
        { { u"Modalit\u00E0 di pagamento", 300 }, { Officina } },
        { { u"Importo in euro", 200, CellKind::Amount }, { Costo } },
        { { u"Estremi ricevuta", 250 }, { Contatto } },
        { { u"Appuntamento da confermare", 250 }, { DaConfermare } },
        { { u"Pagamento effettuato", 250 }, { Effettuata } },
        { { u"Note", 300 }, { Note } },
    };
    constexpr ArchiveTable split(table);

    // The deadline lists' columns: the schedule's and the chronological key.
    constexpr auto deadlineColumns = [] {
        // One entry more than the table: 19 + 1 = 20 columns, with index 19 as the key column set
        // after the loop.
        std::array<SpreadsheetColumn, std::size(table) + 1> columns {};
        // Copies from the table rather than from split.columns. Both hold the same 19 columns in
        // the same order.
        for (size_t i = 0; i < std::size(table); ++i)
            columns[i] = table[i].column;
        // The key column has the default Text kind, so the spreadsheet keeps the key as written,
        // leading zeros included.
        columns.back() = { u"Codice univoco", 150 };
        return columns;
    }();
} // namespace Schedule

} // namespace

namespace SpreadsheetExports {

const ArchiveExport &dogs()
{
    // A function-local static, built on the first call; every later call returns the same object.
    // Its spans point at namespace-scope constexpr arrays, which last for the whole run.
    static const ArchiveExport archive { { u"Cani.xls", u"Riepilogo Cani", Dog::split.columns },
        DogRecord::layout(), Dog::split.sources };
    return archive;
}

const ArchiveExport &owners()
{
    static const ArchiveExport archive { { u"Proprietari.xls", u"Riepilogo Proprietari",
                                             Owner::split.columns },
        OwnerRecord::layout(), Owner::split.sources };
    return archive;
}

const ArchiveExport &schedule()
{
    // The export describes one year file's columns, layout and sources. Which year file is read is
    // up to the caller.
    static const ArchiveExport archive { { u"Scadenze_e_Appuntamenti.xls", u"Scadenze e appuntamenti",
                                             Schedule::split.columns },
        ScheduleRecord::layout(), Schedule::split.sources };
    return archive;
}

const SpreadsheetFormat &imminentDeadlines()
{
    // The three deadline formats differ only in file and sheet name. All of them point at the same
    // 20 deadlineColumns.
    static const SpreadsheetFormat format { u"Scadenze_Imminenti.xls", u"Scadenze imminenti",
        Schedule::deadlineColumns };
    return format;
}

const SpreadsheetFormat &dailyDeadlines()
{
    static const SpreadsheetFormat format { u"Scadenze_Giornaliere.xls", u"Scadenze del giorno",
        Schedule::deadlineColumns };
    return format;
}

const SpreadsheetFormat &monthlyDeadlines()
{
    static const SpreadsheetFormat format { u"Scadenze_Mensili.xls", u"Scadenze del mese",
        Schedule::deadlineColumns };
    return format;
}

const SpreadsheetFormat &healthDeadlines()
{
    // The array is static, so the span kept in the format refers to storage that outlives this
    // call. A plain local array would leave the span pointing at freed memory after the first
    // return.
    static constexpr SpreadsheetColumn columns[] = { { u"Scadenza", 90 }, { u"Cane", 160 }, { u"Tipo", 120 },
        { u"Cosa", 200 }, { u"Stato", 90 }, { u"Veterinario", 200 } };
    static const SpreadsheetFormat format { u"Scadenze_Sanitarie.xls", u"Scadenze sanitarie", columns };
    return format;
}

const SpreadsheetFormat &litter()
{
    static constexpr SpreadsheetColumn columns[] = { { u"Cucciolo", 160 }, { u"Sesso", 60 },
        { u"Peso attuale", 100 } };
    static const SpreadsheetFormat format { u"Cucciolata.xls", u"Cucciolata", columns };
    return format;
}

const SpreadsheetFormat &kennel()
{
    static constexpr SpreadsheetColumn columns[] = { { u"Femmina", 160 }, { u"Razza", 120 },
        { u"Ultimo calore", 90 }, { u"Prossimo calore", 100 }, { u"Accoppiamento", 150 }, { u"Stallone", 140 },
        { u"Parto", 120 } };
    static const SpreadsheetFormat format { u"Allevamento.xls", u"Allevamento", columns };
    return format;
}

const SpreadsheetFormat &matingPlan()
{
    static constexpr SpreadsheetColumn columns[] = { { u"Maschio", 140 }, { u"Razza", 110 }, { u"Nato il", 80 },
        { u"Tutte le generazioni", 120 }, { u"Generazioni", 75 }, { u"5 generazioni", 100 },
        { u"Parentela", 80 } };
    static const SpreadsheetFormat format { u"Piano_Accoppiamenti.xls", u"Piano accoppiamenti", columns };
    return format;
}

const SpreadsheetFormat &kennelFigures()
{
    static constexpr SpreadsheetColumn columns[] = { { u"Cane", 160 }, { u"Sesso", 50 }, { u"Razza", 120 },
        { u"Consanguineit\u00E0", 100 }, { u"Generazioni", 75 }, { u"Completezza pedigree", 120 } };
    // The file name is written without the accented letter, while the sheet name keeps it.
    static const SpreadsheetFormat format { u"Consanguineita.xls", u"Consanguineit\u00E0", columns };
    return format;
}

} // namespace SpreadsheetExports
