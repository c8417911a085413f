#pragma once

#include "import/ImportFields.h"
#include "import/ImportPlan.h"
#include "import/SpreadsheetContent.h"

#include <QDialog>

#include <memory>
#include <optional>

struct AppContext;
class ImportPreviewModel;
class ImportProblemModel;
class QCheckBox;
class QComboBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QTableView;

// Brings the rows of a spreadsheet into the dog or owner archive: the file
// and its sheet, the first rows under the field each column fills (proposed
// from the header, changed with the drop-downs), the problems row by row and
// the duplicates, then the append of the chosen rows, all or none, and its
// report. Nothing is written before "Importa" is confirmed.
class frmImporta : public QDialog
{
    Q_OBJECT

public:
    frmImporta(AppContext &context, QWidget *owner);
    ~frmImporta() override;

    /// Opens the window modally over owner.
    static void open(AppContext &context, QWidget *owner);

private:
    void build();
    void chooseFile();
    void chooseSheet(int sheet);
    bool readSheet(const QString &path, int sheet);
    void chooseArchive();
    void proposeMapping();
    void review();
    void showCounts();
    void importRows();
    void saveReport();
    const ImportArchive &archive() const;

    AppContext &m_context;
    QString m_path;
    SpreadsheetContent m_sheet;
    // The keys of the archive's cards, read when the file or the archive is chosen.
    std::optional<ArchiveKeys> m_archiveKeys;
    std::unique_ptr<ImportPlan> m_plan;
    QString m_report;

    QComboBox *cboArchivio;
    QPushButton *btnScegliFile;
    QLabel *lblFile;
    QComboBox *cboFoglio;
    QCheckBox *chkIntestazione;
    QTableView *tblAnteprima;
    QTableView *tblProblemi;
    QLabel *lblConteggi;
    QCheckBox *chkSaltaErrati;
    QCheckBox *chkDuplicati;
    QPushButton *btnImporta;
    QPlainTextEdit *txtRapporto;
    QPushButton *btnSalvaRapporto;
    QPushButton *cmdGuida;
    QPushButton *cmdEsci;
    ImportPreviewModel *m_preview;
    ImportProblemModel *m_problems;
};
