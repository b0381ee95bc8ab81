// The canvas's paint and the topic menu in the real window: the controls
// each topic shows, the time label, the tab's own latitude slot, and the
// introductions the topic menu writes.
#include <gtest/gtest.h>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QScrollBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextEdit>

#include <map>
#include <string>
#include <vector>

#include "app/corvanel_window.h"
#include "applications_test_support.h"
#include "content/challenge_text.h"
#include "content/teaching_texts.h"
#include "model/tab_numbers.h"
#include "platform/canvas.h"
#include "tabs/tab_registry.h"

namespace corvanel {
namespace {

using namespace applications_test;

// The 21 controls the paint switches, with the topics that show them
// (rows 0, 1, and 2 and 3).
struct Expected {
  const char* Name;
  bool Design, Test, Dials;
};
// Nine awning controls plus the season menu face eleven day, time and shadow controls, and no
// control shows on both an awning topic and a dial topic.
const Expected kControls[] = {
    {"SeasonPopupMenu", true, false, false},
    {"AppAwningLengthLabel", true, true, false},
    {"AppAwningLengthOutLabel", true, true, false},
    {"AwningLengthScrollBar", true, true, false},
    {"AppAwningSeparationLabel", true, true, false},
    {"AppAwningSeparationOutLabel", true, true, false},
    {"AwningSeparationScrollBar", true, true, false},
    {"AppWindowLengthLabel", true, true, false},
    {"AppWindowLengthOutLabel", true, true, false},
    {"WindowLengthScrollBar", true, true, false},
    {"DayLabelE", false, false, true},
    {"DayOutLabelE", false, false, true},
    {"DayScrollBarE", false, false, true},
    {"DayIncreaseCanvasE", false, false, true},
    {"DayDecreaseCanvasE", false, false, true},
    {"TimeLabelE", false, false, true},
    {"TimeOutLabelE", false, false, true},
    {"TimeScrollBarE", false, false, true},
    {"TimeIncreaseCanvasE", false, false, true},
    {"TimeDecreaseCanvasE", false, false, true},
    {"ShowRelativeShadowLengthsCheckBox", false, false, true},
};
// Never switched by the paint.
const char* const kAlwaysShown[] = {"LatitudeScrollBarE", "LatitudeOutLabelE",
                                    "ApplicationsPopupMenu", "ChallengePopupMenuE",
                                    "ChallengeTextAreaE"};

// Counts the show and hide events of the controls it watches.
class VisibilityEvents : public QObject {
 public:
  // Counts the show and hide events seen since construction, across all the controls it watches.
  int Count = 0;

 protected:
  // Counts the four show and hide event types and passes every event on, since the base filter
  // returns false.
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Show || event->type() == QEvent::Hide ||
        event->type() == QEvent::ShowToParent || event->type() == QEvent::HideToParent) {
      ++Count;
    }
    return QObject::eventFilter(watched, event);
  }
};

// Uses the one shared window from CorvanelWindowInstance rather than a new one. TearDown therefore
// sets each control it touches back to a fixed value and repaints, leaving the next test the same
// window.
class ApplicationsCanvasPaint : public testing::Test {
 protected:
  void SetUp() override {
    w = CorvanelWindow::CorvanelWindowInstance();
    ASSERT_NE(w, nullptr);
    canvas = w->CanvasControl("ApplicationsCanvas");
  }
  void TearDown() override {
    Menu("ApplicationsPopupMenu")->setCurrentIndex(0);
    Menu("SeasonPopupMenu")->setCurrentIndex(0);
    Bar("LatitudeScrollBarE")->setValue(270);
    Bar("DayScrollBarE")->setValue(1);
    Bar("TimeScrollBarE")->setValue(180);
    Bar("WindowLengthScrollBar")->setValue(40);
    Bar("AwningLengthScrollBar")->setValue(10);
    Bar("AwningSeparationScrollBar")->setValue(0);
    w->Control<QCheckBox>("ShowRelativeShadowLengthsCheckBox")->setChecked(false);
    // Overview is made current again, since one test switches to About.
    w->Control<QTabWidget>("NavigationTabPanel")->setCurrentIndex(kOverviewTab);
    // The closing paint sets the controls' shown and hidden state back to what topic 0 needs.
    Paint();
  }

  QComboBox* Menu(const char* name) { return w->Control<QComboBox>(name); }
  QScrollBar* Bar(const char* name) { return w->Control<QScrollBar>(name); }

  // Paints into a recording Graphics of the given size and hands back its draw calls.
  std::vector<DrawCall> Paint(int width = kW, int height = kH) {
    Graphics g(nullptr, width, height);
    g.StartRecording();
    canvas->PaintOn(g);
    return g.TakeRecording();
  }

  CorvanelWindow* w = nullptr;
  Canvas* canvas = nullptr;
};

