// Every card's coefficient of inbreeding over all the generations the
// archive knows, over archives of 1,000 to 100,000 dog cards, set against a
// plain sequential read of the same archive in the same iteration: one scan
// links the names, then one pass computes every coefficient. And the mating
// plan: every male of the archive ranked for one female, once the archive
// has been read.

#include "RawReadYardstick.h"
#include "SampleArchives.h"
#include "kennel/KennelGenetics.h"
#include "kennel/WholeInbreeding.h"
#include "kennel/WholePedigree.h"
#include "storage/DogRecord.h"
#include "storage/Record.h"

#include <benchmark/benchmark.h>

#include <algorithm>

namespace {

constexpr qint64 generations = 15;
constexpr qint64 lineSize = 40; // the dogs of one kennel's line in a generation
constexpr qint64 litterSize = 4;

QString nameOf(qint64 number)
{
    return QStringLiteral("Cane %1").arg(number);
}

// A fixed scramble of a number, so that the archive is the same every run.
quint64 mixed(quint64 x)
{
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdULL;
    x ^= x >> 33;
    x *= 0xc4ceb9fe1a85ec53ULL;
    return x ^ (x >> 33);
}

// Closed kennels' lines over fifteen generations, the cards a generation
// after another: each litter of four full siblings is bred within its line
// from the generation before, now and then from two generations before or
// from another line, and the line's popular sire fathers a good part of it;
// the breeders type some parents' names in capitals.
QString archivePath(qint64 records)
{
    const qint64 perGeneration = (records + generations - 1) / generations;
    const qint64 lines = std::max<qint64>(1, perGeneration / lineSize);
    Record dog = SampleArchives::halfFull(DogRecord::layout());
    return SampleArchives::written(QStringLiteral("cani_linee_%1.pro").arg(records), records, [&](qint64 n) {
        const qint64 generation = n / perGeneration;
        const qint64 place = n % perGeneration;
        const quint64 dice = mixed(quint64(generation * perGeneration + place / litterSize));
        dog.setValue(DogRecord::Nome, nameOf(n));
        // Sires stand at even places of their line, dams at odd ones.
        dog.setValue(DogRecord::Sesso, place % 2 == 0 ? QStringLiteral("M") : QStringLiteral("F"));
        QString sire;
        QString dam;
        if (generation > 0) {
            const qint64 back = generation >= 2 && dice % 5 == 0 ? 2 : 1;
            const qint64 line
                = dice % 10 == 1 ? qint64(dice >> 8) % lines : std::min(place / lineSize, lines - 1);
            const qint64 first = (generation - back) * perGeneration + line * lineSize;
            const qint64 size = std::min(lineSize, perGeneration - line * lineSize);
            const qint64 sirePlace = dice % 10 < 4 ? 0 : qint64(dice >> 16) % size & ~qint64(1);
            const qint64 damPlace = (qint64(dice >> 32) % size) | 1;
            sire = nameOf(first + sirePlace);
            dam = nameOf(first + std::min(damPlace, size - 1));
            if (dice % 3 == 0)
                sire = sire.toUpper();
        }
        dog.setValue(DogRecord::Padre, sire);
        dog.setValue(DogRecord::Madre, dam);
        return dog;
    });
}

void wholeInbreeding(benchmark::State &state)
{
    const QString path = archivePath(state.range(0));
    double mean = 0;
    double highest = 0;
    int deepest = 0;
    RawReadYardstick::measure(state, path, [&] {
        const Pedigree::WholeInbreeding result
            = Pedigree::wholeInbreedingOf(Pedigree::WholePedigree::fromArchive(path));
        mean = 0;
        for (const double coefficient : result.coefficients)
            mean += coefficient;
        mean /= double(result.coefficients.size());
        highest = *std::max_element(result.coefficients.begin(), result.coefficients.end());
        deepest = *std::max_element(result.generations.begin(), result.generations.end());
    });
    state.counters["mean_F_pct"] = 100 * mean;
    state.counters["max_F_pct"] = 100 * highest;
    state.counters["generations"] = deepest;
}

// The computation alone, on a pedigree already read: what the coefficients
// add to the reading.
void wholeInbreedingComputed(benchmark::State &state)
{
    const QString path = archivePath(state.range(0));
    const Pedigree::WholePedigree pedigree = Pedigree::WholePedigree::fromArchive(path);
    RawReadYardstick::measure(state, path,
        [&] { benchmark::DoNotOptimize(Pedigree::wholeInbreedingOf(pedigree).coefficients.data()); });
}

// Every male ranked for a female of the last generation: her column of
// kinships, then each male's litter over every generation and over five.
void matingPlanRanking(benchmark::State &state)
{
    const QString path = archivePath(state.range(0));
    const Pedigree::KennelGenetics genetics = Pedigree::KennelGenetics::fromArchive(path);
    const Pedigree::Breeder female = *std::max_element(genetics.breeders().females.begin(),
        genetics.breeders().females.end(),
        [](const Pedigree::Breeder &a, const Pedigree::Breeder &b) { return a.position < b.position; });
    qsizetype males = 0;
    double lowest = 0;
    RawReadYardstick::measure(state, path, [&] {
        const QList<Pedigree::RankedSire> ranked = genetics.rankSires(female, { false, 0, QDate(2026, 12, 13) });
        males = ranked.size();
        lowest = ranked.first().litter.coefficient;
    });
    state.counters["males"] = double(males);
    state.counters["lowest_F_pct"] = 100 * lowest;
}

} // namespace

BENCHMARK(matingPlanRanking)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(wholeInbreeding)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);
BENCHMARK(wholeInbreedingComputed)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
