// The window's zoom as numbers: the steps of Zoom In and Zoom Out, the
// largest zoom that fits an area, the zoom asked for on the command line or
// in the environment, and the zoom remembered from the last run.
#pragma once

#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace corvanel {

// Zooms are whole percentages; 100 draws everything at its designed size.
inline constexpr int kZoomActualSize = 100;
inline constexpr std::array<int, 13> kZoomSteps{50,  67,  75,  80,  90,  100, 110,
                                                125, 150, 175, 200, 250, 300};
inline constexpr int kZoomMinimum = kZoomSteps.front();
inline constexpr int kZoomMaximum = kZoomSteps.back();

// The next step above (ZoomIn) or below (ZoomOut) a zoom, which need not be
// a step itself (a fitted zoom such as 139); the end steps stay where they
// are.
int ZoomInStep(int percent);
int ZoomOutStep(int percent);

// What a reader is told of a zoom: "Zoom 125%", or "Actual size" at 100.
QString ZoomAnnouncement(int percent);

// The largest zoom at which a layout of size `design` fits in `area`,
// within the lowest and highest zoom.
int FitZoom(QSize area, QSize design);

// A zoom asked for at start-up: the value of the command line's "--zoom"
// (app/command_line.h reads it), else the environment's CORVANEL_ZOOM. A
// percentage is a whole number from 50 to 300, "%" after it allowed. A
// wrong one on the command line is an error (the program stops); in the
// environment a warning, and the variable is passed over.
struct ZoomRequest {
  std::optional<int> Percent;
  QString Error;
  QString Warning;
};
ZoomRequest StartZoomRequest(const std::optional<QString>& option, const QString& environment);

// What is wrong with a zoom given as `what` ("--zoom", "CORVANEL_ZOOM"),
// or an empty text when it is a zoom.
QString ZoomValueProblem(const QString& what, const QString& given);

// The zoom the user last chose outside full screen (100 until then), kept
// in the application's settings between runs.
int RememberedZoom();
void RememberZoom(int percent);

}  // namespace corvanel
