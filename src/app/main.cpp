// Start-up: the application object, the main window as the default window,
// the application's Open step, then the event loop. Qt 6 supports
// high-resolution displays on its own. The command line is read before
// anything starts: the help, the version and a usage error need no display,
// and so does a wrong "--zoom".
#include <QEvent>

#include <cstdio>
#include <cstdlib>

#include "app/big_ideas_window.h"
#include "app/command_line.h"
#include "app/corvanel_app.h"
#include "app/corvanel_window.h"
#include "app/zoom.h"

int main(int argc, char** argv) {
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const corvanel::CommandLine commandLine = corvanel::ParseCommandLine(arguments);
  if (const std::optional<corvanel::CommandLineReply>& reply = commandLine.Reply) {
    // Through fprintf, which the fortified C library checks.
    std::fprintf(stderr, "%s", reply->Err.toLocal8Bit().constData());
    std::fprintf(stdout, "%s", reply->Out.toLocal8Bit().constData());
    // A help or version that could not be written is a failure.
    return std::fflush(stdout) == 0 ? reply->ExitStatus : 1;
  }
  const corvanel::ZoomRequest zoom =
      corvanel::StartZoomRequest(corvanel::OptionValue(commandLine, QStringLiteral("--zoom")),
                                 QString::fromLocal8Bit(std::getenv("CORVANEL_ZOOM")));
  if (!zoom.Error.isEmpty()) {
    std::fprintf(stderr, "%s", zoom.Error.toLocal8Bit().constData());
    return corvanel::kUsageErrorStatus;
  }
  std::fprintf(stderr, "%s", zoom.Warning.toLocal8Bit().constData());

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
