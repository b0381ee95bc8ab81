// The main window's controls as built: each one found by its name on its
// page, of its kind, with its design settings, placed and following the
// content area, and no handler run while they were made.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLabel>
#include <QScrollBar>
#include <QSlider>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTabWidget>
#include <QTextEdit>

#include <algorithm>
#include <map>
#include <set>

#include "app/control_table.h"
#include "app/corvanel_window.h"
#include "model/tab_numbers.h"
#include "platform/canvas.h"
#include "support/window_probe.h"
#include "tabs/tab_registry.h"

namespace corvanel {
namespace {

using test_support::InContent;
using test_support::Redraws;
using test_support::Tabs;

// Each test gets a fresh window, built when the fixture is, so every test body sees the controls
// exactly as creation left them, before any show, open or user action.
class ControlsCreation : public ::testing::Test {
 protected:
  CorvanelWindow w;

  // Converts the table's UTF-8 name and asks the window for that control as a T; callers
  // dereference the result without a check, so the name and type must match a control that was
  // really made.
  template <typename T>
  T* Get(const char* name) {
    return w.Control<T>(QString::fromUtf8(name));
  }
};

// The first cast that succeeds decides the kind; a widget matching none of the eight kinds throws
// logic_error, which fails the test that asked.
ControlKind KindOf(const QWidget* widget) {
  if (qobject_cast<const QTabWidget*>(widget)) return ControlKind::TabPanel;
  if (qobject_cast<const Canvas*>(widget)) return ControlKind::Canvas;
  if (qobject_cast<const QScrollBar*>(widget)) return ControlKind::ScrollBar;
  if (qobject_cast<const QSlider*>(widget)) return ControlKind::Slider;
  if (qobject_cast<const QComboBox*>(widget)) return ControlKind::PopupMenu;
  if (qobject_cast<const QCheckBox*>(widget)) return ControlKind::CheckBox;
  if (qobject_cast<const QLabel*>(widget)) return ControlKind::Label;
  if (qobject_cast<const QTextEdit*>(widget)) return ControlKind::TextArea;
  throw std::logic_error("not a control kind");
}

// Checks both directions: every table row has exactly one widget of that name and kind, and every
// direct child of every page is named by some row. There must also be one page per tab definition.
TEST_F(ControlsCreation, EveryRowIsMadeOnceOnItsPageAndEveryControlHasARow) {
  QTabWidget* tabs = Tabs(w);
  EXPECT_EQ(tabs->parentWidget(), w.Content());
  ASSERT_EQ(tabs->count(), static_cast<int>(TabDefinitions().size()));

  std::set<QString> rows;
  for (const ControlRow& row : ControlTable()) {
    const QString name = QString::fromUtf8(row.Name);
    const auto found = w.findChildren<QWidget*>(name);
    ASSERT_EQ(found.size(), 1) << row.Name;
    EXPECT_EQ(KindOf(found[0]), row.Kind) << row.Name;
    // Rows with a negative Tab lie on no page, so only their name and kind are checked here.
    if (row.Tab >= 0) {
      EXPECT_EQ(found[0]->parentWidget(), tabs->widget(row.Tab)) << row.Name;
    }
    // A second row with the same name would fail here even if the widget lookup above happened to
    // pass.
    EXPECT_TRUE(rows.insert(name).second) << row.Name;
  }
  // Nothing on a page was made without a row.
  for (int tab = 0; tab < tabs->count(); ++tab) {
    // Only the page's own children count; widgets that Qt builds inside a control, such as a text
    // area's viewport, are not table controls and would otherwise fail the row check.
    for (const QWidget* control :
         tabs->widget(tab)->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      // The set holds each name once, so the count is 0 or 1; a child with no object name counts 0
      // and fails.
      EXPECT_EQ(rows.count(control->objectName()), 1u)
          << "tab " << tab << ": " << control->objectName().toStdString();
    }
  }
}

// Page captions are compared by index, so their order is part of the design, and the panel must
// open on the first page.
TEST_F(ControlsCreation, TabPanelHasItsPagesFontAndHelpTag) {
  QTabWidget* tabs = Tabs(w);
  const QStringList captions{"Overview",      "Earth's Orbit", "Earth View", "Daily Trends",
                             "Yearly Trends", "Applications",  "About"};
  ASSERT_EQ(tabs->count(), captions.size());
  for (int i = 0; i < captions.size(); ++i) {
    EXPECT_EQ(tabs->tabText(i), captions[i]);
  }
  EXPECT_EQ(tabs->currentIndex(), 0);
  EXPECT_EQ(tabs->font().family(), "Helvetica");
  EXPECT_EQ(tabs->font().pixelSize(), 18);
  EXPECT_EQ(tabs->toolTip(), "Change topic.");
}

// Expected design settings of one horizontal scroll bar; the single step is the same for all, so
// it is not stored.
struct BarCase {
  const char* Name;
  int Minimum, Maximum, Value, PageStep;
};

// Beyond each bar's own range, start and page step, all bars share a single step of 1, tracking on
// so values arrive while dragging, and StrongFocus so both Tab and a click give them the keyboard.
TEST_F(ControlsCreation, ScrollBarsAndSliderHaveTheirRangesValuesAndSteps) {
  const BarCase bars[] = {
      {"DayScrollBarA", 1, 365, 1, 15},          {"LatitudeScrollBarA", 0, 360, 270, 15},
      {"DayScrollBarB", 1, 365, 1, 15},          {"LatitudeScrollBarB", 0, 360, 270, 10},
      {"DayScrollBarC", 1, 365, 1, 15},          {"LatitudeScrollBarC", 0, 360, 270, 10},
      {"YearlyLatScrollBar1", 0, 360, 270, 10},  {"YearlyLatScrollBar2", 0, 360, 90, 10},
      {"LatitudeScrollBarE", 0, 360, 270, 20},   {"WindowLengthScrollBar", 1, 100, 40, 20},
      {"AwningLengthScrollBar", 1, 150, 10, 20}, {"AwningSeparationScrollBar", 0, 100, 0, 20},
      {"DayScrollBarE", 1, 365, 1, 15},          {"TimeScrollBarE", 0, 360, 180, 20},
  };
  for (const BarCase& c : bars) {
    auto* bar = Get<QScrollBar>(c.Name);
    EXPECT_EQ(bar->orientation(), Qt::Horizontal) << c.Name;
    EXPECT_EQ(bar->minimum(), c.Minimum) << c.Name;
    EXPECT_EQ(bar->maximum(), c.Maximum) << c.Name;
    EXPECT_EQ(bar->value(), c.Value) << c.Name;
    EXPECT_EQ(bar->pageStep(), c.PageStep) << c.Name;
    EXPECT_EQ(bar->singleStep(), 1) << c.Name;
    EXPECT_TRUE(bar->hasTracking()) << c.Name;
    EXPECT_EQ(bar->focusPolicy(), Qt::StrongFocus) << c.Name;
  }
  auto* slider = Get<QSlider>("SunSizeSlider");
  EXPECT_EQ(slider->minimum(), 0);
  EXPECT_EQ(slider->maximum(), 16);
  EXPECT_EQ(slider->value(), 10);
  EXPECT_EQ(slider->pageStep(), 2);
  EXPECT_EQ(slider->singleStep(), 1);
  EXPECT_EQ(slider->tickPosition(), QSlider::NoTicks);
  EXPECT_TRUE(slider->hasTracking());
  EXPECT_EQ(slider->focusPolicy(), Qt::StrongFocus);
}

// A student at the keyboard: Right and Page Up raise the day, Left and
// Page Down lower it, as on any value control.
TEST_F(ControlsCreation, KeysMoveTheBarsTowardTheirArrows) {
  // Starting at 100 keeps the bar away from both ends. Each key starts from the value the previous
  // one left, so the table's order matters.
  auto* day = Get<QScrollBar>("DayScrollBarA");
  day->setValue(100);
  const struct {
    Qt::Key Key;
    int Expected;
  } keys[] = {{Qt::Key_Right, 101},    {Qt::Key_Left, 100}, {Qt::Key_PageUp, 115},
              {Qt::Key_PageDown, 100}, {Qt::Key_End, 365},  {Qt::Key_Home, 1}};
  for (const auto& k : keys) {
    QKeyEvent press(QEvent::KeyPress, k.Key, Qt::NoModifier);
    QCoreApplication::sendEvent(day, &press);
    EXPECT_EQ(day->value(), k.Expected) << QKeySequence(k.Key).toString().toStdString();
  }
  // Home leaves the bar at day 1, and the day label then reads Jan 1.
  EXPECT_EQ(w.Control<QLabel>(QStringLiteral("DayOutLabelA"))->text(), QStringLiteral("Jan 1"));
}

// One menu's expected row count, first and last row texts and help tag; an empty tag means no
// tooltip.
struct MenuCase {
  const char* Name;
  int Rows;
  const char* FirstRow;
  const char* LastRow;
  const char* HelpTag;
};

// Every menu starts on row 0, in Helvetica at 16 pixels; only the first and last rows are
// compared, plus one middle row below.
TEST_F(ControlsCreation, PopupMenusHaveTheirRowsAndStartOnRowZero) {
  const char* challenge = "Challenge questions to help explore concepts.";
  const MenuCase menus[] = {
      {"IntroductionPopupMenu", 2, "Overview of Corvanel",
       "Time Lapse Image of Sunset over North Carolina", ""},
      {"OrbitViewPopupMenu", 3, "View from Above", "View from Below",
       "View the Earth from different vantage points."},
      {"ChallengePopupMenuA", 5, "Challenges", "4) Seasons", challenge},
      {"EarthViewPopupMenu", 7, "Illumination At Local Noon", "Total Daily Solar Energy", ""},
      {"ViewEarthPopupMenu", 2, "View from Equator", "View from Pole",
       "Change vantage point while viewing Earth."},
      {"ChallengePopupMenuB", 8, "Challenges", "7) Sun Angle", challenge},
      {"ViewDeclinationCirclePopupMenu", 7, "North/South View", "Design Map View Template",
       "Change vantage point viewing declination circles."},
      // The stored list's final line break opens no fifteenth row.
      {"ChallengePopupMenuC", 14, "Challenges", "13) Declination", challenge},
      {"YearlyTrendsPopupMenu", 10, "Hours Daylight", "Equation of Time", "Change variable."},
      {"ChallengePopupMenuD", 5, "Challenges", "4) Climate Regimes", challenge},
      {"SeasonPopupMenu", 3, "Summer Solstice", "Winter Solstice", "Change season."},
      {"ApplicationsPopupMenu", 4, "Design Awning", "Impact of Shadows",
       "Change topic of application."},
      {"ChallengePopupMenuE", 6, "Challenges", "5) Survival", challenge},
  };
  for (const MenuCase& c : menus) {
    auto* menu = Get<QComboBox>(c.Name);
    // ASSERT stops the whole test at the first wrong count, because the last-row lookup below
    // indexes by the expected count.
    ASSERT_EQ(menu->count(), c.Rows) << c.Name;
    EXPECT_EQ(menu->itemText(0), QString::fromUtf8(c.FirstRow)) << c.Name;
    EXPECT_EQ(menu->itemText(c.Rows - 1), QString::fromUtf8(c.LastRow)) << c.Name;
    EXPECT_EQ(menu->currentIndex(), 0) << c.Name;
    EXPECT_EQ(menu->toolTip(), QString::fromUtf8(c.HelpTag)) << c.Name;
    EXPECT_EQ(menu->font().family(), "Helvetica") << c.Name;
    EXPECT_EQ(menu->font().pixelSize(), 16) << c.Name;
  }
  // A middle row checked for its exact text, including the lower-case "at".
  EXPECT_EQ(Get<QComboBox>("EarthViewPopupMenu")->itemText(2), "Illumination at Sunset");
}

// Of these boxes only the orbit-perpendicular one starts checked; only the font size is compared,
// not the family.
TEST_F(ControlsCreation, CheckBoxesHaveTheirCaptionsAndStates) {
  const struct {
    const char* Name;
    const char* Caption;
    bool Checked;
  } boxes[] = {
      {"DirectionCheckBox", "Direction and Angle Grids", false},
      {"ShowTimeCheckBox", "Hours of Sun Position", false},
      {"ReferenceLatitudesCheckBox", "Draw Reference Latitudes", false},
      {"ShowSpecialLatitudesCheckBox", "Special Latitudes", false},
      {"LongitudeCheckBox", "Draw Longitudes", false},
      {"OrbitPerpendicularCheckBox", "Perpendicular to Orbit", true},
      {"ShowRelativeShadowLengthsCheckBox", "Shadow Length", false},
      {"AnalemmaCheckBox", "Show Analemma", false},
  };
  for (const auto& c : boxes) {
    auto* box = Get<QCheckBox>(c.Name);
    EXPECT_EQ(box->text(), QString::fromUtf8(c.Caption)) << c.Name;
    EXPECT_EQ(box->isChecked(), c.Checked) << c.Name;
    EXPECT_EQ(box->font().pixelSize(), 16) << c.Name;
  }
}

// Design settings of one label: text, horizontal alignment, pixel size, text colour, weight and
// wrapping.
struct LabelCase {
  const char* Name;
  const char* Text;
  Qt::Alignment Horizontal;
  int PixelSize;
  QColor Color;
  bool Bold;
  bool WordWrap;
};

// The Tab A labels use navy; the two yearly latitude sets are told apart by red and blue; all
// others are black.
TEST_F(ControlsCreation, LabelsHaveTheirDesignTextsAlignmentFontsAndColours) {
  const QColor black(0, 0, 0);
  const QColor navy(0, 0, 63);
  const QColor red(251, 1, 6);
  const QColor blue(0, 0, 254);
  const Qt::Alignment left = Qt::AlignLeft;
  const Qt::Alignment centre = Qt::AlignHCenter;
  const Qt::Alignment right = Qt::AlignRight;
  const LabelCase labels[] = {
      {"DayLabelA", "Day", left, 16, navy, false, false},
      {"DayOutLabelA", "Jan 1", right, 16, navy, false, false},
      {"LatitudeLabelA", "Latitude", left, 16, navy, false, false},
      {"LatitudeOutLabelA", "45.0°N", right, 16, navy, false, false},
      {"DayLabelB", "Day", centre, 16, black, false, false},
      {"DayOutLabelB", "Jan 1", centre, 16, black, false, false},
      {"LatitudeLabelB", "Latitude", centre, 16, black, false, false},
      {"LatitudeOutLabelB", "45.0°N", centre, 16, black, false, false},
      {"DayLabelC", "Day", centre, 16, black, false, false},
      {"DayOutLabelC", "Jan 1", centre, 16, black, false, false},
      {"LatitudeLabelC", "Latitude", centre, 16, black, false, false},
      {"LatitudeOutLabelC", "45.0°N", centre, 16, black, false, false},
      {"SunSizeLabel", "Size of Hourly Sun", centre, 16, black, false, false},
      {"NoSunLabel", "None", right, 14, black, false, false},
      {"MaxSunLabel", "Max", left, 14, black, false, false},
      {"YearlyLatLabel1", "Latitude 1", centre, 16, red, true, false},
      {"YearlyLatLabel2", "Latitude 2", centre, 16, blue, true, false},
      {"YearlyLatOutLabel1", "45.0°N", centre, 16, red, false, false},
      {"YearlyLatOutLabel2", "45.0°S", centre, 16, blue, false, false},
      {"LatitudeLabelE", "Latitude", centre, 16, black, false, true},
      {"LatitudeOutLabelE", "45.0°N", centre, 16, black, false, false},
      {"AppWindowLengthLabel", "Window Height", centre, 16, black, false, true},
      {"AppAwningLengthLabel", "Awning Length", centre, 16, black, false, true},
      {"AppAwningSeparationLabel", "Awning Height", centre, 16, black, false, true},
      {"AppWindowLengthOutLabel", "4.0", centre, 16, black, false, false},
      {"AppAwningLengthOutLabel", "1.0", centre, 16, black, false, false},
      {"AppAwningSeparationOutLabel", "0.0", centre, 16, black, false, false},
      {"DayLabelE", "Day", centre, 16, black, false, false},
      {"DayOutLabelE", "Jan 1", centre, 16, black, false, false},
      {"TimeLabelE", "Time", centre, 16, black, false, false},
      {"TimeOutLabelE", "06", centre, 16, black, false, false},
  };
  // Pins the case list at 31 entries, so a case can only be added or dropped together with this
  // count.
  ASSERT_EQ(std::size(labels), 31u);
  for (const LabelCase& c : labels) {
    auto* label = Get<QLabel>(c.Name);
    EXPECT_EQ(label->text(), QString::fromUtf8(c.Text)) << c.Name;
    // The masks split the alignment: horizontal is compared per label, while every label must be
    // centred vertically.
    EXPECT_EQ(label->alignment() & Qt::AlignHorizontal_Mask, c.Horizontal) << c.Name;
    EXPECT_EQ(label->alignment() & Qt::AlignVertical_Mask, Qt::AlignVCenter) << c.Name;
    EXPECT_EQ(label->font().family(), "Helvetica") << c.Name;
    EXPECT_EQ(label->font().pixelSize(), c.PixelSize) << c.Name;
    EXPECT_EQ(label->font().bold(), c.Bold) << c.Name;
    EXPECT_EQ(label->palette().color(QPalette::WindowText), c.Color) << c.Name;
    EXPECT_EQ(label->wordWrap(), c.WordWrap) << c.Name;
  }
}

// All five challenge areas: Helvetica 18, black on white, no horizontal bar, Tab moves the focus
// instead of typing a tab, and they stay editable.
TEST_F(ControlsCreation, TextAreasAreWhiteHelveticaWithoutHorizontalBar) {
  for (const char* name : {"ChallengeTextAreaA", "ChallengeTextAreaB", "ChallengeTextAreaC",
                           "ChallengeTextAreaD", "ChallengeTextAreaE"}) {
    auto* area = Get<QTextEdit>(name);
    EXPECT_EQ(area->font().family(), "Helvetica") << name;
    EXPECT_EQ(area->font().pixelSize(), 18) << name;
    EXPECT_EQ(area->palette().color(QPalette::Base), QColor(255, 255, 255)) << name;
    EXPECT_EQ(area->palette().color(QPalette::Text), QColor(0, 0, 0)) << name;
    EXPECT_EQ(area->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff) << name;
    EXPECT_TRUE(area->tabChangesFocus()) << name;
    EXPECT_FALSE(area->isReadOnly()) << name;
  }
  EXPECT_TRUE(Get<QTextEdit>("ChallengeTextAreaA")->toPlainText().isEmpty());
  // The Applications area starts with its three paragraphs, two breaks apart.
  const QStringList paragraphs =
      Get<QTextEdit>("ChallengeTextAreaE")->toPlainText().split(QLatin1Char('\n'));
  ASSERT_EQ(paragraphs.size(), 5) << paragraphs.join("|").toStdString();
  EXPECT_TRUE(paragraphs[0].startsWith("We use the timing of shadows"));
  EXPECT_TRUE(paragraphs[1].isEmpty());
  EXPECT_TRUE(paragraphs[2].startsWith("Design awnings"));
  EXPECT_EQ(paragraphs[4], "Key terms and articles are in the menu bar.");
}

// Tags are compared byte for byte from UTF-8, so the command-key and degree signs must survive; an
// empty tag means the control has none.
TEST_F(ControlsCreation, HelpTagsAreKeptAsWritten) {
  const struct {
    const char* Name;
    const char* Tag;
  } tags[] = {
      {"DayScrollBarA", "+1=⌘+, +30=⌘>, -1=⌘-, -30=⌘<"},
      {"LatitudeScrollBarB", "+0.5N = ⌘N; -0.5S = ⌘S"},
      {"LatitudeScrollBarA", ""},
      {"QuenmoorCanvas0", "Click for Big Ideas of Tab"},
      {"LatitudeDecreaseCanvasA", "0.5° South"},
      {"TimeIncreaseCanvasE", "+4 Minutes"},
      {"ShowRelativeShadowLengthsCheckBox", "Show relative length of shadow"},
      {"DirectionCheckBox",
       "Draw grid to measure sun angle and directions shown at the ends of the horizon."},
      {"IntroductionCanvas", ""},
  };
  for (const auto& c : tags) {
    EXPECT_EQ(Get<QWidget>(c.Name)->toolTip(), QString::fromUtf8(c.Tag)) << c.Name;
  }
}

// isHidden reports an explicit hide, not visibility; the window is never shown in this fixture, so
// isVisible would be false for every control.
TEST_F(ControlsCreation, OnlyTheAwningSeparationLabelIsHiddenByDesign) {
  for (const ControlRow& row : ControlTable()) {
    const bool hidden = QLatin1String(row.Name) == QLatin1String("AppAwningSeparationLabel");
    EXPECT_EQ(Get<QWidget>(row.Name)->isHidden(), hidden) << row.Name;
  }
}

// The Open handler hides the shadow-length box; until the Applications
// diagram paints, these two are the only hidden controls.
TEST_F(ControlsCreation, AfterOpeningTwoControlsAreHiddenAndStillNoHandlerRan) {
  // Called directly, with no show. Afterwards only the awning-height label and the shadow-length
  // box are hidden, the day label keeps its design text, the model's date text stays empty, and no
  // redraw is asked for.
  w.Event_Open();
  for (const ControlRow& row : ControlTable()) {
    const QLatin1String name(row.Name);
    const bool hidden = name == QLatin1String("AppAwningSeparationLabel") ||
                        name == QLatin1String("ShowRelativeShadowLengthsCheckBox");
    EXPECT_EQ(Get<QWidget>(row.Name)->isHidden(), hidden) << row.Name;
  }
  EXPECT_EQ(Get<QLabel>("DayOutLabelA")->text(), "Jan 1");
  EXPECT_EQ(w.Model.DateOut, "");
  EXPECT_TRUE(Redraws(w).isEmpty());
}

// Backdrops are compared as pointers, so every logo canvas must hold the very picture of the first
// logo, not a copy; every other canvas holds none.
TEST_F(ControlsCreation, LogoCanvasesShareOnePictureAndCanvasesTakeTheFocusFromTabOnly) {
  const Canvas* first = Get<Canvas>("QuenmoorCanvas0");
  std::size_t logos = 0;
  for (Canvas* canvas : w.findChildren<Canvas*>()) {
    // Tab reaches every canvas for the keyboard and screen readers; a click
    // leaves the focus where it was.
    EXPECT_EQ(canvas->focusPolicy(), Qt::TabFocus) << canvas->objectName().toStdString();
    // Logo canvases are recognised from their table row, not from their widget, so a renamed
    // canvas still needs a matching row.
    if (IsLogoCanvas(ControlRowNamed(canvas->objectName()))) {
      ++logos;
      EXPECT_EQ(canvas->Backdrop(), first->Backdrop()) << canvas->objectName().toStdString();
    } else {
      EXPECT_EQ(canvas->Backdrop(), nullptr) << canvas->objectName().toStdString();
    }
  }
  // One for each tab with a logo.
  EXPECT_EQ(logos, static_cast<std::size_t>(std::count_if(
                       TabDefinitions().begin(), TabDefinitions().end(),
                       [](const TabDefinition* tab) { return tab->Logo != nullptr; })));
}

// Design texts still in place, an empty date text, zero latitudes for every tab up to the last
// latitude tab, zero yearly latitudes and no redraws: any handler run during construction would
// have changed at least one of these.
TEST_F(ControlsCreation, NoHandlerRanWhileTheControlsWereMade) {
  EXPECT_EQ(Get<QLabel>("DayOutLabelA")->text(), "Jan 1");
  EXPECT_EQ(Get<QLabel>("LatitudeOutLabelC")->text(), "45.0°N");
  EXPECT_EQ(Get<QLabel>("AppAwningSeparationOutLabel")->text(), "0.0");
  EXPECT_EQ(Get<QLabel>("YearlyLatOutLabel2")->text(), "45.0°S");
  EXPECT_EQ(Get<QCheckBox>("DirectionCheckBox")->text(), "Direction and Angle Grids");
  EXPECT_TRUE(Get<QTextEdit>("ChallengeTextAreaA")->toPlainText().isEmpty());
  EXPECT_EQ(w.Model.DateOut, "");
  for (std::int64_t tab = 0; tab <= kLastLatitudeTab; ++tab) {
    EXPECT_EQ(w.Model.Latitude(tab), 0.0) << tab;
    EXPECT_EQ(w.Model.LatitudeOut(tab), "") << tab;
  }
  EXPECT_EQ(w.YearlyLat1, 0.0);
  EXPECT_EQ(w.YearlyLat2, 0.0);
  // On failure, the joined list names the redraws that were asked for.
  EXPECT_TRUE(Redraws(w).isEmpty()) << Redraws(w).join(", ").toStdString();
}

// Shown, the pages have their real origins, and the controls follow the
// content area on their own.
class ShownControls : public ControlsCreation {
 protected:
  // Showing the window gives the pages their real origins, so content coordinates can be compared;
  // TearDown hides it again.
  void SetUp() override { w.show(); }
  void TearDown() override { w.hide(); }

