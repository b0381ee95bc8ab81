// The second window: one large styled text area with a tab's Big Ideas and,
// when a challenge is chosen, its answer, and a "Close" button. It exists at
// most once at a time; closing it by its title bar ends it, and the next
// use makes a new one.
#pragma once

#include <QPointer>
#include <QWidget>

class QPushButton;
class QTextEdit;

namespace corvanel {

class EdgeLockLayout;
class TabHost;
struct TabDefinition;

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
  // one, and so does the window itself unless maximised or full screen,
  // within its screen's free area.
  void SetZoom(double zoom);

  // Every show brings the window up: restored when minimized, raised above
  // the main window and made active, even when it was already open behind,
  // with the focus on its text, where a reader starts reading. Hiding it
  // gives the focus back to the control that asked for it.
  void setVisible(bool visible) override;
  // The control the focus goes back to when the window hides (the logo
  // that opened it).
  void ReturnFocusTo(QWidget* control) { returnFocus_ = control; }

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  BigIdeasWindow();
  ~BigIdeasWindow() override;
  void Layout();
  void CreateControls();
  // The window's size at the zoom (`zoomed`; else the size it has), and
  // its smallest, held within the free area of its screen (`Room`, its
  // frame taken off), and the window kept on it.
  QSize Room() const;
  void NoteLayout();
  void FitItsScreen(bool zoomed);

  QWidget* content_ = nullptr;
  EdgeLockLayout* layout_ = nullptr;
  QPushButton* closeButton_ = nullptr;
  QTextEdit* textArea_ = nullptr;
  QPointer<QWidget> returnFocus_;
  double zoom_ = 1.0;
  QSize layoutWanted_;  // the layout the window has where its screen leaves room
  bool heldByScreen_ = false;
};

// A tab's logo pressed: the window filled with the tab's Big Ideas, led by
// the answer to the challenge chosen in the tab's challenge menu, and
// brought up. False, as for every press of a logo.
bool ShowBigIdeasOf(const TabHost& host, const TabDefinition& tab);

}  // namespace corvanel
