/*
 * Tests SpreadsheetReader on the inputs it accepts and those it refuses. CSV text is read with
 * various separators, encodings and quoting. XLSX and ODS workbooks are built in memory by the
 * WorkbookFiles helpers and read for values, dates, repeats, chosen sheets and XML written in the
 * ways different writers write it. An HTML table like the program's own export is read as one
 * sheet. Bad input must raise ImportError with one specific message, and a last test mutates valid
 * files at random, requiring each read to either return rows or throw ImportError.
 */
#include "import/ImportError.h"
#include "import/SpreadsheetReader.h"

#include "WorkbookFiles.h"

#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

using Rows = QList<QStringList>;

class TestSpreadsheetReaders : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void csvDialectsAndEncodings_data();
    void csvDialectsAndEncodings();
    void xlsx_readsStringsNumbersAndDates();
    void xlsx_chosenSheet();
    void xlsx_largeSheet_sameRowsWhetherNumberedOrNot();
    void xlsx_xmlAsWriters_writeIt_data();
    void xlsx_xmlAsWriters_writeIt();
    void xlsx_sheetInAnotherEncoding_data();
    void xlsx_sheetInAnotherEncoding();
    void xlsx_malformedXml_isDamage_data();
    void xlsx_malformedXml_isDamage();
    void ods_readsValuesAndRepeats();
    void ods_chosenSheet();
    void programsOwnExport_readAsATable();
    void refusedFiles_data();
    void refusedFiles();
    void zipBomb_isRefusedBeforeFillingTheMemory();
    void mutatedFiles_failOnlyWithTheMessage();

private:
    // Build the in-memory workbooks that several tests share.
    static QByteArray sampleXlsx();
    static QByteArray sampleOds();
};

void TestSpreadsheetReaders::csvDialectsAndEncodings_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Rows>("rows");

    const Rows plain { { u"Nome"_s, u"Razza"_s }, { u"Fido"_s, u"Bassotto"_s } };
    // The separator is found from the text: semicolon here, comma and tab in the next rows. CR LF
    // and LF both end a line, and the leading mark is dropped.
    QTest::newRow("semicolon, UTF-8 with its mark") << QByteArray("\xEF\xBB\xBFNome;Razza\r\nFido;Bassotto\r\n") << plain;
    QTest::newRow("comma, no mark") << QByteArray("Nome,Razza\nFido,Bassotto\n") << plain;
    // The last line is read even without a line end.
    QTest::newRow("tab, last line without its end") << QByteArray("Nome\tRazza\nFido\tBassotto") << plain;
    QTest::newRow("UTF-8 accents") << QByteArray("Citt\xC3\xA0;Nome\nForl\xC3\xAC;Re\xC3\xA9\n")
                                   << Rows { { u"Citt\u00E0"_s, u"Nome"_s }, { u"Forl\u00EC"_s, u"Re\u00E9"_s } };
    // These accents are not valid UTF-8, and the expected text shows them read as Windows-1252,
    // the euro sign included.
    QTest::newRow("Windows-1252 accents and euro") << QByteArray("Citt\xE0;Costo\nForl\xEC;\x80 12\n")
                                                   << Rows { { u"Citt\u00E0"_s, u"Costo"_s },
                                                          { u"Forl\u00EC"_s, u"\u20AC 12"_s } };
    // The length is passed because the UTF-16 bytes contain zero bytes that would end a C string
    // early. These 12 bytes give one row of two cells.
    QTest::newRow("UTF-16 with its mark") << QByteArray("\xFF\xFEN\0o\0;\0x\0\n\0", 12)
                                          << Rows { { u"No"_s, u"x"_s } };
    // Inside quotes, the separator and a line break are text, and a doubled quote stands for one
    // quote.
    QTest::newRow("quoted separators, line breaks and doubled quotes")
        << QByteArray("Nome;Note\n\"Rex; il grande\";\"prima riga\nseconda \"\"citata\"\"\"\n")
        << Rows { { u"Nome"_s, u"Note"_s }, { u"Rex; il grande"_s, u"prima riga\nseconda \"citata\""_s } };
    // A quote after text is kept as it is. After a closing quote the rest is text, so "a"b"c reads
    // as ab"c.
    QTest::newRow("quotes within a field, after text or after a quoted part, kept as text")
        << QByteArray("Fi\"do;\"a\"b\"c;x\"\r\n") << Rows { { u"Fi\"do"_s, u"ab\"c"_s, u"x\""_s } };
    // Decimal commas do not make the comma the separator, and amounts stay text exactly as
    // written.
    QTest::newRow("semicolon with commas in amounts")
        << QByteArray("Nome;Peso;Altezza\nFido;12,5;40\nRex;8,25;35,5\n")
        << Rows { { u"Nome"_s, u"Peso"_s, u"Altezza"_s }, { u"Fido"_s, u"12,5"_s, u"40"_s },
               { u"Rex"_s, u"8,25"_s, u"35,5"_s } };
    // With a comma separator, the comma in an amount is protected by quotes.
    QTest::newRow("comma with quoted amounts") << QByteArray("Nome,Peso\nFido,\"12,5\"\n")
                                               << Rows { { u"Nome"_s, u"Peso"_s }, { u"Fido"_s, u"12,5"_s } };
    // An empty cell before text is kept and leading zeros stay. Trailing empty cells and trailing
    // empty lines are dropped.
    QTest::newRow("leading zeros and empty cells kept, trailing ones dropped")
        << QByteArray("Nome;Cap;;\n;00184;;\n\n\n") << Rows { { u"Nome"_s, u"Cap"_s }, { QString(), u"00184"_s } };
    // No bytes give no rows rather than an error.
    QTest::newRow("empty file") << QByteArray() << Rows {};
}