TEST_F(ApplicationsCanvasPaint, EachTopicShowsItsControls) {
  // Row -1 clears the menu. The shown rule then uses Test, because -1 is neither 0 nor 2 or more,
  // so with no row the controls switch as on the awning test topic. The final 2 checks the way
  // back from that state.
  for (const int row : {2, 0, 3, 1, -1, 2}) {
    SCOPED_TRACE(row);
    Menu("ApplicationsPopupMenu")->setCurrentIndex(row);
    Paint();
    for (const Expected& c : kControls) {
      const bool shown = row == 0 ? c.Design : row >= 2 ? c.Dials : c.Test;
      EXPECT_EQ(w->Control<QWidget>(c.Name)->isHidden(), !shown) << c.Name;
    }
    for (const char* name : kAlwaysShown) {
      EXPECT_FALSE(w->Control<QWidget>(name)->isHidden()) << name;
    }
  }
}

TEST_F(ApplicationsCanvasPaint, APaintChangesOnlyWhatChanged) {
  Menu("ApplicationsPopupMenu")->setCurrentIndex(3);
  Paint();
  VisibilityEvents events;
  // The controls are watched only after a first paint for topic 3, so the count covers the repeat
  // paint alone.
  for (const Expected& c : kControls) w->Control<QWidget>(c.Name)->installEventFilter(&events);
  canvas->ResetRedrawRequests();
  Paint();
  EXPECT_EQ(events.Count, 0);
  // The repeat paint also asks for no redraw of its own canvas.
  EXPECT_EQ(canvas->RedrawRequests(), 0);
  // Another topic switches the controls once.
  Menu("ApplicationsPopupMenu")->setCurrentIndex(0);
  Paint();
  EXPECT_GT(events.Count, 0);
  for (const Expected& c : kControls) w->Control<QWidget>(c.Name)->removeEventFilter(&events);
}

TEST_F(ApplicationsCanvasPaint, TheDialTopicsWriteTheTimeLabel) {
  auto* time = w->Control<QLabel>("TimeOutLabelE");
  Menu("ApplicationsPopupMenu")->setCurrentIndex(2);
  // A time value v reads v times 4 minutes: 359 is 1436 minutes, which is 23:56, and 1 is 0:04,
  // with no leading zero on the hour.
  Bar("TimeScrollBarE")->setValue(359);
  Paint();
  EXPECT_EQ(time->text(), "23:56");
  Menu("ApplicationsPopupMenu")->setCurrentIndex(3);
  Bar("TimeScrollBarE")->setValue(1);
  Paint();
  EXPECT_EQ(time->text(), "0:04");
  // The awning topics leave it as the last dial paint wrote it.
  Menu("ApplicationsPopupMenu")->setCurrentIndex(1);
  Bar("TimeScrollBarE")->setValue(180);
  Paint();
  EXPECT_EQ(time->text(), "0:04");
}

TEST_F(ApplicationsCanvasPaint, ReadsItsControlsIntoTheTabsOwnLatitudeSlot) {
  // Painting while "About" shows (as Save Diagram can) writes the tab's
  // own slot.
  w->Control<QTabWidget>("NavigationTabPanel")->setCurrentIndex(kAboutTab);
  // Bar 100 gives (100 - 180) / 2 = -40, shown as 40.0°S. Day 172 is Jun 21, and time 150 is 600
  // minutes, which is 10:00.
  Bar("LatitudeScrollBarE")->setValue(100);
  Bar("DayScrollBarE")->setValue(172);
  Bar("TimeScrollBarE")->setValue(150);
  w->Control<QCheckBox>("ShowRelativeShadowLengthsCheckBox")->setChecked(true);
  Menu("ApplicationsPopupMenu")->setCurrentIndex(2);
  std::vector<DrawCall> rec;
  ASSERT_NO_THROW(rec = Paint());
  EXPECT_EQ(w->Model.Latitude(kApplicationsTab), -40.0);
  EXPECT_EQ(w->Model.LatitudeOut(kApplicationsTab), "40.0°S");
  EXPECT_NE(FindText(rec, "Jun 21  10:00"), nullptr);
  EXPECT_NE(FindText(rec, "40.0°S"), nullptr);
  bool labelled = false;
  // Passes when any text call ends in X; the relative shadow lengths box is on for this paint.
  for (const DrawCall& call : rec) labelled |= !call.Text.empty() && call.Text.back() == 'X';
  EXPECT_TRUE(labelled);

  // "Design Awning" leaves the absolute latitude and the season's declination.
  Bar("WindowLengthScrollBar")->setValue(50);
  Menu("SeasonPopupMenu")->setCurrentIndex(1);
  Menu("ApplicationsPopupMenu")->setCurrentIndex(0);
  rec = Paint();
  // The Design Awning topic stores the latitude's absolute value, 40. Season row 1 gives
  // declination 0, drawn as Equinox.
  EXPECT_EQ(w->Model.Latitude(kApplicationsTab), 40.0);
  EXPECT_EQ(w->Model.Declination, 0.0);
  EXPECT_NE(FindText(rec, "Equinox"), nullptr);
  EXPECT_NE(FindText(rec, "40.0°S at Local Noon"), nullptr);
  EXPECT_NE(FindText(rec, "Window Height = 5.0"), nullptr);
  // The next paint takes the signed latitude from the bar again.
  Menu("ApplicationsPopupMenu")->setCurrentIndex(1);
  Paint();
  // Back on the awning test topic, the slot is signed again: -40, read from the same bar.
  EXPECT_EQ(w->Model.Latitude(kApplicationsTab), -40.0);
}

