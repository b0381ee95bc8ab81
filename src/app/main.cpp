// Start-up: the application object, the main window as the default window,
// the application's Open step, then the event loop. Qt 6 supports
// high-resolution displays on its own.
#include <QEvent>

#include "app/big_ideas_window.h"
#include "app/corvanel_app.h"
#include "app/corvanel_window.h"

int main(int argc, char** argv) {
  corvanel::CorvanelApp app(argc, argv);
  corvanel::CorvanelWindow::CorvanelWindowInstance();
  app.Event_Open();
  const int exitCode = corvanel::CorvanelApp::exec();

  if (corvanel::BigIdeasWindow* bigIdeas = corvanel::BigIdeasWindow::ExistingInstance()) {
    bigIdeas->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
  delete corvanel::CorvanelWindow::ExistingInstance();
  return exitCode;
}