void TestSpreadsheetReaders::csvDialectsAndEncodings()
{
    QFETCH(QByteArray, bytes);
    QFETCH(Rows, rows);
    QCOMPARE(SpreadsheetReader::read(bytes).rows, rows);
}

QByteArray TestSpreadsheetReaders::sampleXlsx()
{
    // Styles: 0 general, 1 the built-in short date, 2 a custom date, 3 a
    // custom number with a bracketed colour and quoted "d" (no date).
    const QByteArray shared = "<si><t>Nome</t></si><si><t>Nascita</t></si><si><t>Microchip</t></si>"
                              "<si><r><t>Fi</t></r><r><t>do</t></r><rPh><t>x</t></rPh></si>"
                              "<si><t>00123</t></si><si><t xml:space=\"preserve\"> Peso </t></si>";
    // Row 2 has a serial under style 1, a 15-digit number, 12.5 and shared string 4. Row 3 is
    // absent. Row 4 has an inline string, a serial with a time fraction under style 2, a formula's
    // cached text, the style 3 number, a gap at E and a boolean. Row 5 has one styled cell without
    // a value.
    const QByteArray rows
        = "<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" t=\"s\"><v>1</v></c>"
          "<c r=\"C1\" t=\"s\"><v>2</v></c><c r=\"D1\" t=\"s\"><v>5</v></c></row>"
          "<row r=\"2\"><c r=\"A2\" t=\"s\"><v>3</v></c><c r=\"B2\" s=\"1\"><v>43831</v></c>"
          "<c r=\"C2\"><v>380260000123456</v></c><c r=\"D2\"><v>12.5</v></c><c r=\"E2\" t=\"s\"><v>4</v></c></row>"
          "<row r=\"4\"><c r=\"A4\" t=\"inlineStr\"><is><t>Rex</t></is></c><c r=\"B4\" s=\"2\"><v>45351.75</v></c>"
          "<c r=\"C4\" t=\"str\"><f>A1</f><v>calcolato</v></c><c r=\"D4\" s=\"3\"><v>7</v></c>"
          "<c r=\"F4\" t=\"b\"><v>1</v></c></row>"
          "<row r=\"5\"><c r=\"A5\" s=\"1\"/></row>";
    // The list gives each style's number format id in style order. 164 and 165 are defined in the
    // last argument, and 14 is built in.
    return WorkbookFiles::xlsx({ { u"Cani"_s, rows }, { u"Altro"_s, "<row r=\"1\"><c r=\"B1\"><v>1</v></c></row>" } },
        shared, { 0, 14, 164, 165 },
        "<numFmt numFmtId=\"164\" formatCode=\"dd/mm/yyyy\"/>"
        "<numFmt numFmtId=\"165\" formatCode=\"[Red]0.00&quot;d&quot;\"/>");
}

void TestSpreadsheetReaders::xlsx_readsStringsNumbersAndDates()
{
    const SpreadsheetContent content = SpreadsheetReader::read(sampleXlsx());
    QCOMPARE(content.sheetNames, (QStringList { u"Cani"_s, u"Altro"_s }));
    // Shared string 3 joins its runs and leaves out the phonetic one. The time fraction is
    // dropped, 12.5 gets a decimal comma, boolean 1 reads VERO and the absent E4 reads empty. The
    // valueless styled cell of row 5 adds no trailing row.
    const Rows expected { { u"Nome"_s, u"Nascita"_s, u"Microchip"_s, u" Peso "_s },
        { u"Fido"_s, u"01/01/2020"_s, u"380260000123456"_s, u"12,5"_s, u"00123"_s }, {},
        { u"Rex"_s, u"29/02/2024"_s, u"calcolato"_s, u"7"_s, QString(), u"VERO"_s } };
    QCOMPARE(content.rows, expected);
}