  // Sets the content area to its design size of 1024 by 756 and records every control's rectangle
  // in content coordinates, keyed by name, as the baseline for the resize tests.
  std::map<QString, QRect> Design() {
    std::map<QString, QRect> rects;
    w.Content()->resize(1024, 756);
    for (const ControlRow& row : ControlTable()) {
      rects[row.Name] = InContent(w, Get<QWidget>(row.Name));
    }
    return rects;
  }
  // Only the content area is resized; the tests then read the controls directly, relying on them
  // following on their own.
  void ResizeContent(int width, int height) { w.Content()->resize(width, height); }
};

// Every control stands at its designed rectangle (content coordinates),
// whatever the origin of the page it lies on.
TEST_F(ShownControls, StandAtTheirDesignRectangles) {
  // First a few hand-written rectangles, so a wrong table and wrong placement cannot agree; then
  // every row's rectangle.
  w.Content()->resize(1024, 756);
  const struct {
    const char* Name;
    QRect Rect;
  } samples[] = {
      {"NavigationTabPanel", {0, 0, 1024, 756}},
      {"IntroductionCanvas", {31, 66, 962, 561}},
      {"EarthViewCanvas", {20, 51, 700, 685}},
      {"DayIncreaseCanvasA", {1000, 100, 20, 20}},
      {"YearlyLatOutLabel1", {962, 89, 60, 20}},
      {"YearlyLat2DecreaseCanvasD", {817, 140, 20, 20}},
      {"ChallengeTextAreaC", {732, 340, 281, 333}},
      {"QuenmoorCanvasE", {802, 681, 150, 55}},
  };
  for (const auto& c : samples) {
    EXPECT_EQ(InContent(w, Get<QWidget>(c.Name)), c.Rect) << c.Name;
  }
  for (const ControlRow& row : ControlTable()) {
    EXPECT_EQ(InContent(w, Get<QWidget>(row.Name)), row.Rect) << row.Name;
  }
}

// In their designed 20-pixel height the menus' row texts keep their
// descenders: the field the row is drawn and clipped in covers the whole
// inside of the frame.
TEST_F(ShownControls, PopupMenuRowsFitTheirDesignedHeight) {
  // Only the height is fixed by design; the style decides where the text field lies, asked with
  // editable false as for these menus.
  w.Content()->resize(1024, 756);
  for (const ControlRow& row : ControlTable()) {
    if (row.Kind != ControlKind::PopupMenu) continue;
    auto* menu = Get<QComboBox>(row.Name);
    ASSERT_EQ(menu->height(), 20) << row.Name;
    QStyleOptionComboBox option;
    option.initFrom(menu);
    option.editable = false;
    const QRect field = menu->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                      QStyle::SC_ComboBoxEditField, menu);
    // With a height of 20, a QRect's bottom is top plus height minus one, so the field must span
    // at least rows 1 to 18, one pixel inside each frame edge.
    EXPECT_LE(field.top(), 1) << row.Name;
    EXPECT_GE(field.bottom(), menu->height() - 2) << row.Name;
  }
}

// Height 756 to 700 is a drop of 56: the Overview canvas goes from 561 to 505 high, the About
// canvas from 690 to 634, the logo rises by 56, and the challenge area shrinks from 381 to 325.
TEST_F(ShownControls, ShorterWindowShrinksThePagesAndLiftsTheLogo) {
  auto design = Design();
  ResizeContent(1024, 700);
  const QRect intro = InContent(w, Get<QWidget>("IntroductionCanvas"));
  EXPECT_EQ(intro, QRect(31, 66, 962, 505));
  const QRect about = InContent(w, Get<QWidget>("AboutCanvas"));
  EXPECT_EQ(about, QRect(20, 50, 984, 634));
  EXPECT_EQ(InContent(w, Get<QWidget>("QuenmoorCanvas0")),
            design["QuenmoorCanvas0"].translated(0, -56));
  EXPECT_EQ(InContent(w, Get<QWidget>("ChallengeTextAreaA")).height(), 381 - 56);
  // The Overview's row menu cannot shrink: it keeps its height beside the
  // lifted logo instead of vanishing.
  EXPECT_EQ(InContent(w, Get<QWidget>("IntroductionPopupMenu")), QRect(312, 613, 400, 20));
}

// Width 1024 to 1124 adds 100: the Overview canvas widens from 962 to 1062, the About canvas from
// 984 to 1084, and the logo shifts right by 100 with the height unchanged.
TEST_F(ShownControls, WiderWindowWidensTheCanvasesAndMovesTheRightHandControls) {
  auto design = Design();
  ResizeContent(1124, 756);
  EXPECT_EQ(InContent(w, Get<QWidget>("IntroductionCanvas")), QRect(31, 66, 1062, 561));
  EXPECT_EQ(InContent(w, Get<QWidget>("AboutCanvas")), QRect(20, 50, 1084, 690));
  EXPECT_EQ(InContent(w, Get<QWidget>("QuenmoorCanvas0")),
            design["QuenmoorCanvas0"].translated(100, 0));
  // "Earth's Orbit": the canvas widens, everything else moves right.
  for (const ControlRow& row : ControlTable()) {
    if (row.Tab != kEarthOrbitTab) continue;
    const QRect now = InContent(w, Get<QWidget>(row.Name));
    // The orbit canvas takes the extra width (800 to 900 wide); every other control on that page
    // keeps its size and shifts right by the same 100.
    if (QLatin1String(row.Name) == QLatin1String("EarthOrbitCanvas")) {
      EXPECT_EQ(now, QRect(20, 50, 900, 685));
    } else {
      EXPECT_EQ(now, design[row.Name].translated(100, 0)) << row.Name;
    }
  }
}

}  // namespace
}  // namespace corvanel
