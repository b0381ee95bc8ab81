#include "app/corvanel_app.h"

#include "app/big_ideas_window.h"
#include "app/corvanel_window.h"
#include "app/main_menu_bar.h"

namespace corvanel {

const VersionData& ApplicationVersionData() {
  static const VersionData data{
      {1, 2, 0, 0, 3},
      QStringLiteral("Copyright 2024 Quenmoor, www.quenmoor.example"),
      QStringLiteral("1-2"),
      QStringLiteral(
          "Explore how the Corvanel creates day//night cycles, seasons, and climate regimes."),
  };
  return data;
}

void OpenApplicationWindows() {
  CorvanelWindow* window = CorvanelWindow::CorvanelWindowInstance();
  window->show();
  window->raise();
  BigIdeasWindow::BigIdeasWindowInstance()->hide();
}

CorvanelApp::CorvanelApp(int& argc, char** argv) : QApplication(argc, argv) {
  const VersionData& version = ApplicationVersionData();
  setApplicationName(QStringLiteral("Corvanel"));
  // major.minor.bug and the build number; the fourth number is the stage.
  setApplicationVersion(QStringLiteral("%1.%2.%3.%4")
                            .arg(version.Numbers[0])
                            .arg(version.Numbers[1])
                            .arg(version.Numbers[2])
                            .arg(version.Numbers[4]));
  setOrganizationName(QStringLiteral("Quenmoor"));
  // The main window's Close handler decides when the run ends, Big Ideas
  // open or not.
  setQuitOnLastWindowClosed(false);
  // Built now so the main window finds it ready.
  MainMenuBar::MainMenuBarInstance();
}

void CorvanelApp::Event_Open() { OpenApplicationWindows(); }

}  // namespace corvanel
