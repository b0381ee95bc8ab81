// The application object: version data, the icon, the menu bar, and the
// Open handler that brings up the main window with the Big Ideas window
// hidden.
#pragma once

#include <QApplication>
#include <QIcon>
#include <QString>
#include <QStringList>

#include <array>

namespace corvanel {

// The version data in the order it is handed over: five numbers, then a
// notice, the short version text and the description.
struct VersionData {
  std::array<int, 5> Numbers;
  QString Notice;
  QString ShortVersion;
  QString Description;
};

const VersionData& ApplicationVersionData();

// The version as the platform and the package carry it, "1.2.0.3":
// major.minor.bug-fix.build (the stage number is left out).
QString ApplicationVersionText();

// The program's icon at every size it is drawn at, compiled in.
QIcon ApplicationIcon();

// The application's Open step: the main window (created and opened when
// there is none) shown, the Big Ideas window (created when there is none)
// hidden. Running it again changes nothing more.
void OpenApplicationWindows();

class CorvanelApp : public QApplication {
  Q_OBJECT
 public:
  CorvanelApp(int& argc, char** argv);

  void Event_Open();
};

}  // namespace corvanel
