// The zoom of everything the program shows besides its own layouts: the
// menu bar and menus, the dialogs and message boxes, Qt's own file and
// print dialogs, and the style's indicators, arrows and frames. The
// desktop's style and font are magnified as one; at 1 they are the
// desktop's own, untouched.
#pragma once

#include <QImage>
#include <QProxyStyle>

namespace corvanel {

// What a window's frame adds above it before the window manager says: a
// title bar this high.
inline constexpr int kTitleBarAllowance = 40;

// The desktop's style (or `base`, which it takes over) at the interface
// zoom: its sizes, and its indicators, arrows, scroll bars, sliders, spin
// boxes and pop-up menus, as it makes them for a screen of the zoom's
// finer resolution, so a 14-pixel box with its tick grows as one and stays
// sharp. Text is left to the fonts, which the zoom enlarges itself. Styles
// of single controls derive from it so that they follow the zoom too.
class ZoomStyle : public QProxyStyle {
  Q_OBJECT
 public:
  explicit ZoomStyle(QStyle* base = nullptr);

  int pixelMetric(PixelMetric metric, const QStyleOption* option = nullptr,
                  const QWidget* widget = nullptr) const override;
  QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                         const QWidget* widget) const override;
  QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl sub,
                       const QWidget* widget) const override;
  SubControl hitTestComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                   const QPoint& pos, const QWidget* widget) const override;
  void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget = nullptr) const override;
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                          QPainter* painter, const QWidget* widget = nullptr) const override;

 private:
  // A combo or spin box `whole` wide, widened by as much as its buttons
  // drawn at the zoom are wider than the desktop's style counts on.
  void WidenForButtons(ContentsType type, const QStyleOption& option, QSize& whole,
                       const QWidget* widget) const;
};

// The interface zoom now (1 = the desktop's sizes).
double InterfaceZoom();

// A device of the screen's resolution multiplied by a zoom: what text and
// the style's pieces are made for there comes out that much larger.
QImage ZoomedResolution(double zoom);

// Sets the interface zoom: the style's sizes, and the application's font
// (the desktop's, enlarged), which Qt's own dialogs and every control
// without a font of its own take; controls measure themselves anew. A
// dialog the program sized itself grows by the zoom when it shows. At 1
// the desktop's own font comes back.
void SetInterfaceZoom(double zoom);

// Makes ZoomStyle the application's style, once.
void InstallZoomStyle();

// A dialog given the size it has at 100% grown by the zoom, within the
// screen of the window it belongs to, never below its smallest size.
void SizeDialogForZoom(QWidget& dialog, QSize actualSize);

}  // namespace corvanel
