#include "platform/zoom_style.h"

#include <QAbstractPrintDialog>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QFileDialog>
#include <QFont>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHeaderView>
#include <QImage>
#include <QLabel>
#include <QListView>
#include <QMessageBox>
#include <QScreen>
#include <QScrollBar>
#include <QSplitter>
#include <QStyleOption>
#include <QTreeView>

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/edge_lock_layout.h"

namespace corvanel {

namespace {

double& Zoom() {
  static double zoom = 1.0;
  return zoom;
}

// The desktop's font, as it was before any zoom.
const QFont& DesktopFont() {
  static const QFont desktop = QApplication::font();
  return desktop;
}

// A style option has no virtual destructor: the copy is let go as the type
// it was made as, which a shared pointer remembers.
using OptionCopy = std::shared_ptr<QStyleOption>;

template <typename Option>
bool CopyIfOfType(const QStyleOption& option, OptionCopy& copy) {
  const auto* typed = qstyleoption_cast<const Option*>(&option);
  if (typed == nullptr) return false;
  copy = std::make_shared<Option>(*typed);
  return true;
}

// A copy of an option as the first of these types it is (most derived
// first), so that the base style still finds its fields in it.
template <typename... Options>
OptionCopy CopyAs(const QStyleOption& option) {
  OptionCopy copy;
  if (!(CopyIfOfType<Options>(option, copy) || ...)) copy = std::make_shared<QStyleOption>(option);
  return copy;
}

OptionCopy CopyOf(const QStyleOption& option) {
  return CopyAs<
      QStyleOptionSlider, QStyleOptionSpinBox, QStyleOptionComboBox, QStyleOptionToolButton,
      QStyleOptionGroupBox, QStyleOptionTitleBar, QStyleOptionSizeGrip, QStyleOptionComplex,
      QStyleOptionButton, QStyleOptionMenuItem, QStyleOptionViewItem, QStyleOptionFrame,
      QStyleOptionFocusRect, QStyleOptionHeaderV2, QStyleOptionHeader, QStyleOptionTab,
      QStyleOptionTabWidgetFrame, QStyleOptionTabBarBase, QStyleOptionProgressBar,
      QStyleOptionToolBar, QStyleOptionToolBox, QStyleOptionDockWidget, QStyleOptionRubberBand>(
      option);
}

// What the style draws at the zoom's resolution: indicators and arrows,
// whose sizes the desktop's style bounds by its resolution (and which
// measure no text).
bool DrawnAtZoom(QStyle::PrimitiveElement element) {
  switch (element) {
    case QStyle::PE_IndicatorArrowUp:
    case QStyle::PE_IndicatorArrowDown:
    case QStyle::PE_IndicatorArrowLeft:
    case QStyle::PE_IndicatorArrowRight:
    case QStyle::PE_IndicatorSpinUp:
    case QStyle::PE_IndicatorSpinDown:
    case QStyle::PE_IndicatorSpinPlus:
    case QStyle::PE_IndicatorSpinMinus:
    case QStyle::PE_IndicatorCheckBox:
    case QStyle::PE_IndicatorRadioButton:
    case QStyle::PE_IndicatorMenuCheckMark:
    case QStyle::PE_IndicatorItemViewItemCheck:
    case QStyle::PE_IndicatorHeaderArrow:
    case QStyle::PE_IndicatorBranch:
    case QStyle::PE_IndicatorButtonDropDown:
    case QStyle::PE_IndicatorTabClose:
      return true;
    default:
      return false;
  }
}

// The controls measured and drawn at the zoom's resolution: those that
// hold no text of their own.
bool DrawnAtZoom(QStyle::ComplexControl control) {
  return control == QStyle::CC_ScrollBar || control == QStyle::CC_Slider ||
         control == QStyle::CC_ComboBox || control == QStyle::CC_SpinBox;
}

// The resolution the desktop's style sizes its pieces by, multiplied by
// the zoom: on an option it stands for a screen of that many dots per
// inch, as the style would meet on a finer screen, so it draws them as
// large, and sharp.
const QFontMetrics& AtZoomResolution() {
  static double made = 0.0;
  static QImage device;
  static QFontMetrics metrics{QFont()};
  if (made != InterfaceZoom()) {
    made = InterfaceZoom();
    device = ZoomedResolution(made);
    // The desktop's font there measures as the zoomed font does here.
    metrics = QFontMetrics(DesktopFont(), &device);
  }
  return metrics;
}

// The option as the style sees it at the zoom's resolution.
OptionCopy AtZoom(const QStyleOption* option) {
  OptionCopy copy = option != nullptr ? CopyOf(*option) : std::make_shared<QStyleOption>();
  copy->fontMetrics = AtZoomResolution();
  return copy;
}

}  // namespace

ZoomStyle::ZoomStyle(QStyle* base) : QProxyStyle(base) {}

int ZoomStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                           const QWidget* widget) const {
  if (InterfaceZoom() == 1.0) return QProxyStyle::pixelMetric(metric, option, widget);
  return QProxyStyle::pixelMetric(metric, AtZoom(option).get(), widget);
}

