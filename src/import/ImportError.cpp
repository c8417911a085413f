/*
 * Builds the ImportError for each import failure, holding the Italian message the window shows.
 * Every message except cannotRead's adds, after a blank line, what the user can do about it.
 */
#include "import/ImportError.h"

#include <QDir>

using namespace Qt::Literals::StringLiterals;

ImportError ImportError::notASpreadsheet()
{
    return ImportError(u"Il file scelto non \u00E8 un foglio di calcolo che il programma sappia leggere."
                       "\n\r\n\rSi possono importare i file CSV, .xlsx e .ods e i fogli esportati dal programma."_s);
}

ImportError ImportError::damaged()
{
    return ImportError(u"Il foglio di calcolo \u00E8 danneggiato e non pu\u00F2 essere letto."
                       "\n\r\n\rAprirlo con il programma che lo ha creato, salvarlo di nuovo e riprovare."_s);
}

ImportError ImportError::tooLarge()
{
    return ImportError(u"Il foglio di calcolo \u00E8 troppo grande per essere importato."
                       "\n\r\n\rDividerlo in fogli pi\u00F9 piccoli e importarli uno alla volta."_s);
}

ImportError ImportError::oldExcelFormat()
{
    return ImportError(u"Il file \u00E8 nel vecchio formato di Excel 97-2003, che il programma non legge."
                       "\n\r\n\rSalvarlo come .xlsx o come CSV e importare quel file."_s);
}

ImportError ImportError::cannotRead(const QString &path)
{
    // The path is shown with the platform's separators, e.g. backslashes on Windows.
    return ImportError(u"Impossibile leggere il file \"%1\"."_s.arg(QDir::toNativeSeparators(path)));
}
