// Runs the tests inside a QApplication on the offscreen platform, with the
// drawing context's strict checks on: a non-finite coordinate fails loudly.
#include <gtest/gtest.h>
#include <QApplication>

#include <cstdlib>

#include "platform/graphics.h"

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication app(argc, argv);
  corvanel::Graphics::SetStrictChecking(true);
  testing::InitGoogleTest(&argc, argv);
  return RUN_ALL_TESTS();
}