QSize ZoomStyle::sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                                  const QWidget* widget) const {
  QSize whole = QProxyStyle::sizeFromContents(type, option, size, widget);
  if (InterfaceZoom() == 1.0) return whole;
  // The room a menu's title and a menu's row keep around their text, which
  // the desktop's style gives in pixels: as much larger as the text.
  if (type == CT_MenuBarItem) {
    whole = size + (whole - size).expandedTo(QSize(0, 0)) * InterfaceZoom();
  } else if ((type == CT_ComboBox || type == CT_SpinBox) && option != nullptr) {
    // Their arrows are drawn at the zoom, wider than the desktop's style
    // counts on: the text keeps beside them the room it needs.
    WidenForButtons(type, *option, whole, widget);
  } else if (type == CT_MenuItem) {
    // The check column and the margins a row draws its text between grow
    // with the zoom: without as much more room the text is cut short.
    if (whole.width() > size.width()) {
      whole.setWidth(size.width() + ZoomedLength(whole.width() - size.width(), InterfaceZoom()));
    }
    if (whole.height() > size.height()) {
      whole.setHeight(size.height() +
                      ZoomedLength(whole.height() - size.height(), InterfaceZoom()));
    }
  }
  return whole;
}

void ZoomStyle::WidenForButtons(ContentsType type, const QStyleOption& option, QSize& whole,
                                const QWidget* widget) const {
  OptionCopy sized = CopyOf(option);
  sized->rect = QRect(QPoint(), whole);
  const auto* complex = static_cast<const QStyleOptionComplex*>(sized.get());
  const ComplexControl control = type == CT_ComboBox ? CC_ComboBox : CC_SpinBox;
  const SubControl button = type == CT_ComboBox ? SC_ComboBoxArrow : SC_SpinBoxUp;
  // The desktop's style counts on its buttons as wide as it draws them
  // for its own resolution.
  const int drawn = subControlRect(control, complex, button, widget).width();
  const int counted = QProxyStyle::subControlRect(control, complex, button, widget).width();
  if (drawn > counted) whole.rwidth() += drawn - counted;
}

QRect ZoomStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option,
                                SubControl sub, const QWidget* widget) const {
  if (InterfaceZoom() == 1.0 || option == nullptr || !DrawnAtZoom(control)) {
    return QProxyStyle::subControlRect(control, option, sub, widget);
  }
  return QProxyStyle::subControlRect(
      control, static_cast<const QStyleOptionComplex*>(AtZoom(option).get()), sub, widget);
}

QStyle::SubControl ZoomStyle::hitTestComplexControl(ComplexControl control,
                                                    const QStyleOptionComplex* option,
                                                    const QPoint& pos,
                                                    const QWidget* widget) const {
  if (InterfaceZoom() == 1.0 || option == nullptr || !DrawnAtZoom(control)) {
    return QProxyStyle::hitTestComplexControl(control, option, pos, widget);
  }
  return QProxyStyle::hitTestComplexControl(
      control, static_cast<const QStyleOptionComplex*>(AtZoom(option).get()), pos, widget);
}

void ZoomStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                              QPainter* painter, const QWidget* widget) const {
  if (InterfaceZoom() == 1.0 || option == nullptr || !DrawnAtZoom(element)) {
    QProxyStyle::drawPrimitive(element, option, painter, widget);
    return;
  }
  QProxyStyle::drawPrimitive(element, AtZoom(option).get(), painter, widget);
}

void ZoomStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                   QPainter* painter, const QWidget* widget) const {
  if (InterfaceZoom() == 1.0 || option == nullptr || !DrawnAtZoom(control)) {
    QProxyStyle::drawComplexControl(control, option, painter, widget);
    return;
  }
  QProxyStyle::drawComplexControl(
      control, static_cast<const QStyleOptionComplex*>(AtZoom(option).get()), painter, widget);
}

double InterfaceZoom() { return Zoom(); }

QImage ZoomedResolution(double zoom) {
  const QScreen* screen = QGuiApplication::primaryScreen();
  // Whole dots per inch, as a device gives them.
  const double dpi = std::round((screen != nullptr ? screen->logicalDotsPerInchY() : 96.0) * zoom);
  const int dotsPerMeter = static_cast<int>(std::lround(dpi / 0.0254));
  QImage device(1, 1, QImage::Format_RGB32);
  device.setDotsPerMeterX(dotsPerMeter);
  device.setDotsPerMeterY(dotsPerMeter);
  return device;
}

