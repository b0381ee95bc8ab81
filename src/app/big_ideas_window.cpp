#include "app/big_ideas_window.h"

#include <QCloseEvent>
#include <QFont>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QTextCursor>
#include <QTextEdit>

#include "app/corvanel_window.h"
#include "app/window_fit.h"
#include "platform/accessibility.h"
#include "platform/edge_lock_layout.h"
#include "platform/text_area.h"

namespace corvanel {

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 756;
constexpr int kMinimumHeight = 700;
constexpr int kButtonTextSize = 16;
constexpr int kTextSize = 18;
const QColor kBackColor(240, 240, 160);

QPointer<BigIdeasWindow>& OpenBigIdeas() {
  static QPointer<BigIdeasWindow> window;
  return window;
}

QFont HelveticaPixels(int pixelSize) {
  QFont font(QStringLiteral("Helvetica"));
  font.setPixelSize(pixelSize);
  font.setBold(false);
  return font;
}

}  // namespace

BigIdeasWindow* BigIdeasWindow::BigIdeasWindowInstance() {
  QPointer<BigIdeasWindow>& window = OpenBigIdeas();
  if (window.isNull()) {
    window = new BigIdeasWindow();
  }
  return window;
}

BigIdeasWindow* BigIdeasWindow::ExistingInstance() { return OpenBigIdeas().data(); }

BigIdeasWindow::BigIdeasWindow() : QWidget(nullptr, Qt::Window) {
  // Closing by the title bar ends the window; the next use makes a new one.
  setAttribute(Qt::WA_DeleteOnClose);
  Layout();
  CreateControls();
  if (const CorvanelWindow* main = CorvanelWindow::ExistingInstance()) SetZoom(main->Zoom());
}

BigIdeasWindow::~BigIdeasWindow() {
  if (OpenBigIdeas().data() == this) {
    OpenBigIdeas().clear();
  }
}

void BigIdeasWindow::Layout() {
  setWindowTitle(QStringLiteral("Big Ideas"));
  resize(kWidth, kHeight);
  setMinimumSize(kWidth, kMinimumHeight);
  setMaximumSize(32000, 32000);
  QPalette backdrop = palette();
  backdrop.setColor(QPalette::Window, kBackColor);
  setPalette(backdrop);
  setAutoFillBackground(true);
  // No menu bar of its own: the whole window is the content area.
  content_ = this;
  layout_ = new EdgeLockLayout(content_, QSize(kWidth, kHeight));
  layoutWanted_ = QSize(kWidth, kHeight);
}

void BigIdeasWindow::CreateControls() {
  closeButton_ = new QPushButton(QStringLiteral("Close"), content_);
  closeButton_->setObjectName(QStringLiteral("BigIdeasClosePushButton"));
  closeButton_->setDefault(true);
  closeButton_->setFont(HelveticaPixels(kButtonTextSize));
  layout_->Add(closeButton_, QRect(900, 720, 80, 20), kLockRight | kLockBottom);
  connect(closeButton_, &QPushButton::clicked, this,
          &BigIdeasWindow::BigIdeasClosePushButton_Action);

  textArea_ = new TextArea(content_);
  textArea_->setObjectName(QStringLiteral("BigIdeasTextArea"));
  textArea_->setReadOnly(false);
  textArea_->setFont(HelveticaPixels(kTextSize));
  QPalette colors = textArea_->palette();
  colors.setColor(QPalette::Base, kBackColor);
  colors.setColor(QPalette::Text, QColor(0, 0, 0));
  textArea_->setPalette(colors);
  textArea_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  textArea_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  // A typed tab moves the focus instead of entering the text.
  textArea_->setTabChangesFocus(true);
  // Unnamed: the window's title already names it, and its text begins with
  // the heading "Big Ideas" a reader says as the line at the caret.
  SayTextEndsAsLines(textArea_);
  layout_->Add(textArea_, QRect(20, 20, 960, 688), kLockLeft | kLockTop | kLockRight | kLockBottom);

  setTabOrder(closeButton_, textArea_);

  // Escape closes it as "Close" does, wherever its focus is.
  auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
  connect(escape, &QShortcut::activated, this, &BigIdeasWindow::BigIdeasClosePushButton_Action);
}

