#pragma once

#include <QByteArray>
#include <QDate>
#include <QDateTime>
#include <QList>
#include <QObject>
#include <QString>
#include <QTime>

#include <optional>

// The events of a calendar written as an iCalendar file (RFC 5545): the root
// object of the module that links libical (see core/Modules.h).
class CalendarWriter
{
public:
    /// One event. With a time it is an appointment at that Italian
    /// wall-clock time, its alarm noticeDays before; without, a due date
    /// taking the whole day and blocking no hour of it, its alarm at nine in
    /// the morning of the first day of the notice.
    struct Event
    {
        QString uid;
        QString summary;
        QString description;
        QDate date;
        std::optional<QTime> time;
        std::optional<int> noticeDays; // no notice, no alarm
    };

    virtual ~CalendarWriter() = default;
    /// The calendar of the events, in Italian time written out in full, each
    /// event stamped (DTSTAMP) with the moment of the export.
    virtual QByteArray text(const QList<Event> &events, const QDateTime &stamp) = 0;
};

Q_DECLARE_INTERFACE(CalendarWriter, "it.zampora.CalendarWriter/1")
