// Runs the tests inside a QApplication on the offscreen platform, with the
// drawing context's strict checks on: a non-finite coordinate fails loudly.
// The settings live in a folder of the run's own, so no test reads or
// writes the user's, and no test program sees another's.
#include <gtest/gtest.h>
#include <QApplication>
#include <QTemporaryDir>

#include <cstdlib>

#include "platform/graphics.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QTemporaryDir settings;
  setenv("XDG_CONFIG_HOME", settings.path().toLocal8Bit().constData(), 1);
  QApplication app(argc, argv);
  corvanel::Graphics::SetStrictChecking(true);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
