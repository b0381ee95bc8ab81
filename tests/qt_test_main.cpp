// Runs the tests inside a QApplication on the offscreen platform, with the
// drawing context's strict checks on: a non-finite coordinate fails loudly.
// Settings go to a folder of the test program's own, never the user's.
#include <gtest/gtest.h>
#include <QApplication>
#include <QSettings>
#include <QTemporaryDir>

#include <cstdlib>

#include "platform/graphics.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  const QTemporaryDir settings;
  QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settings.path());
  QSettings::setPath(QSettings::IniFormat, QSettings::UserScope, settings.path());
  corvanel::Graphics::SetStrictChecking(true);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
