#pragma once

class GradientWidget;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableView;
class QWidget;

// The widgets of the litter window, built once on it as the dog's logs are:
// the title, the parents and the date of birth, the table of puppies, the
// boxes of one puppy and the buttons. The behaviour lives in frmCucciolata.
class LitterForm
{
public:
    explicit LitterForm(QWidget *window);

    GradientWidget *panContainer;
    QLabel *lblTitolo;
    QLabel *lblMadre;
    QLabel *lblPadre;
    QLineEdit *txtDataNascita;
    QCheckBox *chkPiano;
    QTableView *tblCuccioli;

    QLineEdit *txtNome;
    QLineEdit *txtSesso;
    QLineEdit *txtColore;
    QLineEdit *txtSegni;
    QLineEdit *txtPeso;
    QLineEdit *txtNote;

    QPushButton *btnAggiungi;
    QPushButton *btnModifica;
    QPushButton *btnElimina;
    QPushButton *btnRegistra;
    QPushButton *btnVenduto;
    QPushButton *cmdStampa;
    QPushButton *cmdEsporta;
    QPushButton *cmdGuida;
    QPushButton *btnChiudi;
};
