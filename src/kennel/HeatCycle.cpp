#include "kennel/HeatCycle.h"

#include <algorithm>
#include <cmath>

QDate HeatCycle::expectedNextHeat(QList<QDate> starts)
{
    starts.removeIf([](QDate start) { return !start.isValid(); });
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    if (starts.isEmpty())
        return {};
    return expectedNextHeat(starts.first(), starts.last(), starts.size());
}

QDate HeatCycle::expectedNextHeat(QDate earliest, QDate latest, qint64 distinctStarts)
{
    if (distinctStarts < 1 || !latest.isValid())
        return {};
    if (distinctStarts == 1)
        return latest.addMonths(usualIntervalMonths);
    // The intervals between consecutive heats sum to the span from the first
    // to the last, so their average needs no list of its own.
    const double average = double(earliest.daysTo(latest)) / double(distinctStarts - 1);
    return latest.addDays(std::llround(average));
}

HeatCycle::Whelping HeatCycle::whelpingAfter(QDate firstMating)
{
    if (!firstMating.isValid())
        return {};
    return { firstMating.addDays(gestationDays), firstMating.addDays(earliestWhelpingDays),
        firstMating.addDays(latestWhelpingDays) };
}
