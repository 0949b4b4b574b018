// The Help menu of the editor and the statistics window.
#include "drill/DrillHelpMenu.h"

#include "common/AboutWindow.h"
#include "common/HelpCalls.h"
#include "platform/Form.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

namespace drill
{

// Builds the Help menu on the given bar and connects its three commands to the shared help and
// About calls. The receiver of each connection is the context widget, so the commands stop working
// once it is destroyed.
void AddDrillHelpMenu(QMenuBar& bar, QWidget& context, const QString& searchCaption,
                      const platform::Form& cardWindow)
{
    QMenu* mnuhelp = bar.addMenu(QStringLiteral("&Help"));
    mnuhelp->setObjectName(QStringLiteral("mnuhelp"));
    QAction* contents = mnuhelp->addAction(QStringLiteral("&Contents"));
    contents->setObjectName(QStringLiteral("mnucontents"));
    contents->setShortcut(QKeySequence(Qt::Key_F1));
    QObject::connect(contents, &QAction::triggered, &context, [] { common::ShowHelpContents(); });
    QAction* search = mnuhelp->addAction(searchCaption);
    search->setObjectName(QStringLiteral("mnusearchhelp"));
    QObject::connect(search, &QAction::triggered, &context, [] { common::SearchHelpTopics(); });
    mnuhelp->addSeparator();
    QAction* about = mnuhelp->addAction(QStringLiteral("&About"));
    about->setObjectName(QStringLiteral("mnuabout"));
    // The card window is captured by reference and used only when About is chosen, so it must
    // outlive this connection.
    QObject::connect(about, &QAction::triggered, &context,
                     [&cardWindow] { common::ShowAboutForDrill(cardWindow); });
}

} // namespace drill