namespace {

// Qt's own dialogs and message boxes size themselves from their fonts and
// the style; a dialog of the program's given a size of its own grows by
// the zoom as it is made ready to show (before its layout holds it to its
// smallest size and before Qt centres it), within its screen.
class DialogZoom : public QObject {
 public:
  using QObject::QObject;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (InterfaceZoom() == 1.0) return false;
    if (event->type() == QEvent::Show) {
      if (auto* files = qobject_cast<QFileDialog*>(watched)) WidenColumns(*files);
      return false;
    }
    if (event->type() != QEvent::Polish) return false;
    if (auto* box = qobject_cast<QMessageBox*>(watched)) {
      WidenMessage(*box);
      return false;
    }
    auto* dialog = qobject_cast<QDialog*>(watched);
    if (dialog == nullptr || !dialog->isWindow() || !dialog->testAttribute(Qt::WA_Resized) ||
        qobject_cast<QMessageBox*>(dialog) != nullptr ||
        qobject_cast<QFileDialog*>(dialog) != nullptr ||
        qobject_cast<QAbstractPrintDialog*>(dialog) != nullptr ||
        dialog->property(kGrown).toBool()) {
      return false;
    }
    dialog->setProperty(kGrown, true);
    SizeDialogForZoom(*dialog, dialog->size());
    return false;
  }

 private:
  // Qt's file dialog takes the widths of its side bar and its columns from
  // the last time any dialog of its kind closed, at whatever zoom that
  // was: at a larger zoom each is widened to its text.
  static void WidenColumns(QFileDialog& dialog) {
    auto* splitter = dialog.findChild<QSplitter*>(QStringLiteral("splitter"));
    auto* sidebar = dialog.findChild<QListView*>(QStringLiteral("sidebar"));
    if (splitter != nullptr && sidebar != nullptr && splitter->count() == 2) {
      QList<int> sizes = splitter->sizes();
      const int wanted = sidebar->sizeHintForColumn(0) + 2 * sidebar->frameWidth() +
                         sidebar->verticalScrollBar()->sizeHint().width();
      if (sizes[0] < wanted) {
        sizes[1] = std::max(sizes[1] - (wanted - sizes[0]), 0);
        sizes[0] = wanted;
        splitter->setSizes(sizes);
      }
    }
    if (auto* files = dialog.findChild<QTreeView*>(QStringLiteral("treeView"))) {
      QHeaderView* columns = files->header();
      for (int column = 0; column < columns->count(); ++column) {
        const int wanted = columns->sectionSizeHint(column);
        if (columns->sectionSize(column) < wanted) columns->resizeSection(column, wanted);
      }
    }
  }

  // Qt wraps a message's text at 500 pixels whatever its font, and past
  // 1,000 it breaks words: as wide as the zoom makes its 500, below that.
  static void WidenMessage(QMessageBox& box) {
    auto* text = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    if (text == nullptr) return;
    const int widest =
        kMessageBreaksWords - 2 * box.style()->pixelMetric(QStyle::PM_LayoutLeftMargin);
    const int wanted = std::min(ZoomedLength(kMessageWraps, InterfaceZoom()), widest);
    // Never wider than the text on one line.
    const int line = text->fontMetrics().horizontalAdvance(text->text());
    text->setMinimumWidth(std::min(wanted, line));
  }

  static constexpr const char* kGrown = "corvanelGrownByZoom";
  static constexpr int kMessageWraps = 500;
  static constexpr int kMessageBreaksWords = 1000;
};

}  // namespace

void SizeDialogForZoom(QWidget& dialog, QSize actualSize) {
  QSize size = ZoomedRect(QRect(QPoint(), actualSize), InterfaceZoom()).size();
  // Where Qt will place it: over the window it belongs to.
  const QWidget* over =
      dialog.parentWidget() != nullptr ? dialog.parentWidget()->window() : &dialog;
  if (const QScreen* screen = over->screen()) {
    size = size.boundedTo(screen->availableGeometry().size() - QSize(0, kTitleBarAllowance));
  }
  dialog.resize(size.expandedTo(dialog.minimumSizeHint()));
}

void SetInterfaceZoom(double zoom) {
  if (!(zoom > 0.0) || zoom == Zoom()) return;
  const QFont& desktop = DesktopFont();
  Zoom() = zoom;
  QFont font = desktop;
  if (zoom != 1.0) {
    if (desktop.pixelSize() > 0) {
      font.setPixelSize(ZoomedLength(desktop.pixelSize(), zoom));
    } else {
      font.setPointSizeF(desktop.pointSizeF() * zoom);
    }
  }
  QApplication::setFont(font);
  // Now, before anything is measured (Qt tells the widgets itself only
  // while its event loop runs); then size hints, scroll bar widths and the
  // like are measured anew.
  for (QWidget* widget : QApplication::allWidgets()) {
    QEvent fontChange(QEvent::ApplicationFontChange);
    QApplication::sendEvent(widget, &fontChange);
    QEvent styleChange(QEvent::StyleChange);
    QApplication::sendEvent(widget, &styleChange);
  }
}

void InstallZoomStyle() {
  if (qobject_cast<ZoomStyle*>(QApplication::style()) != nullptr) return;
  // The desktop's style, taken over by the zoom.
  QApplication::setStyle(new ZoomStyle(QApplication::style()));
  qApp->installEventFilter(new DialogZoom(qApp));
}

}  // namespace corvanel
