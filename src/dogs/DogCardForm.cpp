/*
 * Builds the dog card's widgets on a window: a gradient background filling the window, holding a
 * fixed-size container with the tool strip, the card area (head, section buttons and the four
 * sections laid over one another) and the status strip panInfo. Each surface built goes through
 * background(), which collects it in m_backgrounds. describeControls, the constructor's last step,
 * hands those surfaces and the status texts to a StatusHints on panInfo, so it must follow all the
 * building. fitTo only stretches the background and recentres the container, whose size never
 * changes.
 */
#include "dogs/DogCardForm.h"

#include "dogs/PhotoBox.h"
#include "storage/DogRecord.h"
#include "ui/BoxStyle.h"
#include "ui/CardParts.h"
#include "ui/Centring.h"
#include "ui/GradientWidget.h"
#include "ui/PictureButton.h"
#include "ui/StatusHints.h"
#include "ui/Theme.h"

#include <QBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace CardParts;

namespace {

// The container's fixed size, which the children's geometry fills: the tool strip at y 6, the card
// area from y 62 to 622, and panInfo from 636 to 668, all 976 wide with 10 px margins (10 + 976 +
// 10 = 996).
constexpr QSize containerSize(996, 692);

// The one-line description of each control, written into the status strip
// while the mouse is over it, and the words a picture button's artwork shows.
constexpr StatusHints::Description statusTexts[] = {
    { "cmdNuovo", "Prepara la schermata per l'inserimento di una nuova scheda.", "Nuovo" },
    { "cmdDuplica",
        "Prepara la schermata per l'inserimento di una nuova scheda duplicando i dati correnti.", "Duplica" },
    { "cmdSalva", "Salva la scheda corrente in archivio.", "Salva" },
    { "cmdTrova", "Trova una scheda in archivio.", "Trova" },
    { "cmdFile", "Allega file alla scheda corrente.", "Allega file" },
    { "cmdAnteprima", "Esporta la scheda corrente in formato RTF.", "Esporta in RTF" },
    { "cmdStampa", "Stampa la scheda corrente.", "Stampa" },
    { "cmdPrimo", "Visualizza la prima scheda in archivio.", "Prima scheda" },
    { "cmdIndietro", "Visualizza la scheda precedente in archivio.", "Scheda precedente" },
    { "cmdAvanti", "Visualizza la scheda successiva in archivio.", "Scheda successiva" },
    { "cmdUltimo", "Visualizza l'ultima scheda in archivio.", "Ultima scheda" },
    { "cmdEsporta", "Esporta le schede in archivio in un file di Microsoft Excel.", "Esporta in Excel" },
    { "cmdAllevamento", "Visualizza le fattrici con calori, accoppiamenti e parti, e le cucciolate dell'anno.",
        "Allevamento" },
    { "cmdGuida", "Visualizza la guida in linea.", "Guida" },
    { "cmdEsci", "Esci dalla schermata di lavoro corrente.", "Esci" },
    { "btnPsicosomatica", "Visualizza la sezione relativa ai dati psicosomatici." },
    { "btnAlbero", "Visualizza la sezione relativa all'albero genealogico." },
    { "btnSanitaria", "Visualizza la sezione relativa alla situazione sanitaria." },
    { "btnDocumenti", "Visualizza la sezione relativa ai documenti e costi." },
    { "btnCaricaFoto", "Carica una foto esistente.", "Carica foto" },
    { "btnSalvaFoto", "Salva la foto su disco.", "Salva foto" },
    { "btnCancFoto", "Cancella la foto.", "Cancella foto" },
    { "btnZoomFoto", "Visualizza la foto nelle sue dimensioni reali.", "Ingrandisci foto" },
    { "btnCodFisc", "Controlla il codice fiscale.", "Controlla codice fiscale" },
    { "btnCarta", "Importa i dati dall'archivio anagrafico dei proprietari.", "Importa proprietario" },
    { "btnCartella", "Apri la cartella abbinata al cane per aggiungere o rimuovere documenti." },
    { "btnCosti", "Visualizza la finestra per l'annotazione dei costi sostenuti." },
    { "btnSalute", "Visualizza il libretto sanitario del cane con le scadenze di vaccinazioni e trattamenti." },
    { "btnCalori", "Visualizza i calori e gli accoppiamenti della femmina con il prossimo calore e il parto previsti." },
    { "btnPeso", "Visualizza il registro delle pesate del cane con il grafico del peso.", "Registro pesate" },
};

} // namespace

// Builds a resource path from the bare name read as Latin-1, e.g. "nuovo" gives
// ":/dogcard/nuovo.svg".
QString dogArtwork(const char *name)
{
    return QStringLiteral(":/dogcard/%1.svg").arg(QLatin1StringView(name));
}

