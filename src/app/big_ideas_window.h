// The second window: one large styled text area with a tab's Big Ideas and,
// when a challenge is chosen, its answer, and a "Close" button. It exists at
// most once at a time; closing it by its title bar ends it, and the next
// use makes a new one.
#pragma once

#include <QWidget>

class QPushButton;
class QTextEdit;

namespace corvanel {

class EdgeLockLayout;

class BigIdeasWindow : public QWidget {
  Q_OBJECT
 public:
  // The open Big Ideas window, created (hidden) when there is none.
  static BigIdeasWindow* BigIdeasWindowInstance();
  // The open one, or null; never creates one.
  static BigIdeasWindow* ExistingInstance();

  QPushButton* BigIdeasClosePushButton() const { return closeButton_; }
  QTextEdit* BigIdeasTextArea() const { return textArea_; }

  void BigIdeasClosePushButton_Action();
  void Event_Close();

  // The main window's zoom: the text, the button and their layout grow as
  // one, and so does the window itself unless maximised or full screen.
  void SetZoom(double zoom);

  // Every show brings the window up: restored when minimized, raised above
  // the main window and made active, even when it was already open behind.
  void setVisible(bool visible) override;

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  BigIdeasWindow();
  ~BigIdeasWindow() override;
  void Layout();
  void CreateControls();

  QWidget* content_ = nullptr;
  EdgeLockLayout* layout_ = nullptr;
  QPushButton* closeButton_ = nullptr;
  QTextEdit* textArea_ = nullptr;
  double zoom_ = 1.0;
};

}  // namespace corvanel
