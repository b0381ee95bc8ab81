// The main window: it holds the solar model, the line-break field and the
// controls of its seven tabs, makes the controls from their rows and
// binds each to what serves it, and carries the menus and the objects
// that zoom it, switch it to full screen, keep the place and play the
// diagrams, handing them its events. Its tabs (tabs/, each with its
// controls, paint and texts), the controls' shared handlers (controls/)
// and the teaching content (content/) stand below it and reach it
// through TabHost only. The diagrams draw without any window.
#pragma once

#include <QHash>
#include <QMainWindow>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>

#include "app/tab_handler_list.h"
#include "app/window_zoom.h"
#include "controls/tab_host.h"
#include "model/solar_model.h"
#include "model/solar_time.h"

class QScrollBar;
class QLabel;
class QTimer;
class QTabWidget;

namespace corvanel {

class Canvas;
class EdgeLockLayout;
class FullScreen;
class Graphics;
class MenuCommands;
class PlaceController;
class PlayController;
struct WindowChrome;

class CorvanelWindow : public QMainWindow, public TabHost {
  Q_OBJECT
 public:
  // The open main window, created (with its settings, controls and menu
  // handlers, then its Open handler) when there is none.
  static CorvanelWindow* CorvanelWindowInstance();
  // The open main window, or null; never creates one.
  static CorvanelWindow* ExistingInstance();

  // Builds the window without opening it (Layout, CreateControls,
  // AddMenuHandlers); CorvanelWindowInstance() then runs Event_Open.
  explicit CorvanelWindow(QWidget* parent = nullptr);
  ~CorvanelWindow() override;

  // ---- State and controls ---------------------------------------------
  // The state (Model, CR, YearlyLat1, YearlyLat2) and Control<T>(name)
  // come with TabHost.
  Canvas* CanvasControl(const QString& name) const;
  // The handler names bound to a control's events at creation, in binding
  // order; empty for a control without bindings.
  QList<QString> BoundHandlers(const QString& control) const;
  // The tab panel's value: 0 "Overview" ... 6 "About".
  std::int64_t CurrentTab() const;
  // A tab's name as its tab shows it ("Earth's Orbit").
  QString TabTitle(std::int64_t tab) const;
  // Ask a canvas to redraw (counted per canvas).
  void RequestRedraw(const QString& canvasName) override;
  // Paint the tab's diagram or page on g at g's size, as Save Diagram and
  // Print Diagram do (false for a number that is no tab).
  bool PaintTabOn(std::int64_t tab, Graphics& g);
  EdgeLockLayout* Layouter() const { return layout_; }
  QWidget* Content() const { return content_; }

  // ---- Construction (app/) ---------------------------------------------
  void Layout();
  void CreateControls();
  // Binds a made control's handlers; CreateControls calls it once the
  // control has all its design settings.
  void BindEvents(QWidget& widget);
  // Names, values and descriptions for screen readers, the keyboard's way
  // through every page, and the canvases that act on Space and Enter.
  void SetUpAccessibility();
  // Ctrl+Page Down and Ctrl+Page Up change tab; F10 opens the first menu,
  // and leaves the menus again.
  void SetUpKeyboardMoves();
  // Registers the window's own menu commands (app/window_commands.cpp):
  // each item's name, text, shortcut, place and handler in one row.
  void AddMenuHandlers();
  void Event_Open();
  void Event_Close();

  // ---- Tab panel (app/) ------------------------------------------------
  void NavigationTabPanel_Change();

  // ---- Menu commands (app/window_commands.cpp) -------------------------
  // Every command of the window and of the objects it owns, each
  // registered where its owner is built; the menu bar shows them.
  MenuCommands& Commands() const { return *commands_; }
  // Runs a menu command by its item's name, as choosing the item does;
  // false when there is none (the quit and editing items are the menu
  // bar's own).
  bool RunMenuHandler(const QString& itemName);
  // The window's own handlers; the leading underscore of the item-handler
  // names is left off (reserved in C++).
  bool FileSaveDiagram_Action();
  // Prints the current tab's diagram or page fitted to the page; true.
  bool FilePrintDiagram_Action();
  // The document commands: each opens its document; false.
  bool ChallengesDeclinationCircleChallenges1_Action();
  bool ChallengesDeclinationCircleChallenge2_Action();
  bool ChallengesEarthsSeasons_Action();
  bool SupportDocumentsKeyTerms_Action();
  bool SupportDocumentsUsingDeclinationCircles_Action();
  bool SupportDocumentsTimeandDeclinationCircles_Action();
  bool SupportDocumentsBeamSpreadandEnergyBudgets_Action();

  // ---- Place, clock time and play (objects the window owns) --------------
  // The View menu's Place… and Clock Time (app/place_controller.h).
  PlaceController& PlaceControl() const { return *place_; }
  // The place's clock while Clock Time is on, as the tabs ask for it.
  std::optional<PlaceClock> ClockOnDay(std::int64_t day) const override;
  std::string ClockPlaceName() const override;
  std::string PlaceNameAtLatitude(std::int64_t latitudeScroll) const override;
  // Moves the shown tab's day or time bar by itself while playing
  // (app/play_controller.h).
  PlayController& Player() const { return *player_; }

