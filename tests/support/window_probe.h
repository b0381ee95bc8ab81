// Helpers for tests that drive the main window's controls: redraw requests
// per canvas, where a control stands in the window's content area, and
// what a listening reader is told.
#pragma once

#include <QRect>
#include <QString>
#include <QStringList>
#include <QTabWidget>

#include "app/corvanel_window.h"
#include "platform/accessibility.h"
#include "platform/canvas.h"
#include "platform/qt_printers.h"

namespace corvanel::test_support {

inline void ResetRedraws(const CorvanelWindow& w) {
  for (Canvas* canvas : w.findChildren<Canvas*>()) {
    canvas->ResetRedrawRequests();
  }
}

// Every redraw request since the last reset, one entry per request.
inline QStringList Redraws(const CorvanelWindow& w) {
  QStringList requests;
  for (const Canvas* canvas : w.findChildren<Canvas*>()) {
    for (int i = 0; i < canvas->RedrawRequests(); ++i) {
      requests << canvas->objectName();
    }
  }
  return requests;
}

// While it lives, a reader listens and every text told to readers is kept
// in `told`, as it is said.
class ToldToReaders {
 public:
  ToldToReaders()
      : previous_(ReplaceReaderLink({
            [] { return true; },
            [](QWidget*) {},
            [this](QWidget*, const QString& text) { told << text; },
            [](QWidget*) {},
        })) {}
  ~ToldToReaders() { ReplaceReaderLink(previous_); }
  ToldToReaders(const ToldToReaders&) = delete;
  ToldToReaders& operator=(const ToldToReaders&) = delete;

  QStringList told;

 private:
  ReaderLink previous_;
};

inline QTabWidget* Tabs(const CorvanelWindow& w) {
  return w.Control<QTabWidget>(QStringLiteral("NavigationTabPanel"));
}

// A control's rectangle in the content area's coordinates.
inline QRect InContent(const CorvanelWindow& w, const QWidget* widget) {
  return QRect(widget->mapTo(w.Content(), QPoint()), widget->size());
}

}  // namespace corvanel::test_support
