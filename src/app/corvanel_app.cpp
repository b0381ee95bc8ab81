#include "app/corvanel_app.h"

#include <QDirIterator>
#include <QEvent>
#include <QWindow>

#include <utility>

#include "app/big_ideas_window.h"
#include "app/corvanel_window.h"
#include "app/main_menu_bar.h"
#include "app/open_handler.h"
#include "app/version_numbers.h"

namespace corvanel {

const VersionData& ApplicationVersionData() {
  static const VersionData data{
      kVersionNumbers,
      QStringLiteral("Copyright 2024 Quenmoor, www.quenmoor.example"),
      QStringLiteral("1-2"),
      QStringLiteral(
          "Explore how the Corvanel creates day/night cycles, seasons, and climate regimes."),
  };
  return data;
}

QString ApplicationVersionText() {
  const std::array<int, 5>& n = ApplicationVersionData().Numbers;
  return QStringLiteral("%1.%2.%3.%4").arg(n[0]).arg(n[1]).arg(n[2]).arg(n[4]);
}

QIcon ApplicationIcon() {
  QIcon icon;
  QDirIterator sizes(QStringLiteral(":/icons"), {QStringLiteral("*.png")}, QDir::Files,
                     QDirIterator::Subdirectories);
  while (sizes.hasNext()) {
    icon.addFile(sizes.next());
  }
  return icon;
}

namespace {

// Gives every window the program's icon once the main window's first frame
// is on the screen: decoding its seven sizes and handing them to the
// window system would hold that frame back, and the desktop shows the
// entry's icon meanwhile.
class IconAfterFirstFrame : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
      watched->removeEventFilter(this);
      // The desktop's frame is round the window now: fitted again in it
      // before this exposure paints the first frame, so that a zoom the
      // frame lets fit shows from the start, and laid out at once.
      FitAgainOnceFramed(*CorvanelWindow::CorvanelWindowInstance(), StartRequest());
      QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
      // Queued: after the frame this exposure paints.
      QMetaObject::invokeMethod(
          qApp, [] { QGuiApplication::setWindowIcon(ApplicationIcon()); }, Qt::QueuedConnection);
      deleteLater();
    }
    return false;
  }
};

}  // namespace

void OpenApplicationWindows() {
  CorvanelWindow* window = CorvanelWindow::CorvanelWindowInstance();
  window->show();
  static bool iconAsked = false;
  if (!std::exchange(iconAsked, true) && window->windowHandle() != nullptr) {
    window->windowHandle()->installEventFilter(new IconAfterFirstFrame(window));
  }
  window->raise();
  BigIdeasWindow::BigIdeasWindowInstance()->hide();
}

CorvanelApp::CorvanelApp(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(QStringLiteral("Corvanel"));
  setApplicationVersion(ApplicationVersionText());
  setOrganizationName(QStringLiteral("Quenmoor"));
  // The desktop entry's name lets the desktop match the windows with the
  // entry (and its icon); the windows' own icon comes with the first frame.
  setDesktopFileName(QStringLiteral(CORVANEL_APP_ID));
  // The main window's Close handler decides when the run ends, Big Ideas
  // open or not.
  setQuitOnLastWindowClosed(false);
  // Built now so the main window finds it ready.
  MainMenuBar::MainMenuBarInstance();
}

void CorvanelApp::Event_Open() { OpenApplicationWindows(); }

}  // namespace corvanel
