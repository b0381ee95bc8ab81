// The real desktop the X server tests run on (desktop_answers.sh and
// screen_frames.sh start it): its window manager, paused and let go on as
// a busy machine's is, and whether a switch is over with the window's own
// picture painted again.
#pragma once

#include <gtest/gtest.h>
#include <signal.h>

#include <QFile>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include "app/corvanel_app.h"
#include "app/corvanel_window.h"
#include "support/waiting.h"

namespace corvanel {

// The window manager's process, paused and let go on as a busy machine's
// is; never left paused.
class Desktop {
 public:
  Desktop() : pid_(qEnvironmentVariableIntValue("CORVANEL_TEST_DESKTOP_PID")) {}
  ~Desktop() { Resume(); }
  Desktop(const Desktop&) = delete;
  Desktop& operator=(const Desktop&) = delete;

  bool Known() const { return pid_ > 0; }
  bool Paused() const { return paused_; }
  // Stopped once the system says so: a signal is taken in its own time.
  void Pause() {
    if (paused_ || kill(pid_, SIGSTOP) != 0) return;
    paused_ = true;
    QFile stat(QStringLiteral("/proc/%1/stat").arg(pid_));
    EXPECT_TRUE(test_support::Reached(
        [&stat] {
          if (!stat.open(QIODevice::ReadOnly)) return false;
          const QByteArray fields = stat.readAll();
          stat.close();
          // The state follows the command's name in parentheses.
          const qsizetype name = fields.lastIndexOf(')');
          return name >= 0 && fields.mid(name + 2, 1) == "T";
        },
        "the window manager stopped"));
  }
  void Resume() {
    if (paused_ && kill(pid_, SIGCONT) == 0) paused_ = false;
  }

 private:
  int pid_;
  bool paused_ = false;
};

// No switch under way: the picture is the window's own again, no longer
// held under the old one.
inline bool Painting(const QWidget& window) {
  if (!window.updatesEnabled()) return false;
  for (const QWindow* shown : QGuiApplication::allWindows()) {
    if (shown->objectName() == QStringLiteral("HeldFrame")) return false;
  }
  return true;
}

// The program's main window, opened, shown and asked to be active; null,
// the failure told, where it never shows on the screen.
inline CorvanelWindow* ShowProgramWindow() {
  OpenApplicationWindows();
  CorvanelWindow* window = CorvanelWindow::ExistingInstance();
  EXPECT_NE(window, nullptr) << "no main window";
  if (window == nullptr) return nullptr;
  window->show();
  window->activateWindow();
  const testing::AssertionResult shown = test_support::Reached(
      [window] { return window->windowHandle()->isExposed(); }, "the window shown on the screen");
  EXPECT_TRUE(shown);
  return shown ? window : nullptr;
}

}  // namespace corvanel
