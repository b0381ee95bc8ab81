// Start-up and the end of the run: version data, the application's Open
// step, and closing the main window quitting with exit code 0.
#include <QRegularExpression>
#include <QTimer>

#include "app/big_ideas_window.h"
#include "shell_fixture.h"
#include "support/waiting.h"

namespace corvanel {
namespace {

TEST(VersionData, FiveNumbersThenThreeTexts) {
  const VersionData& v = ApplicationVersionData();
  EXPECT_EQ(v.Numbers, (std::array<int, 5>{1, 2, 0, 0, 3}));
  EXPECT_TRUE(v.Notice.contains("Quenmoor"));
  EXPECT_TRUE(v.Notice.contains(QRegularExpression("\\b20\\d\\d\\b")));
  // The notice names the maker's web address as well as the year.
  EXPECT_TRUE(v.Notice.contains(QRegularExpression("\\bwww\\.[a-z0-9-]+\\.[a-z]+\\b")))
      << v.Notice.toStdString();
  EXPECT_EQ(v.ShortVersion, "1-2");
  EXPECT_EQ(v.Description,
            "Explore how the Corvanel creates day/night cycles, seasons, and climate regimes.");
}

using StartupTest = ShellTest;

TEST_F(StartupTest, OpenShowsTheMainWindowAndHidesBigIdeas) {
  BigIdeasWindow::BigIdeasWindowInstance()->show();
  window->hide();
  OpenApplicationWindows();
  EXPECT_TRUE(window->isVisible());
  EXPECT_TRUE(BigIdeasWindow::BigIdeasWindowInstance()->isHidden());
  EXPECT_EQ(CorvanelWindow::ExistingInstance(), window);
}

// The run ends with 0 when the main window closes, even with Big Ideas open.
TEST_F(StartupTest, ClosingTheMainWindowQuitsWithZero) {
  BigIdeasWindow::BigIdeasWindowInstance()->show();
  QTimer::singleShot(0, [this] { window->close(); });
  // Ends a run that nothing quit, with a code no quit uses.
  QTimer guard;
  guard.setSingleShot(true);
  QObject::connect(&guard, &QTimer::timeout, [] { QCoreApplication::exit(99); });
  guard.start(test_support::kPatience);
  EXPECT_EQ(QCoreApplication::exec(), 0) << "99: closing the main window did not end the run";
  OpenApplicationWindows();
}

}  // namespace
}  // namespace corvanel
