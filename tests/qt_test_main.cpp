// Runs the tests inside a QApplication on the offscreen platform, with the
// drawing context's strict checks on: a non-finite coordinate fails loudly.
// The window opens at 100% on the test's screen, and the settings it
// remembers go to a folder of the run's own, under the program's names.
#include <gtest/gtest.h>
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdlib>

#include "drawing/graphics.h"

// The platform and its screens, as the build gives them.
#ifndef CORVANEL_TEST_PLATFORM
#define CORVANEL_TEST_PLATFORM "offscreen"
#endif

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", CORVANEL_TEST_PLATFORM, 0);
  setenv("CORVANEL_ZOOM", "100", 1);
  QApplication app(argc, argv);
  // The names the program's settings go under, as the application object
  // gives them.
  QCoreApplication::setOrganizationName(QStringLiteral("Quenmoor"));
  QCoreApplication::setApplicationName(QStringLiteral("Corvanel"));
  QTemporaryDir settings;
  for (QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat}) {
    for (QSettings::Scope scope : {QSettings::UserScope, QSettings::SystemScope}) {
      QSettings::setPath(format, scope, settings.path());
    }
  }
  corvanel::Graphics::SetStrictChecking(true);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
