#pragma once

#include "calendar/CalendarWriter.h"

// The module "zampora_calendario": iCalendar files written by libical.
class LibicalWriter final : public QObject, public CalendarWriter
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "it.zampora.CalendarWriter/1")
    Q_INTERFACES(CalendarWriter)

public:
    QByteArray text(const QList<Event> &events, const QDateTime &stamp) override;
};
