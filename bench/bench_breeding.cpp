// The start-up check over every female's heats and matings (toAnnounce) for
// 1,000, 10,000 and 100,000 females, five heats and two matings each, set
// against a plain sequential read of the same two archives in the same
// iteration.

#include "RawReadYardstick.h"
#include "SampleArchives.h"
#include "core/DateText.h"
#include "kennel/HeatLog.h"
#include "storage/HeatRecord.h"
#include "storage/MatingRecord.h"

#include <benchmark/benchmark.h>

namespace {

constexpr int heatsPerFemale = 5;
constexpr int matingsPerFemale = 2;

/// The day the archives are judged on.
const QDate today(2024, 6, 15);

// Heat i of the archive of females females: each female's heats about six
// months apart, the latest staggered so that about one female in ten is
// within her notice on today; interleaved, as a keeper adding them day by
// day leaves them, with a few notes.
Record heatAt(qint64 i, qint64 females)
{
    const qint64 female = 1 + i % females;
    const int step = int(i / females);
    const QDate latest = today.addDays(-180 + (female * 7919) % 120 - 60);
    Record record(HeatRecord::layout());
    record.setValue(HeatRecord::Cane, QString::number(female));
    const QDate start = latest.addDays(-182 * (heatsPerFemale - 1 - step));
    record.setValue(HeatRecord::Inizio, DateText::format(start));
    record.setValue(HeatRecord::Fine, DateText::format(start.addDays(20)));
    record.setValue(HeatRecord::Note, QStringLiteral("Progesterone al nono giorno 5,2 ng/ml; tranquilla"));
    record.setValue(HeatRecord::Preavviso, QStringLiteral("7"));
    return record;
}

// Mating i: two for each female, on her last two heats; one in twenty not taken.
Record matingAt(qint64 i, qint64 females)
{
    const qint64 female = 1 + i % females;
    const int step = int(i / females);
    const QDate latest = today.addDays(-180 + (female * 7919) % 120 - 60);
    const QDate first = latest.addDays(-182 * step + 10);
    Record record(MatingRecord::layout());
    record.setValue(MatingRecord::Cane, QString::number(female));
    record.setValue(MatingRecord::Calore, QString::number(female + (heatsPerFemale - 1 - step) * females));
    record.setValue(MatingRecord::Data1, DateText::format(first));
    record.setValue(MatingRecord::Data2, DateText::format(first.addDays(2)));
    record.setValue(MatingRecord::NomeStallone, QStringLiteral("Argo del Lago Azzurro"));
    record.setValue(MatingRecord::Esito, female % 20 == 0 ? QStringLiteral("N") : QString());
    return record;
}

void toAnnounce(benchmark::State &state)
{
    const qint64 females = state.range(0);
    const QString heats = SampleArchives::written(QStringLiteral("Calori_%1.pro").arg(females),
        females * heatsPerFemale, [females](qint64 i) { return heatAt(i, females); });
    const QString matings = SampleArchives::written(QStringLiteral("Accoppiamenti_%1.pro").arg(females),
        females * matingsPerFemale, [females](qint64 i) { return matingAt(i, females); });
    qsizetype announced = 0;
    RawReadYardstick::measure(state, QStringList { heats, matings }, [&] {
        announced = HeatLog::toAnnounce(heats, matings, today).size();
        benchmark::DoNotOptimize(announced);
    });
    state.counters["announced"] = double(announced);
    state.SetBytesProcessed(state.iterations() * females
        * (heatsPerFemale * HeatRecord::recordSize + matingsPerFemale * MatingRecord::recordSize));
}

} // namespace

BENCHMARK(toAnnounce)->Arg(1000)->Arg(10000)->Arg(100000)->UseManualTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
