#include "platform/plain_text.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QEvent>
#include <QHelpEvent>
#include <QLabel>
#include <QMessageBox>
#include <QTextDocument>
#include <QToolTip>

namespace corvanel {

namespace {

// Sets each message box to show its text as written before it first
// shows, and shows a tooltip that Qt would take for markup as written.
class TextsAsWritten : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Polish) {
      if (auto* box = qobject_cast<QMessageBox*>(watched)) ShowAsWritten(*box);
      return false;
    }
    if (event->type() == QEvent::ToolTip && watched->isWidgetType()) {
      return ShowTip(*static_cast<QWidget*>(watched), *static_cast<QHelpEvent*>(event));
    }
    return false;
  }

 private:
  // The widget's tooltip, or the one of the row of a list under the
  // pointer (a folder's path in the file dialog's side bar), shown as
  // written when Qt would draw it as markup; false leaves it to Qt.
  static bool ShowTip(QWidget& widget, const QHelpEvent& help) {
    QString tip = widget.toolTip();
    QRect area;
    auto* view = qobject_cast<QAbstractItemView*>(widget.parentWidget());
    if (view != nullptr && view->viewport() == &widget) {
      const QModelIndex row = view->indexAt(help.pos());
      tip = row.data(Qt::ToolTipRole).toString();
      area = view->visualRect(row);
    }
    if (tip.isEmpty() || !Qt::mightBeRichText(tip)) return false;
    QToolTip::showText(help.globalPos(), Qt::convertFromPlainText(tip, Qt::WhiteSpaceNormal),
                       &widget, area);
    return true;
  }
};

}  // namespace

void ShowAsWritten(QLabel& label) { label.setTextFormat(Qt::PlainText); }

void ShowAsWritten(QMessageBox& box) { box.setTextFormat(Qt::PlainText); }

void KeepTextsAsWritten() {
  static bool installed = false;
  if (installed || qApp == nullptr) return;
  installed = true;
  qApp->installEventFilter(new TextsAsWritten(qApp));
}

}  // namespace corvanel
