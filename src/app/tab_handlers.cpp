// The handlers by the names their controls and events give them: each is
// what runs when its control changes, paints or is pressed. The window
// binds to each binding row the handler the row names (the tables at the
// end); each handler hands its control to what the tabs' registry or the
// control's row says serves it.
#include <array>
#include <stdexcept>

#include "app/big_ideas_window.h"
#include "app/control_table.h"
#include "app/corvanel_window.h"
#include "app/tab_handler_list.h"
#include "controls/control_change.h"
#include "tabs/challenge_menus.h"
#include "tabs/tab_registry.h"

namespace corvanel {

void CorvanelWindow::CountRun(const char* control) { ++handlerRuns_[QString::fromUtf8(control)]; }

std::int64_t CorvanelWindow::HandlerRuns(const QString& control) const {
  return handlerRuns_.value(control, 0);
}

void CorvanelWindow::PaintTabCanvas(const char* canvasName, Canvas& canvas, Graphics& g) {
  CountRun(canvasName);
  TabAt(TabOfCanvas(QString::fromUtf8(canvasName))).Paint(*this, canvas, g);
}

bool CorvanelWindow::TabLogoPressed(const char* logo) {
  CountRun(logo);
  return ShowBigIdeasOf(*this, TabAt(TabOfLogo(QString::fromUtf8(logo))));
}

void CorvanelWindow::TabChallengeChanged(const char* menu) {
  CountRun(menu);
  ChallengeMenuChanged(*this, TabAt(TabOfChallengeMenu(QString::fromUtf8(menu))));
}

void CorvanelWindow::RowChanged(const char* control) {
  CountRun(control);
  ControlChanged(*this, ControlRowNamed(QString::fromUtf8(control)));
}

// Each handler hands its own control's name on: the name and the
// handler's come from the same entry of the lists.
#define CORVANEL_DEFINE_PAINT(control)                                \
  void CorvanelWindow::control##_Paint(Canvas& canvas, Graphics& g) { \
    PaintTabCanvas(#control, canvas, g);                              \
  }
#define CORVANEL_DEFINE_LOGO(control)                                    \
  bool CorvanelWindow::control##_MouseDown(std::int64_t, std::int64_t) { \
    return TabLogoPressed(#control);                                     \
  }
#define CORVANEL_DEFINE_CHALLENGE(control) \
  void CorvanelWindow::control##_Change() { TabChallengeChanged(#control); }
#define CORVANEL_DEFINE_CHANGE(control, event) \
  void CorvanelWindow::control##_##event() { RowChanged(#control); }
CORVANEL_TAB_CANVASES(CORVANEL_DEFINE_PAINT)
CORVANEL_TAB_LOGOS(CORVANEL_DEFINE_LOGO)
CORVANEL_TAB_CHALLENGE_MENUS(CORVANEL_DEFINE_CHALLENGE)
CORVANEL_ROW_CHANGES(CORVANEL_DEFINE_CHANGE)
#undef CORVANEL_DEFINE_PAINT
#undef CORVANEL_DEFINE_LOGO
#undef CORVANEL_DEFINE_CHALLENGE
#undef CORVANEL_DEFINE_CHANGE

namespace {

using W = CorvanelWindow;

// Each named handler under its name, as the binding rows name them
// ("<control>_<event>").
template <typename Method>
struct Named {
  const char* Handler;
  Method Run;
};

#define CORVANEL_PAINT_ENTRY(control) {#control "_Paint", &W::control##_Paint},
#define CORVANEL_LOGO_ENTRY(control) {#control "_MouseDown", &W::control##_MouseDown},
#define CORVANEL_CHALLENGE_ENTRY(control) {#control "_Change", &W::control##_Change},
#define CORVANEL_CHANGE_ENTRY(control, event) {#control "_" #event, &W::control##_##event},

constexpr auto kChangeHandlers =
    std::to_array<Named<W::ChangeHandler>>({CORVANEL_TAB_CHALLENGE_MENUS(CORVANEL_CHALLENGE_ENTRY)
                                                CORVANEL_ROW_CHANGES(CORVANEL_CHANGE_ENTRY)});
constexpr auto kPaintHandlers =
    std::to_array<Named<W::PaintHandler>>({CORVANEL_TAB_CANVASES(CORVANEL_PAINT_ENTRY)});
constexpr auto kMouseDownHandlers =
    std::to_array<Named<W::MouseDownHandler>>({CORVANEL_TAB_LOGOS(CORVANEL_LOGO_ENTRY)});

#undef CORVANEL_PAINT_ENTRY
#undef CORVANEL_LOGO_ENTRY
#undef CORVANEL_CHALLENGE_ENTRY
#undef CORVANEL_CHANGE_ENTRY

template <typename Method, std::size_t N>
Method Find(const std::array<Named<Method>, N>& table, const QString& handler) {
  for (const Named<Method>& named : table) {
    if (handler == QLatin1String(named.Handler)) return named.Run;
  }
  throw std::logic_error("no handler named " + handler.toStdString());
}

}  // namespace

W::ChangeHandler CorvanelWindow::ChangeHandlerNamed(const QString& handler) {
  return Find(kChangeHandlers, handler);
}
W::PaintHandler CorvanelWindow::PaintHandlerNamed(const QString& handler) {
  return Find(kPaintHandlers, handler);
}
W::MouseDownHandler CorvanelWindow::MouseDownHandlerNamed(const QString& handler) {
  return Find(kMouseDownHandlers, handler);
}

QStringList CorvanelWindow::NamedHandlers() {
  QStringList names;
  for (const auto& named : kChangeHandlers) names << QString::fromUtf8(named.Handler);
  for (const auto& named : kPaintHandlers) names << QString::fromUtf8(named.Handler);
  for (const auto& named : kMouseDownHandlers) names << QString::fromUtf8(named.Handler);
  return names;
}

}  // namespace corvanel
