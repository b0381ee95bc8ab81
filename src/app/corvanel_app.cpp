#include "app/corvanel_app.h"

#include <QDirIterator>

#include "app/big_ideas_window.h"
#include "app/corvanel_window.h"
#include "app/main_menu_bar.h"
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

void OpenApplicationWindows() {
  CorvanelWindow* window = CorvanelWindow::CorvanelWindowInstance();
  window->show();
  window->raise();
  BigIdeasWindow::BigIdeasWindowInstance()->hide();
}

CorvanelApp::CorvanelApp(int& argc, char** argv) : QApplication(argc, argv) {
  setApplicationName(QStringLiteral("Corvanel"));
  setApplicationVersion(ApplicationVersionText());
  setOrganizationName(QStringLiteral("Quenmoor"));
  // Every window shows the program's icon; the desktop entry's name lets
  // the desktop match the windows with the entry (and its icon).
  setWindowIcon(ApplicationIcon());
  setDesktopFileName(QStringLiteral(CORVANEL_APP_ID));
  // The main window's Close handler decides when the run ends, Big Ideas
  // open or not.
  setQuitOnLastWindowClosed(false);
  // Built now so the main window finds it ready.
  MainMenuBar::MainMenuBarInstance();
}

void CorvanelApp::Event_Open() { OpenApplicationWindows(); }

}  // namespace corvanel
