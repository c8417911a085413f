#pragma once

#include <QString>

#include <stdexcept>

// A spreadsheet that cannot be imported: not a spreadsheet, damaged, or far
// larger than any list of dogs or owners. message() is the Italian text the
// window shows; nothing has been written when it is thrown.
class ImportError : public std::runtime_error
{
public:
    explicit ImportError(const QString &message)
        : std::runtime_error(message.toStdString())
        , m_message(message)
    {
    }
    QString message() const { return m_message; }

    static ImportError notASpreadsheet();
    static ImportError damaged();
    static ImportError tooLarge();
    static ImportError oldExcelFormat();
    static ImportError cannotRead(const QString &path);

private:
    QString m_message;
};