void TestSpreadsheetReaders::xlsx_chosenSheet()
{
    // Index 1 picks the second sheet, whose only cell is in column B.
    const SpreadsheetContent content = SpreadsheetReader::read(sampleXlsx(), 1);
    QCOMPARE(content.rows, (Rows { { QString(), u"1"_s } }));

    // The 1904 epoch of some workbooks moves every date.
    const QByteArray epoch1904 = WorkbookFiles::xlsx({ { u"Foglio1"_s, "<row><c s=\"1\"><v>0</v></c></row>" } }, {},
        { 0, 14 }, {}, true);
    // The helper's last argument sets the 1904 epoch, under which serial 0 reads as the date
    // shown.
    QCOMPARE(SpreadsheetReader::read(epoch1904).rows, (Rows { { u"01/01/1904"_s } }));

    // Some writers prefix every element of the sheet.
    const QByteArray prefixed = WorkbookFiles::xlsx({ { u"Foglio1"_s,
        "<x:row xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><x:c r=\"B1\" t=\"inlineStr\">"
        "<x:is><x:t>Fido</x:t></x:is></x:c><x:c><x:v>5</x:v></x:c></x:row>" } });
    // The cell without a reference after B1 lands in column C.
    QCOMPARE(SpreadsheetReader::read(prefixed).rows, (Rows { { QString(), u"Fido"_s, u"5"_s } }));
}

void TestSpreadsheetReaders::xlsx_largeSheet_sameRowsWhetherNumberedOrNot()
{
    // Large enough to be read in two halves when its rows say their numbers,
    // with a gap of empty rows and a row of one cell.
    constexpr int rows = 100'000;
    QByteArray numbered;
    QByteArray unnumbered;
    Rows expected;
    for (int i = 1; i <= rows; ++i) {
        // One row in each thousand (7, 1007, …) is empty. It is left out of the numbered sheet, so
        // the numbers jump, and written as an empty row in the other.
        if (i % 1000 == 7) {
            expected.append(QStringList {});
            unnumbered += "<row/>";
            continue;
        }
        const QByteArray n = QByteArray::number(i);
        // Rows whose number divides by 3 get only their first cell.
        const QByteArray cells = "<c r=\"A" + n + "\" t=\"inlineStr\"><is><t>Cane " + n + "</t></is></c>"
            + (i % 3 ? "<c r=\"B" + n + "\"><v>" + n + "</v></c>" : QByteArray());
        numbered += "<row r=\"" + n + "\" spans=\"1:2\">" + cells + "</row>";
        unnumbered += "<row>" + cells + "</row>";
        expected.append(i % 3 ? QStringList { u"Cane %1"_s.arg(i), QString::number(i) } : QStringList { u"Cane %1"_s.arg(i) });
    }
    // 8 << 20 is 8,388,608 bytes, and the numbered sheet must be larger than that.
    QVERIFY(numbered.size() > (8 << 20));
    // Both spellings must give the same rows, including the empty ones at the gaps.
    QCOMPARE(SpreadsheetReader::read(WorkbookFiles::xlsx({ { u"A"_s, numbered } })).rows, expected);
    QCOMPARE(SpreadsheetReader::read(WorkbookFiles::xlsx({ { u"A"_s, unnumbered } })).rows, expected);
}

