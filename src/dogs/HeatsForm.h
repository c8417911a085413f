#pragma once

class PictureButton;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QWidget;

// The widgets of a female's heats window, built once on it: the title, the
// table of heats beside the boxes of one heat and the next heat expected,
// under them the matings of the heat selected beside the boxes of one
// mating, its coefficient and its whelping, and the buttons. The behaviour
// lives in frmCaloriCane.
class HeatsForm
{
public:
    explicit HeatsForm(QWidget *window);

    QLabel *lblTitolo;

    QTableView *tblCalori;
    QLineEdit *txtInizio;
    PictureButton *impData;
    QLineEdit *txtFine;
    QLineEdit *txtNote;
    QLineEdit *txtPreavviso;
    QLabel *lblCane; // hidden: the female's position, which every heat carries
    QPushButton *btnAggiungi;
    QPushButton *btnModifica;
    QPushButton *btnElimina;
    QLabel *lblProssimo;

    QTableView *tblAccoppiamenti;
    QLineEdit *txtData1;
    QLineEdit *txtData2;
    QLineEdit *txtData3;
    QComboBox *cboStallone; // "(stallone esterno)" first, then the archive's males
    QLineEdit *txtStalloneEsterno;
    QLineEdit *txtProprietarioStallone;
    QLineEdit *txtNoteAccoppiamento;
    QCheckBox *chkNonRiuscito;
    QLabel *lblCoefficiente;
    QLabel *lblParto;
    QPushButton *btnAggiungiAccoppiamento;
    QPushButton *btnModificaAccoppiamento;
    QPushButton *btnEliminaAccoppiamento;
    QPushButton *btnCucciolata;

    QPushButton *cmdGuida;
    QPushButton *btnChiudi;
};
