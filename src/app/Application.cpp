/*
 * Wires the program's windows together. The password window is made at construction and shown by
 * start; accepting it shows the main menu maximized and hides the password window. Every other
 * window is built the first time it is asked for and kept in a unique_ptr member, so it is made at
 * most once and later requests reuse the same object. The main menu's signals either open the
 * owner, dog or schedule archive in place of the menu, or run dialogs, backups, import and
 * genetics windows with the menu as owner. Asking for an archive window also makes the menu, since
 * the menu is passed to its constructor.
 */
#include "app/Application.h"

#include "app/BackupActions.h"
#include "app/frmAvvio.h"
#include "app/frmCambiaPassword.h"
#include "app/frmPassword.h"
#include "dogs/frmCani.h"
#include "dogs/frmSaluteCane.h"
#include "dogs/pedigree/frmConsanguineita.h"
#include "dogs/pedigree/frmPianoAccoppiamenti.h"
#include "help/Help.h"
#include "help/MakerLinks.h"
#include "help/frmInfo.h"
#include "help/frmSplash.h"
#include "import/frmImporta.h"
#include "owners/frmClienti.h"
#include "schedule/frmScadenzario.h"

Application::Application(AppContext context)
    : m_context(std::move(context))
    , m_password(std::make_unique<frmPassword>(m_context))
{
    connect(m_password.get(), &frmPassword::accepted, this, &Application::enterMainMenu);
    connect(m_password.get(), &frmPassword::exitRequested, this, &Application::quitRequested);
    // Shows the change window before hiding the password one. The change window's closed signal,
    // connected in changePassword, later brings the password window back empty.
    connect(m_password.get(), &frmPassword::changeRequested, this, [this] {
        changePassword().show();
        m_password->hide();
    });
}

frmAvvio &Application::mainMenu()
{
    // The connections below are made only when the menu is created; returning early here keeps
    // each signal from being connected twice, which would run its slot twice per click.
    if (m_mainMenu)
        return *m_mainMenu;
    m_mainMenu = std::make_unique<frmAvvio>();
    frmAvvio *menu = m_mainMenu.get();
    connect(menu, &frmAvvio::ownersRequested, this, [this] { switchFromMenuTo(&owners()); });
    connect(menu, &frmAvvio::dogsRequested, this, [this] { switchFromMenuTo(&dogs()); });
    connect(menu, &frmAvvio::scheduleRequested, this, [this] { switchFromMenuTo(&schedule()); });
    connect(menu, &frmAvvio::websiteRequested, this, [this] { m_context.platform.shell.openUrl(MakerLinks::webUrl()); });
    // The info and splash windows live on the stack and exec runs them modally, so each request
    // builds a fresh window that is destroyed when it closes.
    connect(menu, &frmAvvio::infoRequested, this, [this, menu] {
        frmInfo window(m_context, menu);
        window.exec();
    });
    connect(menu, &frmAvvio::splashRequested, this, [this, menu] {
        frmSplash window(m_context, menu);
        window.exec();
    });
    connect(menu, &frmAvvio::helpRequested, this, [this, menu] { openHelp(m_context, menu, HelpPage::MainMenu); });
    connect(menu, &frmAvvio::exitRequested, this, &Application::quitRequested);
    connect(menu, &frmAvvio::backupRequested, this, [this, menu] { BackupActions::backUp(m_context, menu); });
    connect(menu, &frmAvvio::restoreRequested, this, [this, menu] { BackupActions::restore(m_context, menu); });
    connect(menu, &frmAvvio::importRequested, this, [this, menu] { frmImporta::open(m_context, menu); });
    connect(menu, &frmAvvio::matingPlanRequested, this, [this, menu] { frmPianoAccoppiamenti::open(m_context, menu); });
    connect(menu, &frmAvvio::kennelFiguresRequested, this, [this, menu] { frmConsanguineita::open(m_context, menu); });
    return *menu;
}

frmCambiaPassword &Application::changePassword()
{
    if (!m_changePassword) {
        m_changePassword = std::make_unique<frmCambiaPassword>(m_context);
        // Connected once, together with the window's creation; showEmpty is what returns the user
        // to the password window after a change.
        connect(m_changePassword.get(), &frmCambiaPassword::closed, m_password.get(), &frmPassword::showEmpty);
    }
    return *m_changePassword;
}

Application::~Application() = default;

namespace {

// Builds the window only on the first call; later calls ignore mainMenu and return the same
// object.
template<typename Window>
Window &madeOnce(std::unique_ptr<Window> &window, AppContext &context, QWidget *mainMenu)
{
    if (!window)
        window = std::make_unique<Window>(context, mainMenu);
    return *window;
}

} // namespace

frmClienti &Application::owners()
{
    // Calling mainMenu() here makes the menu, with all its connections, if it does not exist yet.
    return madeOnce(m_owners, m_context, &mainMenu());
}

frmCani &Application::dogs()
{
    return madeOnce(m_dogs, m_context, &mainMenu());
}

frmScadenzario &Application::schedule()
{
    // Not built through madeOnce, because the health entry opener must be installed once, right
    // after construction.
    if (!m_schedule) {
        m_schedule = std::make_unique<frmScadenzario>(m_context, &mainMenu());
        // A health booklet's row of the imminent list opens the dog's booklet
        // on that entry: the schedule knows the positions, the dogs the window.
        m_schedule->setHealthEntryOpener([this](QWidget *parent, qint64 dog, qint64 entry) {
            // The lambda captures this; it holds because m_schedule is a member and is destroyed
            // together with the Application.
            frmSaluteCane::openOn(m_context, parent, dog, entry);
        });
    }
    return *m_schedule;
}

void Application::start()
{
    m_password->show();
}

void Application::enterMainMenu()
{
    mainMenu().showMaximized();
    m_password->hide();
}

void Application::switchFromMenuTo(QWidget *archive)
{
    archive->showMaximized();
    // m_mainMenu is dereferenced unchecked; this is only reached from the menu's own signals, so
    // the menu already exists.
    m_mainMenu->hide();
}
