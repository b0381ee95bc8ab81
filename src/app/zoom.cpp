/*
 * Turns zooms into whole percentages from 50 to 300: it steps along the zoom table, fits a design
 * into an area, reads a start-up zoom from the command line or the environment, and stores the
 * user's zoom in the application's settings. The command line, the environment and the stored
 * value all go through ParsePercent, so they accept the same forms.
 */
#include "app/zoom.h"

#include <QSettings>

#include <algorithm>

#include "app/command_line.h"

namespace corvanel {

namespace {

const QString kZoomSetting = QStringLiteral("View/Zoom");

// A percentage as the command line or the environment gives it; nothing
// for anything else.
std::optional<int> ParsePercent(QString text) {
  text = text.trimmed();
  // Only one trailing '%' is cut, after trimming: " 125% " gives 125, while "12.5" or "400" gives
  // nothing.
  if (text.endsWith(QLatin1Char('%'))) text.chop(1);
  bool number = false;
  const int percent = text.toInt(&number);
  if (!number || percent < kZoomMinimum || percent > kZoomMaximum) return std::nullopt;
  return percent;
}

QString Wanted(const QString& what, const QString& given) {
  return QStringLiteral("corvanel: %1\n").arg(ZoomValueProblem(what, given));
}

}  // namespace

int ZoomInStep(int percent) {
  const auto* next = std::upper_bound(kZoomSteps.begin(), kZoomSteps.end(), percent);
  // upper_bound finds the first step strictly above, so a fitted 139 goes to 150; at 300 or above
  // the zoom comes back unchanged.
  return next != kZoomSteps.end() ? *next : std::max(percent, kZoomMaximum);
}

int ZoomOutStep(int percent) {
  const auto* next = std::lower_bound(kZoomSteps.begin(), kZoomSteps.end(), percent);
  // The step before the first one not below the zoom is strictly below it: 139 goes to 125, 100 to
  // 90; at 50 or below the zoom stays.
  return next != kZoomSteps.begin() ? *(next - 1) : std::min(percent, kZoomMinimum);
}

QString ZoomNotFittingMessage(int asked, int shown) {
  return QStringLiteral("Zoom %1% does not fit this screen: %2%").arg(asked).arg(shown);
}

QString ZoomAnnouncement(int percent) {
  if (percent == kZoomActualSize) return QStringLiteral("Actual size");
  return QStringLiteral("Zoom %1%").arg(percent);
}

int FitZoom(QSize area, QSize design) {
  if (design.width() <= 0 || design.height() <= 0) return kZoomActualSize;
  // Whole percentages, counted without rounding: the zoomed layout never
  // overhangs the area.
  const long long across = 100LL * std::max(area.width(), 0) / design.width();
  const long long down = 100LL * std::max(area.height(), 0) / design.height();
  return static_cast<int>(
      std::clamp<long long>(std::min(across, down), kZoomMinimum, kZoomMaximum));
}

ZoomRequest StartZoomRequest(const std::optional<QString>& option, const QString& environment) {
  ZoomRequest request;
  // A given option wins: the environment is not read then, even when the option is wrong.
  if (option) {
    request.Percent = ParsePercent(*option);
    if (!request.Percent) request.Error = Wanted(QStringLiteral("--zoom"), *option);
    return request;
  }
  if (!environment.isEmpty()) {
    request.Percent = ParsePercent(environment);
    if (!request.Percent) request.Warning = Wanted(QStringLiteral("CORVANEL_ZOOM"), environment);
  }
  return request;
}

QString ZoomValueProblem(const QString& what, const QString& given) {
  if (ParsePercent(given)) return {};
  return QStringLiteral("%1 takes a zoom from %2 to %3 (percent), not %4")
      .arg(what)
      .arg(kZoomMinimum)
      .arg(kZoomMaximum)
      .arg(QuotedForTerminal(given, QLatin1Char('"')));
}

int RememberedZoom() {
  // A missing or unparsable stored value, or one outside 50 to 300, gives 100.
  const std::optional<int> percent = ParsePercent(QSettings().value(kZoomSetting).toString());
  return percent.value_or(kZoomActualSize);
}

void RememberZoom(int percent) { QSettings().setValue(kZoomSetting, percent); }

}  // namespace corvanel
