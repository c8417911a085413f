#include "kennel/LitterRegistration.h"

#include "core/DateText.h"
#include "kennel/DogCards.h"
#include "kennel/WeightLog.h"
#include "storage/DogRecord.h"
#include "storage/HealthRecord.h"
#include "storage/PuppyRecord.h"
#include "storage/Record.h"
#include "storage/RecordFile.h"

#include <QFileInfo>
#include <QHash>
#include <QSet>

#include <algorithm>
#include <utility>

namespace LitterRegistration {

namespace {

// A record file whose changes reach the disk through disk.
class FileOnDisk : public RecordFile
{
public:
    explicit FileOnDisk(DiskWrites &disk) : m_disk(disk) {}

protected:
    qint64 writeAt(QFile &file, qint64 offset, const char *data, qint64 size) override
    {
        return m_disk.writeAt(file, offset, data, size);
    }
    bool resize(QFile &file, qint64 size) override { return m_disk.resize(file, size); }
    bool syncData(QFile &file) override { return m_disk.syncData(file); }
    bool remove(const QString &path) override { return m_disk.remove(path); }
    void syncFolderOf(const QString &path) override { m_disk.syncFolderOf(path); }

private:
    DiskWrites &m_disk;
};

// Another copy of the program changed a puppy's record while the litter was
// being registered.
struct ChangedElsewhere
{
};

// One record the registration wrote, with what takes it back.
struct Written
{
    QString path;
    qint64 index;       // 0-based
    QByteArray earlier; // the slot's bytes before; empty: appended at the end
    QByteArray bytes;
};

// Every write of one registration, each file's in one opening, kept so that
// they can be taken back.
class Writes
{
public:
    explicit Writes(DiskWrites &disk) : m_disk(disk) {}

    /// Appends records at the end of the file; the position of the first.
    qint64 appendAll(const QString &path, const RecordLayout &layout, const QList<Record> &records)
    {
        noteCreation(path, layout);
        FileOnDisk file(m_disk);
        file.openOrCreate(path, layout.recordSize());
        const qint64 first = file.recordCount();
        file.seekRecord(first);
        inOneOpening(file, records.size(), [&](qsizetype i) {
            file.writeNext(records[i]);
            m_written.append({ path, first + i, {}, records[i].bytes() });
        });
        return first + 1;
    }

    /// Stores record in the log's first free slot, else at its end.
    void add(const QString &path, const DogLogFile::Format &format, const Record &record, DogLogFile::FreeSlot isFree)
    {
        noteCreation(path, format.layout());
        FileOnDisk file(m_disk);
        DogLogFile::open(file, path, format);
        const qint64 index = DogLogFile::slotFor(file, format, isFree);
        QByteArray earlier;
        if (index < file.recordCount()) {
            file.seekRecord(index);
            earlier = QByteArray(file.readNextInPlace(), format.layout().recordSize());
        }
        file.seekRecord(index);
        inOneOpening(file, 1, [&](qsizetype) {
            file.writeNext(record);
            m_written.append({ path, index, earlier, record.bytes() });
        });
    }

    /// Writes each record over the one at its position (1-based), all or
    /// none: throws ChangedElsewhere, writing nothing, when any no longer
    /// holds what was read.
    void replaceAll(const QString &path, const DogLogFile::Format &format,
                    const QList<std::pair<qint64, QByteArray>> &stored, const QList<Record> &records)
    {
        noteCreation(path, format.layout());
        FileOnDisk file(m_disk);
        DogLogFile::open(file, path, format);
        for (const auto &[position, bytes] : stored) {
            if (position < 1 || !file.holdsRecord(position - 1, bytes))
                throw ChangedElsewhere();
        }
        inOneOpening(file, records.size(), [&](qsizetype i) {
            file.seekRecord(stored[i].first - 1);
            file.writeNext(records[i]);
            m_written.append({ path, stored[i].first - 1, stored[i].second, records[i].bytes() });
        });
    }

    /// Takes back every write, the last file first; whether all of it was.
    bool takeBack()
    {
        bool all = true;
        for (auto path = m_touched.crbegin(); path != m_touched.crend(); ++path) {
            try {
                all = takeBack(*path) && all;
            } catch (const RecordFileError &) {
                all = false;
            }
        }
        return all;
    }

    /// The indexes of the records appended to path that could not be taken back.
    QList<qint64> appendedLeft(const QString &path) const { return m_leftAppended.value(path); }

private:
    // Makes count writes in the open file, then closes it. A write that
    // fails makes the file undo every write of its opening: none of them is
    // left to take back.
    template<typename Write> void inOneOpening(RecordFile &file, qsizetype count, Write write)
    {
        const qsizetype before = m_written.size();
        try {
            for (qsizetype i = 0; i < count; ++i)
                write(i);
        } catch (const RecordFileError &) {
            m_written.resize(before);
            close(file, before);
            throw;
        }
        close(file, before);
    }

    // A file that fails to close has undone every write of its opening (or
    // its journal will, at the next opening): none is left to take back.
    void close(RecordFile &file, qsizetype before)
    {
        try {
            file.closeFile();
        } catch (const RecordFileError &) {
            m_written.resize(before);
            throw;
        }
    }