void TestSpreadsheetReaders::xlsx_xmlAsWriters_writeIt_data()
{
    // The sheet's rows and the shared strings as different writers spell
    // the same XML: what QXmlStreamReader read from each, the import reads.
    QTest::addColumn<QByteArray>("sheet");
    QTest::addColumn<QByteArray>("shared");
    QTest::addColumn<Rows>("rows");

    const QByteArray shared = "<si><t>Fido</t></si>";
    // The type and reference are read whatever the attribute order, quote style or white space
    // inside the tags. B1 puts Fido in column B, and C1 holds 2.
    QTest::newRow("attributes in any order, either quote, spaces and line breaks in tags")
        << QByteArray("<row\n r='1' ><c t=\"s\"\tr='B1' ><v>0</v ></c><c r = \"C1\"><v>2</v></c></row >") << shared
        << Rows { { QString(), u"Fido"_s, u"2"_s } };
    // An attribute whose local name starts with a digit is accepted, unlike such an element name
    // in the malformed rows.
    QTest::newRow("an attribute's local name may start with a digit")
        << QByteArray("<row a:1b=\"x\"><c r=\"A1\"><v>1</v></c></row>") << QByteArray() << Rows { { u"1"_s } };
    // x:r is not taken as the cell reference, so the cell falls in column A. The row's r puts it
    // second, after an empty first row.
    QTest::newRow("prefixed elements, a prefixed attribute not taken for the reference")
        << QByteArray("<x:row r=\"2\"><x:c x:r=\"C2\" t=\"s\"><x:v>0</x:v></x:c></x:row>") << shared
        << Rows { {}, { u"Fido"_s } };
    // An empty cell without its reference takes no column.
    QTest::newRow("rows and cells without references")
        << QByteArray("<row><c><v>1</v></c><c/><c><v>3</v></c></row><row/><row><c r=\"C3\"><v>4</v></c><c><v>5</v></c></row>")
        << QByteArray() << Rows { { u"1"_s, u"3"_s }, {}, { QString(), QString(), u"4"_s, u"5"_s } };
    // The type attribute written with a character reference still reads as an inline string, and
    // the shared index written as one picks the first string. Entities and references in text
    // become their characters, including one beyond the 16-bit range.
    QTest::newRow("entities and character references in text and attributes")
        << QByteArray("<row><c t=\"inline&#83;tr\"><is><t>&lt;Fido&gt; &amp; &quot;Rex&apos; &#233;&#x1F415;</t></is></c>"
                      "<c t=\"s\"><v>&#48;</v></c></row>")
        << QByteArray("<si><t>Citt\xC3\xA0 &#xe0;</t></si>")
        << Rows { { u"<Fido> & \"Rex' \u00E9\U0001F415"_s, u"Citt\u00E0 \u00E0"_s } };
    // CDATA keeps its content literally. Comments and processing instructions add nothing, and a
    // commented-out cell is not read.
    QTest::newRow("CDATA, comments and processing instructions within the text")
        << QByteArray("<row><c t=\"inlineStr\"><is><t><![CDATA[a<b>&amp;]]>c<!-- nota --><?pi x?>d</t></is></c>"
                      "<c><v><![CDATA[1]]>2</v></c><!-- <c><v>9</v></c> --></row>")
        << QByteArray() << Rows { { u"a<b>&amp;cd"_s, u"12"_s } };
    // Literal CR LF and CR become LF, while a CR written as a character reference stays CR.
    QTest::newRow("line breaks in text: CR LF and CR read as LF")
        << QByteArray("<row><c t=\"inlineStr\"><is><t>a\r\nb\rc\nd&#13;e</t></is></c></row>") << QByteArray()
        << Rows { { u"a\nb\nc\nd\re"_s } };
    // Runs are joined with their preserved spaces, and phonetic runs and run properties add
    // nothing. A prefixed si with its namespace declared reads like a plain one.
    QTest::newRow("rich text runs, phonetic runs left out, spaces kept")
        << QByteArray("<row><c t=\"s\"><v>0</v></c><c t=\"s\"><v>1</v></c><c t=\"inlineStr\"><is><r><rPr><b/></rPr>"
                      "<t>In</t></r><r><t xml:space=\"preserve\"> linea</t></r><rPh sb=\"0\" eb=\"1\"><t>x</t></rPh></is></c></row>")
        << QByteArray("<si><r><rPr><sz val=\"11\"/></rPr><t xml:space=\"preserve\">Fi </t></r><r><t>do</t></r>"
                      "<rPh><t>ignored</t></rPh><phoneticPr fontId=\"1\"/></si>"
                      "<x:si xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><x:t> Rex </x:t></x:si>")
        << Rows { { u"Fi do"_s, u" Rex "_s, u"In linea"_s } };
    // Only the cell's own value counts, so the formula and the v inside extLst are ignored. The
    // mergeCells after the closed sheetData are passed over.
    QTest::newRow("elements a cell holds beside its value, and others after the rows")
        << QByteArray("<row><c r=\"A1\" t=\"str\"><f t=\"shared\" ref=\"A1:A2\" si=\"0\">B1&amp;C1</f><v>x</v>"
                      "<extLst><ext><v>9</v></ext></extLst></c></row></sheetData><mergeCells count=\"1\"><mergeCell ref=\"A1:B1\"/>"
                      "</mergeCells><sheetData>")
        << QByteArray() << Rows { { u"x"_s } };
    // Text inside a value's child elements is joined with the text around it.
    QTest::newRow("a value's text across child elements") << QByteArray("<row><c><v>1<b>2</b>3</v></c></row>")
                                                           << QByteArray() << Rows { { u"123"_s } };
    // A cell whose value is empty, shared or inline, takes no column, so 1 lands in column A.
    QTest::newRow("an empty shared string and an empty inline string")
        << QByteArray("<row><c t=\"s\"><v>0</v></c><c t=\"inlineStr\"><is/></c><c><v>1</v></c></row>")
        << QByteArray("<si/>") << Rows { { u"1"_s } };
    // Spaces and line breaks around the shared index, the style number and a value are trimmed
    // before use.
    QTest::newRow("numbers with spaces around them")
        << QByteArray("<row><c t=\"s\"><v> 0 </v></c><c s=\" 1 \"><v>\n43831 </v></c><c><v> 7</v></c></row>")
        << shared << Rows { { u"Fido"_s, u"01/01/2020"_s, u"7"_s } };
}