// Shares the window and TearDown of the paint fixture and adds a reader for the Applications
// challenge text.
class ApplicationsTopicMenu : public ApplicationsCanvasPaint {
 protected:
  QString AreaText() { return w->Control<QTextEdit>("ChallengeTextAreaE")->toPlainText(); }
};

TEST_F(ApplicationsTopicMenu, WritesTheTopicsIntroductionThenRedraws) {
  auto* area = w->Control<QTextEdit>("ChallengeTextAreaE");
  QString awning;
  const struct {
    int Row;
    int Length;
    const char* Third;
  } cases[] = {
      {2, 468, "The yellow circle represents the location"},
      {0, 324, "Key terms and articles are in the menu bar."},
      {3, 432, "The yellowish circle represents the location"},
      {1, 324, "Key terms and articles are in the menu bar."},
  };
  // The challenge menu is put on row 0, the row that holds the introduction; the end of the test
  // checks that the topic menu leaves it there.
  Menu("ChallengePopupMenuE")->setCurrentIndex(0);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.Row);
    canvas->ResetRedrawRequests();
    Menu("ApplicationsPopupMenu")->setCurrentIndex(c.Row);
    const QString text = AreaText();
    // The dial topics write 468 and 432 characters in four paragraphs; both awning topics write
    // 324 characters in three.
    EXPECT_EQ(text.size(), c.Length);
    EXPECT_TRUE(text.startsWith("We use the timing of shadows"));
    EXPECT_TRUE(text.endsWith("\n\nKey terms and articles are in the menu bar."));
    const QStringList paragraphs = text.split("\n\n");
    ASSERT_GE(paragraphs.size(), 3);
    EXPECT_TRUE(paragraphs[2].startsWith(c.Third));
    if (c.Row < 2) {
      // Both awning topics write the one awning text.
      if (awning.isEmpty()) awning = text;
      EXPECT_EQ(text, awning);
      EXPECT_TRUE(paragraphs[1].startsWith("Design awnings to allow sunlight to"));
      EXPECT_EQ(paragraphs.size(), 3);
    } else {
      EXPECT_TRUE(paragraphs[1].startsWith(c.Row == 2 ? "Sundials have been used as a"
                                                      : "Shadows of buildings impact how we"));
      EXPECT_EQ(paragraphs.size(), 4);
    }
    // Writing the introduction is followed by exactly one redraw request for the canvas.
    EXPECT_EQ(canvas->RedrawRequests(), 1);
    // Every fragment of every block is checked, so no run of text may keep another size or font
    // family.
    for (QTextBlock b = area->document()->begin(); b.isValid(); b = b.next()) {
      for (auto it = b.begin(); !it.atEnd(); ++it) {
        const QFont font = it.fragment().charFormat().font();
        EXPECT_EQ(font.pixelSize(), 16);
        EXPECT_EQ(font.family(), "Helvetica");
      }
    }
  }
  // The challenge menu keeps its row.
  EXPECT_EQ(Menu("ChallengePopupMenuE")->currentIndex(), 0);
  // No row: an empty text, and the diagram still redraws.
  canvas->ResetRedrawRequests();
  // Index -1 leaves the topic menu with no row selected.
  Menu("ApplicationsPopupMenu")->setCurrentIndex(-1);
  EXPECT_TRUE(AreaText().isEmpty());
  EXPECT_EQ(canvas->RedrawRequests(), 1);
}

// The window opens with the text the topic menu writes for its first row.
TEST(ApplicationsIntroductions, TheWindowOpensWithTheFirstTopicsText) {
  // Needs no window: it compares the two text builders directly, with the same line break.
  const QString cr = QStringLiteral("\r");
  EXPECT_EQ(ApplicationsTopicIntroduction(0, cr),
            OpeningIntroduction(TeachingTexts(kApplicationsTab), cr));
}

TEST_F(ApplicationsTopicMenu, NoRowDrawsTheBackgroundOnly) {
  // With no topic selected, the paint stops after the background: a single white fill of the whole
  // 700 by 685 canvas.
  Menu("ApplicationsPopupMenu")->setCurrentIndex(-1);
  const std::vector<DrawCall> rec = Paint();
  ASSERT_EQ(rec.size(), 1u);
  EXPECT_EQ(rec[0].Color, kWhite);
  EXPECT_EQ(rec[0].Coords, (std::vector<double>{0, 0, 700, 685}));
}

}  // namespace
}  // namespace corvanel