    // Before a file is first opened: a log the registration creates is
    // removed again when taken back, even when its own undo emptied it.
    void noteCreation(const QString &path, const RecordLayout &layout)
    {
        if (!m_layouts.contains(path) && !QFileInfo::exists(path))
            m_created.insert(path);
        if (!m_layouts.contains(path))
            m_touched.append(path);
        m_layouts.insert(path, &layout);
    }

    // The records appended to one file are cut off, together and only while
    // the file ends with exactly them; those written into slots get their
    // earlier bytes back while they hold what was written.
    bool takeBack(const QString &path)
    {
        QList<Written> appended;
        QList<Written> slots;
        for (const Written &written : std::as_const(m_written)) {
            if (written.path == path)
                (written.earlier.isEmpty() ? appended : slots).append(written);
        }
        if (appended.isEmpty() && slots.isEmpty() && !m_created.contains(path))
            return true;
        for (const Written &written : std::as_const(appended))
            m_leftAppended[path].append(written.index);
        const RecordLayout &layout = *m_layouts.value(path);
        FileOnDisk file(m_disk);
        file.openOrCreate(path, layout.recordSize());
        bool all = true;
        if (!appended.isEmpty()) {
            const qint64 first = appended.constFirst().index;
            bool tailIsOurs = file.recordCount() == first + appended.size();
            for (qsizetype i = 0; tailIsOurs && i < appended.size(); ++i)
                tailIsOurs = appended[i].index == first + i && file.holdsRecord(first + i, appended[i].bytes);
            if (tailIsOurs) {
                file.cutTo(first);
                m_leftAppended.remove(path);
            } else {
                all = false;
            }
        }
        for (auto written = slots.crbegin(); written != slots.crend(); ++written) {
            if (!file.holdsRecord(written->index, written->bytes)) {
                all = false;
                continue;
            }
            Record earlier(layout);
            std::copy(written->earlier.cbegin(), written->earlier.cend(), earlier.data());
            file.writeNext(earlier);
        }
        const bool empty = file.recordCount() == 0;
        file.closeFile();
        if (empty && m_created.contains(path) && QFileInfo(path).size() == 0)
            all = m_disk.remove(path) && all;
        return all;
    }