void BigIdeasWindow::SetZoom(double zoom) {
  if (!(zoom > 0.0) || zoom == zoom_) return;
  NoteLayout();
  zoom_ = zoom;
  layout_->SetZoom(zoom);
  closeButton_->setFont(HelveticaPixels(ZoomedLength(kButtonTextSize, zoom)));
  // The text shows magnified, its font and all.
  static_cast<TextArea*>(textArea_)->SetZoom(zoom);
  FitItsScreen(true);
}

void BigIdeasWindow::NoteLayout() {
  // The layout the window has, as the user sized it; not while its screen
  // holds it smaller than that: then the one it had before, which it takes
  // again where there is room.
  if (!heldByScreen_ && size() != ZoomedRect(QRect(QPoint(), layoutWanted_), zoom_).size()) {
    layoutWanted_ = layout_->LayoutSize();
  }
}

QSize BigIdeasWindow::Room() const {
  const QScreen* shown = screen();
  if (shown == nullptr) return QSize(kMainWindowMaximum, kMainWindowMaximum);
  return shown->availableGeometry().size().shrunkBy(FrameMargins(*this));
}

void BigIdeasWindow::FitItsScreen(bool zoomed) {
  // Never larger than its screen's free area, its frame included: the
  // Close button stays in reach at any zoom.
  const QSize room = Room();
  if (!zoomed) NoteLayout();
  setMinimumSize(ZoomedRect(QRect(0, 0, kWidth, kMinimumHeight), zoom_).size().boundedTo(room));
  if (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen)) return;
  const QSize wanted = ZoomedRect(QRect(QPoint(), layoutWanted_), zoom_).size();
  heldByScreen_ = wanted.width() > room.width() || wanted.height() > room.height();
  if (zoomed || heldByScreen_) resize(wanted.boundedTo(room));
  if (isVisible()) KeepWindowOnScreen(*this);
}

void BigIdeasWindow::setVisible(bool visible) {
  const bool wasVisible = isVisible();
  QWidget::setVisible(visible);
  // On the screen it shows on, whose room may differ from the last one's.
  if (visible && !wasVisible) FitItsScreen(false);
  if (!visible) {
    if (wasVisible && returnFocus_ != nullptr) {
      returnFocus_->window()->activateWindow();
      returnFocus_->setFocus(Qt::OtherFocusReason);
    }
    return;
  }
  if (isMinimized()) {
    setWindowState(windowState() & ~Qt::WindowMinimized);
  }
  raise();
  activateWindow();
  textArea_->moveCursor(QTextCursor::Start);
  // A reader given the focus says the line at the caret, then the text's
  // description: the rest of the text, so that opening the window reads it
  // all once (the heading "Big Ideas", or an answer's first line, is not
  // said again). The line as the window shows it now, laid out at its size;
  // set before the focus comes, as readers keep what they first learn.
  QTextCursor line = textArea_->textCursor();
  line.movePosition(QTextCursor::EndOfLine);
  textArea_->setAccessibleDescription(textArea_->toPlainText().mid(line.position()).trimmed());
  textArea_->setFocus(Qt::OtherFocusReason);
}

void BigIdeasWindow::BigIdeasClosePushButton_Action() { BigIdeasWindowInstance()->hide(); }

void BigIdeasWindow::Event_Close() { BigIdeasWindowInstance()->hide(); }

void BigIdeasWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  Event_Close();
  // Ended: forget it now so the next request makes a new window while
  // this one waits for its deferred deletion.
  if (OpenBigIdeas().data() == this) {
    OpenBigIdeas().clear();
  }
}

}  // namespace corvanel
