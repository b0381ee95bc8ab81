// The style at the interface zoom: at 1 it is the desktop's own, pixel for
// pixel; at a zoom its sizes, indicators and arrows grow with it, the
// application's font too (the desktop's comes back at 1), and a dialog the
// program sized grows as it shows.
#include "platform/zoom_style.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyleFactory>
#include <QStyleOption>

#include <functional>
#include <memory>

namespace corvanel {
namespace {

class ZoomStyleTest : public testing::Test {
 protected:
  void TearDown() override { SetInterfaceZoom(1.0); }

  static std::unique_ptr<QStyle> Desktop() {
    return std::unique_ptr<QStyle>(QStyleFactory::create(QStringLiteral("fusion")));
  }
};

// A widget of each kind that carries an indicator or an arrow, as shown.
struct Sample {
  const char* name;
  std::function<std::unique_ptr<QWidget>()> make;
  QSize size;
};

const Sample kSamples[] = {
    {"check box",
     [] {
       auto box = std::make_unique<QCheckBox>(QStringLiteral("Special Latitudes"));
       box->setChecked(true);
       return std::unique_ptr<QWidget>(std::move(box));
     },
     {180, 22}},
    {"radio button",
     [] { return std::make_unique<QRadioButton>(QStringLiteral("Slow")); },
     {120, 22}},
    {"pop-up menu",
     [] {
       auto menu = std::make_unique<QComboBox>();
       menu->addItem(QStringLiteral("View from Above"));
       return std::unique_ptr<QWidget>(std::move(menu));
     },
     {200, 24}},
    {"scroll bar",
     [] {
       auto bar = std::make_unique<QScrollBar>(Qt::Horizontal);
       bar->setRange(1, 365);
       bar->setValue(100);
       return std::unique_ptr<QWidget>(std::move(bar));
     },
     {200, 16}},
    {"spin box", [] { return std::make_unique<QSpinBox>(); }, {90, 24}},
    {"button", [] { return std::make_unique<QPushButton>(QStringLiteral("Close")); }, {80, 26}},
};

QImage Shown(QWidget& widget, QStyle& style, QSize size) {
  widget.setStyle(&style);
  widget.resize(size);
  return widget.grab().toImage();
}

TEST_F(ZoomStyleTest, AtOneEveryPixelAndSizeIsTheDesktopsOwn) {
  ASSERT_EQ(InterfaceZoom(), 1.0);
  ZoomStyle zoomed(Desktop().release());
  std::unique_ptr<QStyle> desktop = Desktop();
  for (const Sample& sample : kSamples) {
    SCOPED_TRACE(sample.name);
    std::unique_ptr<QWidget> one = sample.make();
    std::unique_ptr<QWidget> other = sample.make();
    EXPECT_EQ(Shown(*one, zoomed, sample.size), Shown(*other, *desktop, sample.size));
    EXPECT_EQ(one->sizeHint(), other->sizeHint());
  }
  for (int metric = QStyle::PM_ButtonMargin; metric <= int{QStyle::PM_LineEditIconMargin};
       ++metric) {
    const auto m = static_cast<QStyle::PixelMetric>(metric);
    EXPECT_EQ(zoomed.pixelMetric(m), desktop->pixelMetric(m)) << metric;
  }
}

// Where the dark ink of an indicator or an arrow lies in a picture.
QRect Ink(const QImage& picture, const QRect& within) {
  QRect ink;
  for (int y = within.top(); y <= within.bottom(); ++y) {
    for (int x = within.left(); x <= within.right(); ++x) {
      if (qGray(picture.pixel(x, y)) < 110) ink |= QRect(x, y, 1, 1);
    }
  }
  return ink;
}

// The tick of a check box, the arrows of a scroll bar and of a pop-up menu:
// at 2.5 their ink is about two and a half times as wide and as high (the
// desktop's style alone keeps arrows to a few pixels); the sizes the style
// gives grow alike.
TEST_F(ZoomStyleTest, IndicatorsArrowsAndSizesGrowWithTheZoom) {
  constexpr double kZoom = 2.5;
  ZoomStyle zoomed(Desktop().release());
  std::unique_ptr<QStyle> desktop = Desktop();
  const struct {
    const char* name;
    int sample;  // in kSamples
    QStyle::SubControl part;
    QStyle::SubElement element;
  } marks[] = {
      {"check box tick", 0, QStyle::SC_None, QStyle::SE_CheckBoxIndicator},
      {"scroll bar arrow", 3, QStyle::SC_ScrollBarAddLine, QStyle::SE_CustomBase},
      {"pop-up menu arrow", 2, QStyle::SC_ComboBoxArrow, QStyle::SE_CustomBase},
  };
  for (const auto& mark : marks) {
    SCOPED_TRACE(mark.name);
    const Sample& sample = kSamples[mark.sample];
    QRect ink[2];
    for (const int i : {0, 1}) {
      SetInterfaceZoom(i == 0 ? 1.0 : kZoom);
      std::unique_ptr<QWidget> widget = sample.make();
      const QSize size = i == 0 ? sample.size : sample.size * kZoom;
      const QImage picture = Shown(*widget, zoomed, size);
      QRect where;
      if (mark.element != QStyle::SE_CustomBase) {
        QStyleOptionButton option;
        option.initFrom(widget.get());
        where = zoomed.subElementRect(mark.element, &option, widget.get());
      } else {
        where = QRect(QPoint(), size);
        if (mark.part == QStyle::SC_ScrollBarAddLine) {
          QStyleOptionSlider option;
          option.initFrom(widget.get());
          option.orientation = Qt::Horizontal;
          option.minimum = 1;
          option.maximum = 365;
          where = zoomed.subControlRect(QStyle::CC_ScrollBar, &option, mark.part, widget.get());
        } else {
          QStyleOptionComboBox option;
          option.initFrom(widget.get());
          where = zoomed.subControlRect(QStyle::CC_ComboBox, &option, mark.part, widget.get());
        }
      }
      ink[i] = Ink(picture, where & picture.rect());
      ASSERT_FALSE(ink[i].isEmpty());
    }
    // Edges drawn smooth blur a few pixels either way at the smaller size.
    for (const double grown : {static_cast<double>(ink[1].width()) / ink[0].width(),
                               static_cast<double>(ink[1].height()) / ink[0].height()}) {
      EXPECT_GE(grown, 0.8 * kZoom);
      EXPECT_LE(grown, 1.4 * kZoom);
    }
  }
  for (const auto metric : {QStyle::PM_IndicatorWidth, QStyle::PM_ScrollBarExtent,
                            QStyle::PM_SmallIconSize, QStyle::PM_LayoutLeftMargin}) {
    EXPECT_NEAR(zoomed.pixelMetric(metric), desktop->pixelMetric(metric) * kZoom, 1) << metric;
  }
}

// A pop-up menu (the print dialog's printers) and a spin box at their own
// sizes keep beside their arrows, drawn at the zoom, as much room for their
// text as at 1: "Print to File (PDF)" is never cut.
TEST_F(ZoomStyleTest, PopUpMenusAndSpinBoxesHoldTheirWholeTextBesideTheirArrows) {
  InstallZoomStyle();
  const struct {
    const char* name;
    QStyle::ComplexControl control;
    QStyle::SubControl field;
    std::function<std::unique_ptr<QWidget>()> make;
    QString text;
  } boxes[] = {
      {"pop-up menu", QStyle::CC_ComboBox, QStyle::SC_ComboBoxEditField,
       [] {
         auto menu = std::make_unique<QComboBox>();
         menu->setSizeAdjustPolicy(QComboBox::AdjustToContents);
         menu->addItem(QStringLiteral("Print to File (PDF)"));
         return std::unique_ptr<QWidget>(std::move(menu));
       },
       QStringLiteral("Print to File (PDF)")},
      {"spin box", QStyle::CC_SpinBox, QStyle::SC_SpinBoxEditField,
       [] {
         auto copies = std::make_unique<QSpinBox>();
         copies->setRange(1, 9999);
         return std::unique_ptr<QWidget>(std::move(copies));
       },
       QStringLiteral("9999")},
  };
  for (const auto& box : boxes) {
    int room = 0;
    for (const double zoom : {1.0, 1.5, 2.0, 2.78, 3.0}) {
      SCOPED_TRACE(testing::Message() << box.name << " at " << zoom);
      SetInterfaceZoom(zoom);
      std::unique_ptr<QWidget> widget = box.make();
      widget->resize(widget->sizeHint());
      QStyleOptionComboBox menu;
      QStyleOptionSpinBox spin;
      QStyleOptionComplex& option =
          box.control == QStyle::CC_ComboBox ? static_cast<QStyleOptionComplex&>(menu) : spin;
      option.initFrom(widget.get());
      menu.frame = spin.frame = true;
      const int field =
          widget->style()->subControlRect(box.control, &option, box.field, widget.get()).width() -
          widget->fontMetrics().horizontalAdvance(box.text);
      if (zoom == 1.0) room = field;
      EXPECT_GE(field, room);
    }
  }
}

// The application's font follows the zoom and comes back exactly at 1;
// a dialog given a size of its own grows by the zoom as it shows.
TEST_F(ZoomStyleTest, FontAndDialogsFollowTheZoom) {
  InstallZoomStyle();
  const QFont desktop = QApplication::font();
  SetInterfaceZoom(1.5);
  EXPECT_NEAR(QFontInfo(QApplication::font()).pixelSize(), QFontInfo(desktop).pixelSize() * 1.5, 1);
  QDialog sized;
  sized.resize(300, 200);
  sized.show();
  EXPECT_EQ(sized.size(), QSize(450, 300));
  sized.hide();
  sized.show();  // once, not at every show
  EXPECT_EQ(sized.size(), QSize(450, 300));
  SetInterfaceZoom(1.0);
  EXPECT_EQ(QApplication::font(), desktop);
  QDialog unzoomed;
  unzoomed.resize(300, 200);
  unzoomed.show();
  EXPECT_EQ(unzoomed.size(), QSize(300, 200));
}

}  // namespace
}  // namespace corvanel
