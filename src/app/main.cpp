// Start-up: the application object, the main window as the default window,
// the application's Open step, then the event loop. Qt 6 supports
// high-resolution displays on its own. "--version" and "--help" are
// answered before anything starts, so they need no display; so is a wrong
// "--zoom".
#include <QEvent>

#include <cstdio>
#include <cstdlib>

#include "app/big_ideas_window.h"
#include "app/corvanel_app.h"
#include "app/corvanel_window.h"
#include "app/zoom.h"

int main(int argc, char** argv) {
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  if (const std::optional<QString> answer = corvanel::CommandLineAnswer(arguments)) {
    std::fputs(answer->toLocal8Bit().constData(), stdout);
    return std::fflush(stdout) == 0 ? 0 : 1;
  }
  const corvanel::ZoomRequest zoom =
      corvanel::StartZoomRequest(arguments, QString::fromLocal8Bit(std::getenv("CORVANEL_ZOOM")));
  if (!zoom.Error.isEmpty()) {
    std::fputs(zoom.Error.toLocal8Bit().constData(), stderr);
    return 2;
  }
  std::fputs(zoom.Warning.toLocal8Bit().constData(), stderr);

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
