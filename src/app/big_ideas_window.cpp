#include "app/big_ideas_window.h"

#include <QCloseEvent>
#include <QFont>
#include <QPalette>
#include <QPointer>
#include <QPushButton>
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
  const QSize unzoomed = layout_->LayoutSize();
  zoom_ = zoom;
  closeButton_->setFont(HelveticaPixels(ZoomedLength(kButtonTextSize, zoom)));
  // The text shows magnified, its font and all.
  static_cast<TextArea*>(textArea_)->SetZoom(zoom);
  setMinimumSize(ZoomedRect(QRect(0, 0, kWidth, kMinimumHeight), zoom).size());
  layout_->SetZoom(zoom);
  if (!(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
    resize(ZoomedRect(QRect(QPoint(), unzoomed), zoom).size());
    if (isVisible()) KeepWindowOnScreen(*this);
  }
}

void BigIdeasWindow::setVisible(bool visible) {
  const bool wasVisible = isVisible();
  QWidget::setVisible(visible);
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
