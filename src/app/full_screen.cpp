// "Full Screen": the main window fills the screen, for a projector, and
// comes back as it was. The edge locks grow the diagrams with it.
#include <QKeyEvent>

#include "app/corvanel_window.h"

namespace corvanel {

bool CorvanelWindow::ViewFullScreen_Action() {
  // Toggling the one flag keeps the others: a maximised window comes back
  // maximised.
  setWindowState(windowState() ^ Qt::WindowFullScreen);
  return true;
}

void CorvanelWindow::keyPressEvent(QKeyEvent* event) {
  // Reaches the window only when the control with the focus (an open menu,
  // a text area) did not use the key itself.
  if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier && isFullScreen()) {
    ViewFullScreen_Action();
    event->accept();
    return;
  }
  QMainWindow::keyPressEvent(event);
}

}  // namespace corvanel
