// The main window's frame: construction, the single instance, the content
// area with its edge locks, the tab lookups and closing.
#include "app/corvanel_window.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QMoveEvent>
#include <QPalette>
#include <QPointer>
#include <QResizeEvent>
#include <QTabWidget>
#include <QWheelEvent>

#include "app/full_screen.h"
#include "app/main_menu_bar.h"
#include "app/menu_commands.h"
#include "app/place_controller.h"
#include "app/play_controller.h"
#include "app/window_fit.h"
#include "platform/accessibility.h"
#include "platform/canvas.h"
#include "platform/edge_lock_layout.h"
#include "platform/plain_text.h"
#include "platform/zoom_style.h"
#include "tabs/tab_registry.h"

namespace corvanel {

namespace {

QPointer<CorvanelWindow>& OpenWindow() {
  static QPointer<CorvanelWindow> window;
  return window;
}

}  // namespace

CorvanelWindow* CorvanelWindow::CorvanelWindowInstance() {
  QPointer<CorvanelWindow>& window = OpenWindow();
  if (window.isNull()) {
    // Stored before opening so that the Open handler finds the window being
    // opened, and a second request never makes a second window.
    window = new CorvanelWindow();
  }
  if (!window->opened_) {
    window->opened_ = true;
    window->Event_Open();
  }
  return window;
}

CorvanelWindow* CorvanelWindow::ExistingInstance() { return OpenWindow().data(); }

CorvanelWindow::CorvanelWindow(QWidget* parent) : QMainWindow(parent) {
  // The menu bar shows the commands as they are registered.
  commands_ = new MenuCommands(this);
  // Before any control exists: Qt keeps the first interface made for one.
  InstallAccessibleFactory();
  // Names and values from outside shown as written in every message box
  // and tooltip, Qt's own dialogs' too.
  KeepTextsAsWritten();
  Layout();
  CreateControls();
  SetUpAccessibility();
  AddMenuHandlers();
  player_ = std::make_unique<PlayController>(*this, *this, *commands_);
  place_ = std::make_unique<PlaceController>(*this, *this, *commands_);
}

CorvanelWindow::~CorvanelWindow() = default;

void CorvanelWindow::Layout() {
  // The menus, dialogs and the style's indicators follow the zoom.
  InstallZoomStyle();
  MainMenuBar* bar = MainMenuBar::MainMenuBarInstance();
  setMenuBar(bar);
  bar->Show(*commands_);
  setWindowTitle(QStringLiteral("Quenmoor: Corvanel"));

  QPalette backdrop = palette();
  backdrop.setColor(QPalette::Window, QColor(255, 255, 240));
  setPalette(backdrop);

  // The central widget is the content area: the menu bar sits above it
  // inside the window, and the content keeps its designed size.
  content_ = new QWidget(this);
  content_->setObjectName(QStringLiteral("CorvanelWindowContent"));
  content_->setAutoFillBackground(true);
  content_->setMinimumSize(kMainContentWidth, kMainContentMinimumHeight);
  setCentralWidget(content_);
  // The content sets the lowest size; the highest is the window's own, menu
  // bar included, as the window manager is told.
  layout()->setSizeConstraint(QLayout::SetMinimumSize);
  setMaximumSize(kMainWindowMaximum, kMainWindowMaximum);
  resize(kMainContentWidth, height());
  SetContentHeight(*this, kMainContentHeight);

  layout_ = new EdgeLockLayout(content_, QSize(kMainContentWidth, kMainContentHeight));
  // Made at 100%: it takes the menu bar's designed height now.
  zoom_ = std::make_unique<WindowZoom>(*this, *content_, *layout_);
  fullScreen_ = std::make_unique<FullScreen>(*this, *content_, *zoom_);
}

Canvas* CorvanelWindow::CanvasControl(const QString& name) const { return Control<Canvas>(name); }

QObject* CorvanelWindow::FindControl(const QString& name, const QMetaObject& type) const {
  if (QObject* known = controls_.value(name)) return type.cast(known);
  for (QObject* found : findChildren<QObject*>(name)) {
    if (type.cast(found) != nullptr) return found;
  }
  return nullptr;
}

std::int64_t CorvanelWindow::CurrentTab() const {
  return Control<QTabWidget>(QStringLiteral("NavigationTabPanel"))->currentIndex();
}

QString CorvanelWindow::TabTitle(std::int64_t tab) const {
  return Control<QTabWidget>(QStringLiteral("NavigationTabPanel"))
      ->tabText(static_cast<int>(tab))
      .remove(QLatin1Char('&'));
}

void CorvanelWindow::RequestRedraw(const QString& canvasName) {
  Canvas* canvas = CanvasControl(canvasName);
  canvas->Refresh();
  // Every change a diagram shows comes through here; a listening reader
  // hears the new description where the user is.
  AnnounceChange(canvas);
}

bool CorvanelWindow::PaintTabOn(std::int64_t tab, Graphics& g) {
  if (tab < 0 || tab >= static_cast<std::int64_t>(TabDefinitions().size())) {
    return false;
  }
  CanvasControl(QString::fromUtf8(TabAt(tab).Canvas))->PaintOn(g);
  return true;
}

std::optional<PlaceClock> CorvanelWindow::ClockOnDay(std::int64_t day) const {
  return place_->ClockOnDay(day);
}

std::string CorvanelWindow::ClockPlaceName() const { return place_->ClockPlaceName(); }

std::string CorvanelWindow::PlaceNameAtLatitude(std::int64_t latitudeScroll) const {
  return place_->PlaceNameAtLatitude(latitudeScroll);
}

void CorvanelWindow::NavigationTabPanel_Change() {
  // Nothing to do: whatever depends on the tab reads the tab panel when it
  // runs, and the page coming into view paints when Qt asks it to.
}

void CorvanelWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  Event_Close();
}

// The window's changes of state, size and place and the keys nothing with
// the focus took go to full screen; the wheel to the zoom. Qt sends some
// (a change of palette) while the window is still being built.
bool CorvanelWindow::ShowsFullScreen() const {
  return fullScreen_ != nullptr && fullScreen_->Shown();
}

void CorvanelWindow::keyPressEvent(QKeyEvent* event) {
  if (!fullScreen_->EscapePressed(*event)) QMainWindow::keyPressEvent(event);
}

void CorvanelWindow::changeEvent(QEvent* event) {
  QMainWindow::changeEvent(event);
  if (fullScreen_ != nullptr) fullScreen_->Changed(*event);
}

void CorvanelWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (fullScreen_ != nullptr) fullScreen_->Resized(event->spontaneous());
}

void CorvanelWindow::moveEvent(QMoveEvent* event) {
  QMainWindow::moveEvent(event);
  if (fullScreen_ != nullptr) fullScreen_->Moved(event->spontaneous());
}

void CorvanelWindow::wheelEvent(QWheelEvent* event) {
  if (!zoom_->Wheel(*event)) QMainWindow::wheelEvent(event);
}

void CorvanelWindow::Event_Close() {
  // Quit even while the Big Ideas window is still open.
  QCoreApplication::exit(0);
}

}  // namespace corvanel