// Both gradients are made before anything else, since every other part is a child of m_container.
DogCardForm::DogCardForm(QWidget *window)
{
    m_background = new GradientWidget(Theme::colour(Theme::Colour::CardBackdrop), window);
    m_background->setObjectName(QStringLiteral("panSfondo"));
    m_container = new GradientWidget(Theme::colour(Theme::Colour::CardBackdrop), m_background);
    m_container->setObjectName(QStringLiteral("panContenitore"));
    // Both gradient surfaces are registered too, so describeControls passes them to the
    // StatusHints along with the inner surfaces.
    background(m_background);
    background(m_container);
    m_container->setFixedSize(containerSize);

    // The strip spans the container's width less 10 px on each side.
    buildToolStrip(m_container)->setGeometry(10, 6, 976, 47);

    QWidget *cardArea = background(new QWidget(m_container));
    cardArea->setObjectName(QStringLiteral("panScheda"));
    cardArea->setAttribute(Qt::WA_StyledBackground);
    // The ID selector keeps the rounded card colour on this widget alone instead of cascading to
    // its children; WA_StyledBackground lets a plain QWidget paint a style-sheet background.
    cardArea->setStyleSheet(QStringLiteral("#panScheda { background: %1; border-radius: 6px; }").arg(Theme::css(Theme::Colour::DogCard)));
    cardArea->setGeometry(10, 62, 976, 560);
    // Head, section buttons and sections stack down the card area: head 10 to 72, buttons 80 to
    // 112, sections from 118.
    buildHead(cardArea)->setGeometry(10, 10, 946, 62);
    buildSectionButtons(cardArea)->setGeometry(10, 80, 946, 32);
    buildSections(cardArea);

    // The text shown before the mouse has passed over any described control.
    panInfo = new QLabel(QString::fromUtf8("Pronto per archiviare una nuova scheda..."), m_container);
    panInfo->setObjectName(QStringLiteral("panInfo"));
    panInfo->setGeometry(10, 636, 976, 32);
    panInfo->setFont(Theme::font(Theme::Font::Information));
    panInfo->setStyleSheet(Theme::informationBar(Theme::colour(Theme::Colour::DogInformationBar), true));

    BoxStyle::applyFocusColours(m_container);
    // Must run last: it needs panInfo, every named control and the complete m_backgrounds list.
    describeControls(window);
}

void DogCardForm::fitTo(QWidget *window)
{
    // The background follows the whole window rect, while the container keeps its fixed size and
    // is only moved to the offset centredIn gives.
    m_background->setGeometry(window->rect());
    m_container->move(centredIn(window->size(), m_container->size()));
}

QWidget *DogCardForm::background(QWidget *surface)
{
    // Returns the same pointer, so a surface can be registered around its own construction
    // expression.
    m_backgrounds.append(surface);
    return surface;
}

// A white group of tool strip buttons.
QWidget *DogCardForm::toolGroup(QWidget *parent, std::initializer_list<QWidget *> members)
{
    // Registered as a background like every other surface.
    QWidget *group = background(new QWidget(parent));
    group->setAttribute(Qt::WA_StyledBackground);
    group->setStyleSheet(QStringLiteral("background: white; border-radius: 5px;"));
    auto *row = new QHBoxLayout(group);
    row->setContentsMargins(4, 3, 4, 3);
    row->setSpacing(2);
    for (QWidget *member : members) {
        // The buttons are created on the strip and moved into the group here; the list's order is
        // their left-to-right order in the group.
        member->setParent(group);
        row->addWidget(member, 0, Qt::AlignVCenter);
    }
    return group;
}