    DiskWrites &m_disk;
    QList<Written> m_written;
    QStringList m_touched; // in the order first written
    QHash<QString, const RecordLayout *> m_layouts;
    QSet<QString> m_created;
    QHash<QString, QList<qint64>> m_leftAppended;
};

// What the puppies' cards take from their parents' cards.
struct Parents
{
    QString dam;
    QString sire;
    QString breed;
    QString group;
};

Parents parentsOf(const QString &archive, const Litters::Litter &litter)
{
    constexpr DogRecord::Field fields[] = { DogRecord::Nome, DogRecord::Razza, DogRecord::Gruppo };
    QList<qint64> positions { litter.dam };
    if (litter.sireCard)
        positions.append(*litter.sireCard);
    const QHash<qint64, QStringList> cards = DogCards::values(archive, positions, fields);
    const QStringList dam = cards.value(litter.dam, { {}, {}, {} });
    const QStringList sire = litter.sireCard && cards.contains(*litter.sireCard)
        ? cards.value(*litter.sireCard)
        : QStringList { litter.sireName.trimmed(), {}, {} };
    return { dam[0], sire[0], dam[1].isEmpty() ? sire[1] : dam[1], dam[2].isEmpty() ? sire[2] : dam[2] };
}

Record cardOf(const Litters::Puppy &puppy, const Parents &parents, QDate born)
{
    Record card(DogRecord::layout());
    card.setValue(DogRecord::Nome, puppy.name);
    card.setValue(DogRecord::Sesso, puppy.sex);
    card.setValue(DogRecord::DataNasc, DateText::format(born));
    card.setValue(DogRecord::Gruppo, parents.group);
    card.setValue(DogRecord::Razza, parents.breed);
    card.setValue(DogRecord::Mantello, puppy.colour);
    card.setValue(DogRecord::Segni, puppy.markings);
    card.setValue(DogRecord::Padre, parents.sire);
    card.setValue(DogRecord::Madre, parents.dam);
    return card;
}

} // namespace

QList<HealthBooklet::Entry> plannedEntries(qint64 dog, QDate born)
{
    using HealthDue::Kind;
    const QString planned = QStringLiteral("Programmata alla nascita della cucciolata: da eseguire entro la scadenza.");
    HealthBooklet::Entry worming;
    worming.dog = dog;
    worming.date = born;
    worming.kind = Kind::Sverminazione;
    worming.note = planned;
    worming.due = HealthDue::dueAfter(born, HealthDue::defaultInterval(Kind::Sverminazione, born, born));
    // The first vaccination comes at the second step of the puppy series.
    HealthBooklet::Entry vaccination = worming;
    vaccination.kind = Kind::Vaccinazione;
    vaccination.what = HealthDue::usualVaccines().mid(0, 3).join(QStringLiteral(", "));
    const HealthDue::Interval step = HealthDue::defaultInterval(Kind::Vaccinazione, born, born);
    vaccination.due = HealthDue::dueAfter(HealthDue::dueAfter(born, step), step);
    return { worming, vaccination };
}

Outcome registerPuppies(const ProgramFolder &folder, const Litters::Litter &litter, bool plan, DiskWrites &disk)
{
    const QString archive = folder.filePath(DogRecord::fileName);
    const QString puppiesPath = folder.filePath(PuppyRecord::fileName());
    QList<Litters::Puppy> puppies = Litters::puppiesOf(puppiesPath, litter.position);
    puppies.removeIf([](const Litters::Puppy &puppy) { return puppy.card != 0; });
    if (puppies.isEmpty())
        return {};
    const Parents parents = parentsOf(archive, litter);

    QList<Record> cards;
    for (const Litters::Puppy &puppy : std::as_const(puppies))
        cards.append(cardOf(puppy, parents, litter.born));
    Writes writes(disk);
    Outcome outcome { Outcome::Registered, int(cards.size()) };
    try {
        outcome.firstCard = writes.appendAll(archive, DogRecord::layout(), cards);
        QList<std::pair<qint64, QByteArray>> stored;
        QList<Record> registered;
        for (qsizetype i = 0; i < puppies.size(); ++i) {
            const qint64 card = outcome.firstCard + i;
            if (puppies[i].birthGrams) {
                const WeightLog::Weighing weighing { litter.born, *puppies[i].birthGrams,
                                                     QStringLiteral("Peso alla nascita") };
                writes.add(folder.filePath(WeightLog::format.fileNameForDog(int(card))), WeightLog::format,
                           WeightLog::recordOf(weighing), WeightLog::isEmptySlot);
            }
            if (plan) {
                for (const HealthBooklet::Entry &entry : plannedEntries(card, litter.born)) {
                    writes.add(folder.filePath(HealthRecord::fileName()), HealthBooklet::format,
                               HealthBooklet::recordOf(entry), HealthBooklet::isEmptySlot);
                }
            }
            Litters::Puppy now = puppies[i];
            now.card = card;
            stored.append({ puppies[i].position, puppies[i].stored });
            registered.append(Litters::recordOf(now));
        }
        writes.replaceAll(puppiesPath, Litters::puppyFormat, stored, registered);
        return outcome;
    } catch (const RecordFileError &) {
        outcome.kind = Outcome::NotRegistered;
    } catch (const ChangedElsewhere &) {
        outcome.kind = Outcome::ChangedElsewhere;
    }
    outcome.cards = 0;
    if (!writes.takeBack()) {
        outcome.kind = Outcome::LeftBehind;
        const QList<qint64> left = writes.appendedLeft(archive);
        outcome.cards = int(left.size());
        outcome.firstCard = left.isEmpty() ? 0 : left.constFirst() + 1;
    }
    return outcome;
}

Outcome registerPuppies(const ProgramFolder &folder, const Litters::Litter &litter, bool plan)
{
    DiskWrites disk;
    return registerPuppies(folder, litter, plan, disk);
}

QString Outcome::message() const
{
    const QString access = QStringLiteral("\n\r\n\rAccertarsi di possedere i privilegi di scrittura nella cartella "
                                          "di installazione del programma.");
    switch (kind) {
    case Registered:
        return cards == 1 ? QString::fromUtf8("È stata creata la scheda di 1 cucciolo.")
                          : QString::fromUtf8("Sono state create le schede di %1 cuccioli.").arg(cards);
    case NoPuppies:
        return QString::fromUtf8("Attenzione: non c'è nessun cucciolo da registrare. Aggiungere i cuccioli nella "
                                 "tabella (quelli già registrati hanno la loro scheda).");
    case NotRegistered:
        return QString::fromUtf8("Attenzione: il sistema non ha permesso di registrare i cuccioli. Nessuna scheda è "
                                 "stata creata e gli archivi sono rimasti com'erano.")
            + access;
    case ChangedElsewhere:
        return QString::fromUtf8("Attenzione: i cuccioli sono stati modificati da un'altra copia del programma "
                                 "durante la registrazione. Nessuna scheda è stata creata: controllare la "
                                 "cucciolata e registrarla di nuovo.");
    case LeftBehind:
        break;
    }
    const QString left = cards > 0
        ? QString::fromUtf8(" Le schede dei cuccioli (dalla posizione %1 alla %2) sono rimaste nell'archivio dei cani: "
                            "controllarle prima di registrare di nuovo la cucciolata.")
              .arg(firstCard)
              .arg(firstCard + cards - 1)
        : QString::fromUtf8(" Nei pesi o nei libretti sanitari dei cuccioli potrebbero essere rimaste delle voci "
                            "della registrazione: controllarle.");
    return QString::fromUtf8("Attenzione: la registrazione dei cuccioli non è riuscita e non è stato possibile "
                             "togliere tutto ciò che era già stato scritto.")
        + left + access;
}

} // namespace LitterRegistration
