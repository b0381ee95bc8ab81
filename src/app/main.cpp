// Start-up: the application object, the main window as the default window,
// the application's Open step, then the event loop. Qt 6 supports
// high-resolution displays on its own. The command line is read before
// anything starts: the help, the version and a usage error need no display,
// and without a display the program says so instead of starting.
#include <QEvent>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "app/big_ideas_window.h"
#include "app/command_line.h"
#include "app/corvanel_app.h"
#include "app/corvanel_window.h"
#include "app/display_check.h"
#include "app/zoom.h"

namespace {

// The help or the version on standard output, a usage error on standard
// error. Output that cannot be written (a closed or full standard output)
// is a failure, said on standard error: status 1.
int Answer(const corvanel::CommandLineReply& reply) {
  std::fputs(reply.Err.toLocal8Bit().constData(), stderr);
  const QByteArray out = reply.Out.toLocal8Bit();
  errno = 0;
  int problem = 0;
  if (std::fwrite(out.constData(), 1, static_cast<std::size_t>(out.size()), stdout) !=
      static_cast<std::size_t>(out.size())) {
    problem = errno != 0 ? errno : EIO;
  }
  errno = 0;
  if (std::fflush(stdout) != 0 && problem == 0) problem = errno != 0 ? errno : EIO;
  if (problem == 0) return reply.ExitStatus;
  std::fprintf(stderr, "corvanel: write error: %s\n", std::strerror(problem));
  return 1;
}

QString EnvironmentValue(const char* name) { return QString::fromLocal8Bit(std::getenv(name)); }

}  // namespace

int main(int argc, char** argv) {
  QStringList arguments;
  for (int i = 1; i < argc; ++i) arguments << QString::fromLocal8Bit(argv[i]);
  const corvanel::CommandLine commandLine = corvanel::ParseCommandLine(arguments);
  if (const std::optional<corvanel::CommandLineReply>& reply = commandLine.Reply) {
    return Answer(*reply);
  }
  const QString noDisplay = corvanel::MissingDisplayMessage(commandLine, EnvironmentValue);
  if (!noDisplay.isEmpty()) {
    std::fputs(noDisplay.toLocal8Bit().constData(), stderr);
    return corvanel::kUsageErrorStatus;
  }
  // The command line's zoom was checked with the rest of it; the
  // environment's is passed over with a warning when it is no zoom.
  const corvanel::ZoomRequest zoom =
      corvanel::StartZoomRequest(corvanel::OptionValue(commandLine, QStringLiteral("--zoom")),
                                 EnvironmentValue("CORVANEL_ZOOM"));
  std::fputs(zoom.Warning.toLocal8Bit().constData(), stderr);

  std::optional<corvanel::DisplayFailureWatch> watch(std::in_place);
  corvanel::CorvanelApp app(argc, argv);
  watch.reset();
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