// Buttons are created first and placed afterwards by toolGroup. cmdEsci is made early but lands in
// the last group, and cmdTrova is made inside the first group's list. Groups stand 16 px apart and
// the final stretch packs them to the left.
QWidget *DogCardForm::buildToolStrip(QWidget *parent)
{
    QWidget *strip = background(new QWidget(parent));

    cmdNuovo = pictureButton("cmdNuovo", dogArtwork("nuovo"), strip);
    cmdDuplica = pictureButton("cmdDuplica", dogArtwork("duplica"), strip);
    cmdSalva = pictureButton("cmdSalva", dogArtwork("salva"), strip);
    cmdPrimo = pictureButton("cmdPrimo", dogArtwork("primo"), strip);
    cmdIndietro = pictureButton("cmdIndietro", dogArtwork("indietro"), strip);
    cmdAvanti = pictureButton("cmdAvanti", dogArtwork("avanti"), strip);
    cmdUltimo = pictureButton("cmdUltimo", dogArtwork("ultimo"), strip);
    cmdEsci = pictureButton("cmdEsci", dogArtwork("esci"), strip);

    lblPosizione = positionLabel(strip, 82);

    auto *row = new QHBoxLayout(strip);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    row->addWidget(
        toolGroup(strip, { cmdNuovo, cmdDuplica, cmdSalva, cmdTrova = pictureButton("cmdTrova", dogArtwork("trova"), strip) }));
    cmdFile = pictureButton("cmdFile", dogArtwork("file"), strip);
    row->addWidget(toolGroup(strip, { cmdFile }));
    cmdAnteprima = pictureButton("cmdAnteprima", dogArtwork("anteprima"), strip);
    cmdStampa = pictureButton("cmdStampa", dogArtwork("stampa"), strip);
    row->addWidget(toolGroup(strip, { cmdAnteprima, cmdStampa }));
    // The position label sits among the navigation buttons, between "previous" and "next".
    row->addWidget(toolGroup(strip, { cmdPrimo, cmdIndietro, lblPosizione, cmdAvanti, cmdUltimo }));
    cmdEsporta = pictureButton("cmdEsporta", dogArtwork("esporta"), strip);
    cmdAllevamento = pictureButton("cmdAllevamento", dogArtwork("allevamento"), strip);
    row->addWidget(toolGroup(strip, { cmdEsporta, cmdAllevamento }));
    cmdGuida = pictureButton("cmdGuida", dogArtwork("guida"), strip);
    row->addWidget(toolGroup(strip, { cmdGuida, cmdEsci }));
    row->addStretch();

    // The attached files' names and descriptions travel with the card but are
    // edited only in the attach-files window.
    addHiddenLabels(DogRecord::layout(), DogRecord::File01, DogRecord::Desc03, strip);
    return strip;
}

// The head's single row of five boxes; BoxMaker gathers the boxes it makes into headBoxes.
QWidget *DogCardForm::buildHead(QWidget *parent)
{
    QWidget *head = background(framedPanel("panTestata", parent));
    QWidget *boxes = background(new QWidget(head));
    // The box area is inset 10 px from the head panel's sides (946 - 20 = 926).
    boxes->setGeometry(10, 5, 926, 52);
    const BoxMaker box(DogRecord::layout(), boxes, &headBoxes);
    // clang-format off
    addRows(boxes, {{
        {box(DogRecord::Nome), "Nome cane:", 3},
        {box(DogRecord::Sesso), "Sesso:", 0, 60},
        {box(DogRecord::DataNasc), "Data nascita:", 0, dateWidth},
        {box(DogRecord::Gruppo), "Gruppo appartenenza:", 3},
        {box(DogRecord::Razza), "Razza:", 3},
    }});
    // clang-format on
    headBoxes[DogRecord::Sesso]->setAlignment(Qt::AlignCenter);
    return head;
}

// Builds the four section buttons in the order of SectionIndex, so sections[i].button matches the
// panel buildSections stores at the same index.
QWidget *DogCardForm::buildSectionButtons(QWidget *parent)
{
    QWidget *row = background(new QWidget(parent));
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(8);
    constexpr std::array<std::pair<const char *, const char *>, 4> captions { {
        { "btnPsicosomatica", "Dati psicosomatici" },
        { "btnAlbero", "Albero genealogico" },
        { "btnSanitaria", "Situazione sanitaria" },
        { "btnDocumenti", "Documenti e costi" },
    } };
    // The button of the visible section is disabled: drawn white, like a tab in front.
    using Theme::Colour;
    // Set on the row, so the QPushButton rules reach all four buttons; the :disabled rule draws
    // the visible section's button white.
    row->setStyleSheet(
        QStringLiteral("QPushButton { color: white; background: qlineargradient(x1:0, y1:0, x2:0, y2:1, "
                       "stop:0 %1, stop:1 %2);"
                       " border: 1px solid %3; border-radius: 4px; }"
                       "QPushButton:hover { background: %4; }"
                       "QPushButton:disabled { color: %5; background: white; border-color: %6; }")
            .arg(Theme::css(Colour::SectionButtonTop), Theme::css(Colour::SectionButtonFoot),
                 Theme::css(Colour::SectionButtonBorder), Theme::css(Colour::SectionButtonHover),
                 Theme::css(Colour::CaptionText), Theme::css(Colour::BoxBorder)));
    for (int i = 0; i < 4; ++i) {
        QPushButton *button = captionedButton(captions[i].first, captions[i].second, row);
        button->setFixedHeight(32);
        layout->addWidget(button);
        // Only the button is stored here; panel and first are filled in by buildSections.
        sections[i].button = button;
    }
    return row;
}

void DogCardForm::describeControls(QWidget *window)
{
    // The hints draw on panInfo, the status strip panel.
    auto *hints = new StatusHints(panInfo);
    // statusTexts is keyed by objectName, the names given to the controls when they were built.
    hints->describe(window, statusTexts);
    for (QWidget *surface : std::as_const(m_backgrounds))
        hints->addBackground(surface);
}