  // ---- Full screen (app/full_screen.h) ----------------------------------
  // The View menu's Full Screen, F11 and Escape: the window fills the
  // screen at the largest zoom that fits it, and comes back as it was.
  FullScreen& FullScreenMode() const { return *fullScreen_; }
  // Whether the window shows full screen (the item's tick).
  bool ShowsFullScreen() const;

  // ---- Zoom (app/window_zoom.h) -----------------------------------------
  // The whole window at a zoom, the zoom commands, Ctrl with the wheel and
  // the short message at the menu bar's right.
  WindowZoom& Zooming() const { return *zoom_; }
  // Forwards for the many that read or set the zoom.
  using ZoomKeeps = WindowZoom::Keeps;
  int ZoomPercent() const { return zoom_->Percent(); }
  double Zoom() const { return zoom_->Zoom(); }
  void SetZoom(int percent, ZoomKeeps keeps) { zoom_->Set(percent, keeps); }
  void ShowStatus(const QString& text) { zoom_->ShowStatus(text); }
  QString StatusMessage() const { return zoom_->StatusMessage(); }
  // Control fonts and text areas at a zoom (app/create_controls.cpp).
  void ZoomControls(double zoom);

  // ---- Handlers by name (app/tab_handlers.cpp) ---------------------------
  // Each is what runs when its control changes, paints or is pressed: the
  // window binds each binding row (app/control_table.h) to the handler the
  // row names, and a row naming none stops the window at creation. Each
  // hands its control on to what serves it: a tab's paint, logo or
  // challenge menu as the tabs' registry says, or what a change of the
  // control does as its row says. (The tab panel's handler is above, the
  // arrow steppers' are their rows' own.)
  using ChangeHandler = void (CorvanelWindow::*)();
  using PaintHandler = void (CorvanelWindow::*)(Canvas&, Graphics&);
  using MouseDownHandler = bool (CorvanelWindow::*)(std::int64_t, std::int64_t);
  // The handler of that name; throws std::logic_error when there is none.
  static ChangeHandler ChangeHandlerNamed(const QString& handler);
  static PaintHandler PaintHandlerNamed(const QString& handler);
  static MouseDownHandler MouseDownHandlerNamed(const QString& handler);
  // Every handler below by name.
  static QStringList NamedHandlers();
  // How many times the named handler of that control has run.
  std::int64_t HandlerRuns(const QString& control) const;
  // The handlers themselves, each named once in app/tab_handler_list.h:
  // <canvas>_Paint, <logo>_MouseDown, <challenge menu>_Change and
  // <control>_<event> for the rest, e.g. DayScrollBarA_ValueChanged.
#define CORVANEL_DECLARE_PAINT(control) void control##_Paint(Canvas& canvas, Graphics& g);
#define CORVANEL_DECLARE_LOGO(control) bool control##_MouseDown(std::int64_t x, std::int64_t y);
#define CORVANEL_DECLARE_CHALLENGE(control) void control##_Change();
#define CORVANEL_DECLARE_CHANGE(control, event) void control##_##event();
  CORVANEL_TAB_CANVASES(CORVANEL_DECLARE_PAINT)
  CORVANEL_TAB_LOGOS(CORVANEL_DECLARE_LOGO)
  CORVANEL_TAB_CHALLENGE_MENUS(CORVANEL_DECLARE_CHALLENGE)
  CORVANEL_ROW_CHANGES(CORVANEL_DECLARE_CHANGE)
#undef CORVANEL_DECLARE_PAINT
#undef CORVANEL_DECLARE_LOGO
#undef CORVANEL_DECLARE_CHALLENGE
#undef CORVANEL_DECLARE_CHANGE

 protected:
  void closeEvent(QCloseEvent* event) override;
  // Handed to full screen (Escape, the window's state, size and place)
  // and to the zoom (Ctrl with the wheel wherever no control takes the
  // wheel itself).
  void keyPressEvent(QKeyEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;
  // Paints read several controls on every frame: the table kept at
  // creation finds them without walking the widget tree.
  QObject* FindControl(const QString& name, const QMetaObject& type) const override;

 private:
  QWidget* content_ = nullptr;
  EdgeLockLayout* layout_ = nullptr;
  bool opened_ = false;

  // -- menus (app/window_commands.cpp) --
  MenuCommands* commands_ = nullptr;
  // A document command's handler: its document, named as its item is.
  bool OpenDocumentOf(const char* itemName);

  // -- controls (app/ control creation, controls/) private members --
  // Every control under its name, filled as the controls are created.
  QHash<QString, QPointer<QObject>> controls_;
  // The handler names bound at creation, per control, in binding order.
  std::map<QString, QList<QString>> boundHandlers_;

  // -- tabs (app/tab_handlers.cpp) --
  // The handlers shared by every tab, for the control of that name.
  void PaintTabCanvas(const char* canvasName, Canvas& canvas, Graphics& g);
  bool TabLogoPressed(const char* logo);
  void TabChallengeChanged(const char* menu);
  void RowChanged(const char* control);
  void CountRun(const char* control);
  QHash<QString, std::int64_t> handlerRuns_;

  // -- place, clock time and play --
  std::unique_ptr<PlaceController> place_;
  std::unique_ptr<PlayController> player_;

  // -- zoom (app/window_zoom.h) --
  std::unique_ptr<WindowZoom> zoom_;
  // -- full screen (app/full_screen.h) --
  std::unique_ptr<FullScreen> fullScreen_;
};

}  // namespace corvanel