void TestSpreadsheetReaders::xlsx_xmlAsWriters_writeIt()
{
    QFETCH(QByteArray, sheet);
    QFETCH(QByteArray, shared);
    QFETCH(Rows, rows);
    // Style 1 has format 14, the built-in date that the date rows above use.
    QCOMPARE(SpreadsheetReader::read(WorkbookFiles::xlsx({ { u"A"_s, sheet } }, shared, { 0, 14 })).rows, rows);
}

void TestSpreadsheetReaders::xlsx_sheetInAnotherEncoding_data()
{
    QTest::addColumn<QByteArray>("part");
    QTest::addColumn<Rows>("rows");

    const QString sheet = u"<worksheet><sheetData><row><c t=\"inlineStr\"><is><t>Citt\u00E0</t></is></c></row>"
                          "</sheetData></worksheet>"_s;
    const Rows rows { { u"Citt\u00E0"_s } };
    // The declaration is part of the text. The UTF-16 code units follow the mark as raw bytes, two
    // per unit.
    QByteArray utf16 = "\xFF\xFE";
    const QString declared = u"<?xml version=\"1.0\" encoding=\"UTF-16\"?>"_s + sheet;
    utf16.append(reinterpret_cast<const char *>(declared.utf16()), declared.size() * 2);
    QTest::newRow("UTF-16 with its mark") << utf16 << rows;
    // The Latin-1 bytes are read with the encoding the declaration names.
    QTest::newRow("ISO-8859-1 as declared") << "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + sheet.toLatin1() << rows;
    QTest::newRow("UTF-8 declared in small letters, with its mark")
        << "\xEF\xBB\xBF<?xml version='1.0' encoding='utf-8'?>" + sheet.toUtf8() << rows;
}

void TestSpreadsheetReaders::xlsx_sheetInAnotherEncoding()
{
    QFETCH(QByteArray, part);
    QFETCH(Rows, rows);
    // The package is zipped by hand so the sheet part keeps exactly these bytes. The workbook and
    // its relationships point to that part.
    const QByteArray workbook = WorkbookFiles::zip({ { u"xl/workbook.xml"_s,
                                                         "<workbook xmlns:r=\"r\"><sheets><sheet name=\"A\" r:id=\"rId1\"/>"
                                                         "</sheets></workbook>" },
        { u"xl/_rels/workbook.xml.rels"_s,
            "<Relationships><Relationship Id=\"rId1\" Target=\"worksheets/sheet1.xml\"/></Relationships>" },
        { u"xl/worksheets/sheet1.xml"_s, part } });
    QCOMPARE(SpreadsheetReader::read(workbook).rows, rows);
}

