#pragma once

#include <QString>

#include <optional>

// The lines a LineList shows, each given when the view asks for it: a list
// keeps its lines in whatever form costs least (the search lists keep them in
// the archives' code page, in one block) and only the lines on screen are
// made into texts.
class ListedLines
{
public:
    virtual ~ListedLines() = default;

    virtual qsizetype count() const = 0;
    /// The text of line row (0 <= row < count()).
    virtual QString line(qsizetype row) const = 0;
    /// The 1-based position of the record line row describes; nothing when
    /// the lines describe no record.
    virtual std::optional<qint64> position(qsizetype row) const = 0;
};
