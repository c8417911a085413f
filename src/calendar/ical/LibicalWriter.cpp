#include "calendar/ical/LibicalWriter.h"

#include <libical/ical.h>

#include <memory>

namespace {

// The program's dates and times are Italian wall-clock times.
constexpr const char *zoneId = "Europe/Rome";

// A due date's alarm rings at nine in the morning of the first day of its
// notice, the day the program's start-up check first announces it, rather
// than at midnight.
constexpr int alarmHour = 9;

struct ComponentDeleter
{
    void operator()(icalcomponent *component) const { icalcomponent_free(component); }
};
using Component = std::unique_ptr<icalcomponent, ComponentDeleter>;

icalproperty *localTime(icalproperty *(*make)(struct icaltimetype), QDate date, QTime time)
{
    icaltimetype local = icaltime_null_time();
    local.year = date.year();
    local.month = date.month();
    local.day = date.day();
    local.hour = time.hour();
    local.minute = time.minute();
    local.second = 0;
    local.is_date = 0;
    icalproperty *property = make(local);
    icalproperty_add_parameter(property, icalparameter_new_tzid(zoneId));
    return property;
}

icaltimetype wholeDay(QDate date)
{
    icaltimetype day = icaltime_null_date();
    day.year = date.year();
    day.month = date.month();
    day.day = date.day();
    return day;
}

// One rule of Italian time: from DTSTART on, every year on the last Sunday
// of the month the clocks move from one offset to the other.
icalcomponent *observance(icalcomponent *kind, const char *name, int fromSeconds, int toSeconds,
    const char *start, const char *rule)
{
    icalcomponent_add_property(kind, icalproperty_new_tzname(name));
    icalcomponent_add_property(kind, icalproperty_new_tzoffsetfrom(fromSeconds));
    icalcomponent_add_property(kind, icalproperty_new_tzoffsetto(toSeconds));
    icalcomponent_add_property(kind, icalproperty_new_dtstart(icaltime_from_string(start)));
    icalcomponent_add_property(kind, icalproperty_new_rrule(icalrecurrencetype_from_string(rule)));
    return kind;
}

// The time zone written out in full, so that a reader needs no zone database
// of its own. The European summer-time rules have held in Italy since 1996,
// earlier than any schedule the program keeps.
icalcomponent *romeZone()
{
    icalcomponent *zone = icalcomponent_new_vtimezone();
    icalcomponent_add_property(zone, icalproperty_new_tzid(zoneId));
    icalcomponent_add_component(zone,
        observance(icalcomponent_new_xdaylight(), "CEST", 3600, 7200, "19700329T020000",
            "FREQ=YEARLY;BYMONTH=3;BYDAY=-1SU"));
    icalcomponent_add_component(zone,
        observance(icalcomponent_new_xstandard(), "CET", 7200, 3600, "19701025T030000",
            "FREQ=YEARLY;BYMONTH=10;BYDAY=-1SU"));
    return zone;
}

// When an event's alarm rings, before its start.
icaltriggertype trigger(const CalendarWriter::Event &event, int noticeDays)
{
    icaltriggertype trigger {};
    trigger.time = icaltime_null_time();
    if (event.time) {
        trigger.duration = icaldurationtype_null_duration();
        trigger.duration.is_neg = 1;
        trigger.duration.days = unsigned(noticeDays);
    } else {
        trigger.duration = icaldurationtype_from_int(alarmHour * 3600 - noticeDays * 86400);
    }
    return trigger;
}

icalcomponent *component(const CalendarWriter::Event &event, const icaltimetype &stamp)
{
    icalcomponent *component = icalcomponent_new_vevent();
    icalcomponent_add_property(component, icalproperty_new_uid(event.uid.toUtf8().constData()));
    icalcomponent_add_property(component, icalproperty_new_dtstamp(stamp));
    if (event.time)
        icalcomponent_add_property(component, localTime(icalproperty_new_dtstart, event.date, *event.time));
    else
        icalcomponent_add_property(component, icalproperty_new_dtstart(wholeDay(event.date)));
    const QByteArray summary = event.summary.toUtf8();
    icalcomponent_add_property(component, icalproperty_new_summary(summary.constData()));
    icalcomponent_add_property(
        component, icalproperty_new_description(event.description.toUtf8().constData()));
    if (!event.time)
        icalcomponent_add_property(component, icalproperty_new_transp(ICAL_TRANSP_TRANSPARENT));
    if (event.noticeDays) {
        icalcomponent *alarm = icalcomponent_new_valarm();
        icalcomponent_add_property(alarm, icalproperty_new_action(ICAL_ACTION_DISPLAY));
        icalcomponent_add_property(alarm, icalproperty_new_trigger(trigger(event, *event.noticeDays)));
        icalcomponent_add_property(alarm, icalproperty_new_description(summary.constData()));
        icalcomponent_add_component(component, alarm);
    }
    return component;
}

} // namespace

QByteArray LibicalWriter::text(const QList<Event> &events, const QDateTime &stamp)
{
    Component calendar(icalcomponent_new_vcalendar());
    icalcomponent_add_property(
        calendar.get(), icalproperty_new_prodid("-//Zampora//Scadenze e Appuntamenti//IT"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_version("2.0"));
    icalcomponent_add_property(calendar.get(), icalproperty_new_calscale("GREGORIAN"));
    icalcomponent_add_component(calendar.get(), romeZone());

    const icaltimetype utcStamp
        = icaltime_from_timet_with_zone(stamp.toSecsSinceEpoch(), 0, icaltimezone_get_utc_timezone());
    for (const Event &event : events)
        icalcomponent_add_component(calendar.get(), component(event, utcStamp));

    char *text = icalcomponent_as_ical_string_r(calendar.get());
    const QByteArray bytes(text);
    icalmemory_free_buffer(text);
    return bytes;
}