void TestSpreadsheetReaders::xlsx_malformedXml_isDamage_data()
{
    QTest::addColumn<QByteArray>("sheet");
    QTest::addColumn<QByteArray>("shared");

    // A valid sheet cell, so that in the shared-string rows only the shared strings are malformed.
    const QByteArray cell = "<row><c t=\"s\"><v>0</v></c></row>";
    const QByteArray sharedFido = "<si><t>Fido</t></si>";
    // Each row breaks one XML well-formedness rule, in the sheet or in the shared strings, and
    // must give the damaged message.
    QTest::newRow("an element closed by another's name") << QByteArray("<row><c><v>1</c></v></row>") << QByteArray();
    QTest::newRow("a prefixed element closed without its prefix") << QByteArray("<x:row></row>") << QByteArray();
    QTest::newRow("an entity never declared") << QByteArray("<row><c><v>&nbsp;</v></c></row>") << QByteArray();
    QTest::newRow("an ampersand alone") << QByteArray("<row><c><v>a & b</v></c></row>") << QByteArray();
    QTest::newRow("a reference to no character") << QByteArray("<row><c><v>&#0;</v></c></row>") << QByteArray();
    QTest::newRow("a reference to a surrogate") << QByteArray("<row><c><v>&#xD800;</v></c></row>") << QByteArray();
    QTest::newRow("a reference beyond Unicode") << QByteArray("<row><c><v>&#x110000;</v></c></row>") << QByteArray();
    QTest::newRow("an attribute without quotes") << QByteArray("<row r=1/>") << QByteArray();
    QTest::newRow("an attribute twice") << QByteArray("<row r=\"1\" r=\"1\"/>") << QByteArray();
    QTest::newRow("a less-than sign in an attribute") << QByteArray("<row r=\"<1\"/>") << QByteArray();
    QTest::newRow("attributes not apart") << QByteArray("<c r=\"A1\"t=\"s\"/>") << QByteArray();
    // These rows close the sheet's enclosing elements to put content after the root.
    QTest::newRow("a second root") << QByteArray("</sheetData></worksheet><worksheet><sheetData>") << QByteArray();
    QTest::newRow("text after the root") << QByteArray("</sheetData></worksheet>x<worksheet><sheetData>")
                                         << QByteArray();
    QTest::newRow("a comment never closed") << QByteArray("<row><!-- </row>") << QByteArray();
    QTest::newRow("a double hyphen in a comment") << QByteArray("<row><!-- a -- b --></row>") << QByteArray();
    QTest::newRow("CDATA never closed") << QByteArray("<row><c><v><![CDATA[1</v></c></row>") << QByteArray();
    QTest::newRow("CDATA outside the root") << QByteArray("</sheetData></worksheet><![CDATA[x]]><worksheet><sheetData>")
                                            << QByteArray();
    QTest::newRow("the end of CDATA in text") << QByteArray("<row><c><v>1]]>2</v></c></row>") << QByteArray();
    // Unlike CSV, these non-UTF-8 bytes in XML are damage, not Windows-1252.
    QTest::newRow("bytes that are not UTF-8") << QByteArray("<row><c t=\"inlineStr\"><is><t>Citt\xE0</t></is></c></row>")
                                              << QByteArray();
    QTest::newRow("a control character") << QByteArray("<row><c><v>1\x01</v></c></row>") << QByteArray();
    QTest::newRow("a name starting with a digit") << QByteArray("<1row/>") << QByteArray();
    QTest::newRow("a name with two colons") << QByteArray("<x:row:y/>") << QByteArray();
    QTest::newRow("an element's local name starting with a digit") << QByteArray("<x:1row/>") << QByteArray();
    QTest::newRow("an attribute's name starting with a colon") << QByteArray("<row :r=\"1\"/>") << QByteArray();
    QTest::newRow("an element's name with a sign that is no letter") << QByteArray("<row\xC3\x97/>") << QByteArray();
    QTest::newRow("a character that is no character") << QByteArray("<row><c><v>\xEF\xBF\xBE</v></c></row>")
                                                       << QByteArray();
    QTest::newRow("a tag never closed") << QByteArray("<row><c r=\"A1\"") << QByteArray();
    // An XML declaration is allowed only at the very start of a part.
    QTest::newRow("a second XML declaration") << QByteArray("<?xml version=\"1.0\"?>") << QByteArray();
    QTest::newRow("a shared string never closed") << cell << QByteArray("<si><t>Fido</si>");
    QTest::newRow("shared strings with an undeclared prefix") << cell << QByteArray("<x:si><x:t>Fido</x:t></x:si>");
    // A prefix declared on one si does not reach its sibling.
    QTest::newRow("shared strings with a prefix declared elsewhere")
        << cell << QByteArray("<si xmlns:x=\"urn:x\"><t>a</t></si><si><x:t>b</x:t></si>");
    QTest::newRow("shared strings with an entity never declared") << cell << QByteArray("<si><t>&eacute;</t></si>");
    QTest::newRow("a shared string index that is no number") << QByteArray("<row><c t=\"s\"><v>a</v></c></row>")
                                                             << sharedFido;
}

void TestSpreadsheetReaders::xlsx_malformedXml_isDamage()
{
    QFETCH(QByteArray, sheet);
    QFETCH(QByteArray, shared);
    try {
        SpreadsheetReader::read(WorkbookFiles::xlsx({ { u"A"_s, sheet } }, shared));
        QFAIL("the workbook was read");
    } catch (const ImportError &error) {
        // Any exception other than ImportError escapes the catch and fails the test, and a normal
        // return reaches QFAIL.
        QCOMPARE(error.message(), ImportError::damaged().message());
    }
}

