// The main window's Open handler: runs once, after the window's settings,
// controls and menu handlers are in place and before any other event.
#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTextEdit>

#include "app/big_ideas_window.h"
#include "app/command_line.h"
#include "app/corvanel_window.h"
#include "app/open_handler.h"
#include "app/place_controller.h"
#include "app/window_fit.h"
#include "app/zoom.h"
#include "content/teaching_texts.h"
#include "model/tab_numbers.h"
#include "platform/edge_lock_layout.h"
#include "platform/text_area.h"
#include "tabs/tab_registry.h"

namespace corvanel {

void CorvanelWindow::Event_Open() {
  // The zoom asked for at start-up was checked before the window was made;
  // a wrong one is passed over here.
  OpenOnScreen(*this, FitWindowAtStart(*this, screen(), StartRequest()));
}

std::optional<int> StartRequest() {
  return StartZoomRequest(OptionValue(ParseCommandLine(QCoreApplication::arguments().mid(1)),
                                      QStringLiteral("--zoom")),
                          qEnvironmentVariable("CORVANEL_ZOOM"))
      .Percent;
}

namespace {

// The zoom and place the window opens at on a screen, with the frame the
// window has now (a title bar's allowance until it shows), in the screen's
// place among the others.
StartFit StartOn(const CorvanelWindow& window, const QScreen* screen, std::optional<int> request) {
  const QRect whole = screen != nullptr ? screen->geometry() : QRect(0, 0, kMainContentWidth, 800);
  const QRect available = screen != nullptr ? screen->availableGeometry() : whole;
  // Fitted in the screen's own coordinates, from its corner, then placed
  // where the screen lies among the others.
  const QPoint corner = whole.topLeft();
  StartFit start = FitAtStart(whole.size(), available.translated(-corner), request,
                              RememberedZoom(), window.Zooming().Chrome());
  start.Fit.Left += corner.x();
  start.Fit.Top += corner.y();
  return start;
}

}  // namespace

ScreenFit FitWindowAtStart(CorvanelWindow& window, const QScreen* screen,
                           std::optional<int> request) {
  const StartFit start = StartOn(window, screen, request);
  window.SetZoom(start.ZoomPercent, CorvanelWindow::ZoomKeeps::Window);
  if (request && *request != start.ZoomPercent) {
    window.ShowStatus(ZoomNotFittingMessage(*request, start.ZoomPercent));
  }
  return start.Fit;
}

void FitAgainOnceFramed(CorvanelWindow& window, std::optional<int> request) {
  const QScreen* shown = window.screen();
  if (shown == nullptr || !window.isVisible() ||
      (window.windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized))) {
    return;
  }
  // The choice made again with the real frame: a frame thinner than the
  // allowance lets a larger zoom fit, up to the one asked for or
  // remembered; a thicker one takes a smaller.
  const StartFit start = StartOn(window, shown, request);
  if (start.ZoomPercent == window.ZoomPercent()) {
    KeepWindowOnScreen(window);
    return;
  }
  window.SetZoom(start.ZoomPercent, CorvanelWindow::ZoomKeeps::Window);
  PlaceOnScreen(window, start.Fit);
  if (request && *request != start.ZoomPercent) {
    window.ShowStatus(ZoomNotFittingMessage(*request, start.ZoomPercent));
  } else if (!window.StatusMessage().isEmpty()) {
    // Said of the guess's zoom, no longer shown.
    window.ShowStatus(QString());
  }
  KeepWindowOnScreen(window);
}

void PlaceOnScreen(CorvanelWindow& window, const ScreenFit& fit) {
  SetContentSize(window, QSize(ZoomedLength(kMainContentWidth, window.Zoom()),
                               ZoomedLength(fit.Height, window.Zoom())));
  window.move(fit.Left, fit.Top);
}

void OpenOnScreen(CorvanelWindow& window, QSize screen) {
  OpenOnScreen(window, FitToScreen(screen, window.Zoom()));
}

void OpenOnScreen(CorvanelWindow& window, const ScreenFit& fit) {
  // Fit and centre first: Big Ideas copies the fitted height.
  PlaceOnScreen(window, fit);

  BigIdeasWindow* bigIdeas = BigIdeasWindow::BigIdeasWindowInstance();
  bigIdeas->resize(bigIdeas->width(), ContentHeight(window));
  bigIdeas->hide();

  // The Applications diagram shows it again in the modes that use it.
  window.Control<QWidget>("ShowRelativeShadowLengthsCheckBox")->hide();

  window.CR = QStringLiteral("\r");

  // The tabs without a latitude ("Overview", "About") keep 0.0 and the
  // empty text.
  for (std::int64_t tab = 0; tab < kTabCount; ++tab) {
    if (!KeepsLatitude(tab)) continue;
    window.Model.Latitude(tab) = 45.0;
    window.Model.LatitudeOut(tab) = "45.0\u00b0N";
  }
  window.Model.Obliquity = 23.5;
  window.Model.Eccentricity = 0.017;
  window.Model.Precession = 256.0;

  // The diagram tabs' challenge text areas, the first tab's first.
  for (const TabDefinition* tab : TabDefinitions()) {
    if (tab->ChallengeTextArea == nullptr) continue;
    SetStyledText(window.Control<QTextEdit>(tab->ChallengeTextArea),
                  OpeningIntroduction(tab->Texts(), window.CR), QStringLiteral("Helvetica"), 16);
  }

  window.Model.Pi = SolarModelState::kPi;
  window.Model.DtR = window.Model.Pi / 180.0;

  // The class's place, as chosen in an earlier run.
  window.PlaceControl().TakeRememberedPlace();
}

}  // namespace corvanel