QByteArray TestSpreadsheetReaders::sampleOds()
{
    // The header row sits inside table-header-rows and still comes first. The data row is repeated
    // twice and ends with 1020 empty cells. Three empty rows come before a row with values, and a
    // final repeat of 1048000 rows holds 1024 empty cells each.
    const QByteArray rows
        = "<table:table-header-rows><table:table-row>"
          "<table:table-cell office:value-type=\"string\"><text:p>Nome</text:p></table:table-cell>"
          "<table:table-cell office:value-type=\"string\"><text:p>Data di nascita</text:p></table:table-cell>"
          "<table:table-cell office:value-type=\"string\"><text:p>Codice</text:p></table:table-cell>"
          "</table:table-row></table:table-header-rows>"
          "<table:table-row table:number-rows-repeated=\"2\">"
          "<table:table-cell office:value-type=\"string\"><text:p>Fido<text:s text:c=\"2\"/>"
          "<text:span>Primo</text:span></text:p><text:p>riga due</text:p>"
          "<office:annotation><text:p>nota</text:p></office:annotation></table:table-cell>"
          "<table:table-cell office:value-type=\"date\" office:date-value=\"2020-03-01T10:00:00\">"
          "<text:p>1 mar 2020</text:p></table:table-cell>"
          "<table:table-cell office:value-type=\"string\"><text:p>00123</text:p></table:table-cell>"
          "<table:table-cell table:number-columns-repeated=\"1020\"/>"
          "</table:table-row>"
          "<table:table-row table:number-rows-repeated=\"3\"><table:table-cell/></table:table-row>"
          "<table:table-row><table:table-cell table:number-columns-repeated=\"2\"/>"
          "<table:table-cell office:value-type=\"float\" office:value=\"12.5\"><text:p>12,50</text:p>"
          "</table:table-cell><table:table-cell office:value-type=\"float\" office:value=\"380260000123456\">"
          "<text:p>3,8E+14</text:p></table:table-cell></table:table-row>"
          "<table:table-row table:number-rows-repeated=\"1048000\"><table:table-cell "
          "table:number-columns-repeated=\"1024\"/></table:table-row>";
    return WorkbookFiles::ods({ { u"Cani"_s, rows },
        { u"Secondo"_s,
            "<table:table-row><table:table-cell office:value-type=\"boolean\" office:boolean-value=\"true\">"
            "<text:p>VERO</text:p></table:table-cell></table:table-row>" } });
}

void TestSpreadsheetReaders::ods_readsValuesAndRepeats()
{
    const SpreadsheetContent content = SpreadsheetReader::read(sampleOds());
    QCOMPARE(content.sheetNames, (QStringList { u"Cani"_s, u"Secondo"_s }));
    // text:s with c=2 gives two spaces and the span's text joins in. The second paragraph follows
    // after a line break, and the annotation is left out. The date comes from office:date-value
    // with the time dropped, not from the displayed text.
    const QStringList dog { u"Fido  Primo\nriga due"_s, u"01/03/2020"_s, u"00123"_s };
    // The three repeated empty rows stay because a row with values follows them, while the final
    // empty repeat adds nothing. 12.5 and the long number come from office:value, not from their
    // displayed text.
    const Rows expected { { u"Nome"_s, u"Data di nascita"_s, u"Codice"_s }, dog, dog, {}, {}, {},
        { QString(), QString(), u"12,5"_s, u"380260000123456"_s } };
    QCOMPARE(content.rows, expected);
}

void TestSpreadsheetReaders::ods_chosenSheet()
{
    // Index 1 is the second sheet, whose boolean reads as VERO.
    QCOMPARE(SpreadsheetReader::read(sampleOds(), 1).rows, (Rows { { u"VERO"_s } }));
}

void TestSpreadsheetReaders::programsOwnExport_readAsATable()
{
    // The sheet name sits inside a conditional comment, and td attributes may lack quotes or a
    // value. The raw accent byte is read with the charset the meta tag declares.
    const QByteArray document
        = "<html><head><meta http-equiv=\"Content-Type\" content=\"text/html; charset=windows-1252\">"
          "<!--[if gte mso 9]><xml><x:ExcelWorkbook><x:Name>Riepilogo Cani</x:Name></x:ExcelWorkbook></xml>"
          "<![endif]--></head><body><table x:str><tr><td width=250>Nome cane</td><td>Note</td></tr>"
          "<tr><td class=\"text\">Fid&amp;o &lt;1&gt;</td><td>Citt\xE0 &#8364; &#x1F415;</td></tr></table></body></html>";
    const SpreadsheetContent content = SpreadsheetReader::read(document);
    QCOMPARE(content.sheetNames, QStringList { u"Riepilogo Cani"_s });
    // Entities and character references are decoded, and escaped markup stays as text.
    QCOMPARE(content.rows,
        (Rows { { u"Nome cane"_s, u"Note"_s }, { u"Fid&o <1>"_s, u"Citt\u00E0 \u20AC \U0001F415"_s } }));
}

void TestSpreadsheetReaders::refusedFiles_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("message");

    const QString damaged = ImportError::damaged().message();
    const QString notOne = ImportError::notASpreadsheet().message();
    const QByteArray xlsx = sampleXlsx();
    // Explicit lengths keep the embedded zero bytes. Only the leading bytes of each format are
    // given.
    QTest::newRow("a picture") << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16) << notOne;
    QTest::newRow("Excel 97-2003") << QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1\0\0", 10)
                                   << ImportError::oldExcelFormat().message();
    // A zip without workbook parts gives not-a-spreadsheet, not damage.
    QTest::newRow("a zip of something else")
        << WorkbookFiles::zip({ { u"readme.txt"_s, "ciao" } }) << notOne;
    // Half a valid workbook gives damaged, unlike the foreign zip above.
    QTest::newRow("a workbook cut short") << xlsx.first(xlsx.size() / 2) << damaged;
    // The workbook names a sheet whose relationship is missing.
    QTest::newRow("a workbook without its sheet")
        << WorkbookFiles::zip({ { u"xl/workbook.xml"_s,
                                    "<workbook xmlns:r=\"r\"><sheets><sheet name=\"A\" r:id=\"rId1\"/></sheets></workbook>" },
               { u"xl/_rels/workbook.xml.rels"_s, "<Relationships/>" } })
        << damaged;
    QTest::newRow("a sheet that is not XML")
        << WorkbookFiles::xlsx({ { u"A"_s, "<row><c><v>1</v></c></row><row" } }) << damaged;
    // Index 7 with a single shared string.
    QTest::newRow("a shared string out of range")
        << WorkbookFiles::xlsx({ { u"A"_s, "<row><c t=\"s\"><v>7</v></c></row>" } }, "<si><t>a</t></si>") << damaged;
    // A column reference this far out gives the too-large message, not damaged.
    QTest::newRow("a column beyond any sheet")
        << WorkbookFiles::xlsx({ { u"A"_s, "<row><c r=\"ZZZZZ1\"><v>1</v></c></row>" } })
        << ImportError::tooLarge().message();
    // The ODF mimetype is present, but content.xml holds no table.
    QTest::newRow("a document without tables")
        << WorkbookFiles::zip({ { u"mimetype"_s, "application/vnd.oasis.opendocument.spreadsheet" },
               { u"content.xml"_s, "<document/>" } })
        << damaged;
    QTest::newRow("an HTML tag never closed") << QByteArray("<html><table><tr><td") << damaged;
}

void TestSpreadsheetReaders::refusedFiles()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QString, message);
    try {
        SpreadsheetReader::read(bytes);
        QFAIL("the file was read");
    } catch (const ImportError &error) {
        QCOMPARE(error.message(), message);
    }
}

void TestSpreadsheetReaders::zipBomb_isRefusedBeforeFillingTheMemory()
{
    // A few hundred kilobytes that unpack past the limit.
    const QByteArray zeros(qsizetype(300) << 20, '0');
    // 300 << 20 is 314,572,800 identical bytes, which must pack into less than the 4 MiB checked
    // below.
    const QByteArray bomb = WorkbookFiles::zip({ { u"xl/workbook.xml"_s, "<workbook/>" },
        { u"xl/worksheets/sheet1.xml"_s, zeros } });
    QVERIFY(bomb.size() < (4 << 20));
    QTemporaryDir folder;
    const QString path = folder.filePath(u"bomba.xlsx"_s);
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bomb) == bomb.size());
    file.close();
    try {
        // Here the package is read from a path, not from bytes in memory.
        SpreadsheetReader::readFile(path);
        QFAIL("the bomb was unpacked");
    } catch (const ImportError &error) {
        QCOMPARE(error.message(), ImportError::tooLarge().message());
    }
}

void TestSpreadsheetReaders::mutatedFiles_failOnlyWithTheMessage()
{
    // Bytes of real files changed at random, with a fixed seed: every read
    // either gives rows or an ImportError, never a crash or another exception.
    QRandomGenerator random(20261212);
    const QList<QByteArray> seeds { sampleXlsx(), sampleOds(),
        QByteArray("Nome;\"Note\"\n\"Fido\";\"a\"\"b\nc\"\n"),
        QByteArray("<html><table><tr><td>a&amp;</td></tr></table></html>") };
    int read = 0;
    for (const QByteArray &seed : seeds) {
        // 400 rounds for each of the four seeds make 1,600 reads.
        for (int round = 0; round < 400; ++round) {
            QByteArray bytes = seed;
            // bounded(8) gives 0 to 7, so 1 to 8 bytes change, and the same position may be hit
            // twice.
            const int changes = 1 + random.bounded(8);
            // The empty check keeps bounded's upper limit above zero.
            for (int i = 0; i < changes && !bytes.isEmpty(); ++i)
                bytes[random.bounded(int(bytes.size()))] = char(random.bounded(256));
            // In about one round in four the bytes are also cut to a random length, from empty to
            // whole.
            if (random.bounded(4) == 0)
                bytes.truncate(random.bounded(int(bytes.size()) + 1));
            try {
                // The sheet index is 0, 1 or 2. Index 2 is past the last sheet of every file
                // before mutation.
                SpreadsheetReader::read(bytes, random.bounded(3));
                ++read;
            } catch (const ImportError &) {
            }
        }
    }
    // At least one mutated file must still be read, so the test cannot pass with every read
    // failing.
    QVERIFY(read > 0);
}

QTEST_GUILESS_MAIN(TestSpreadsheetReaders)
#include "tst_spreadsheetreaders.moc"
