// The handlers the tabs' controls name, "<control>_<event>", each written
// once here: the window's declarations (app/corvanel_window.h), their
// definitions and the table that finds each by its name
// (app/tab_handlers.cpp) are all made from these lists, so a handler
// cannot be left out of the table, and none can hand on another control's
// name. A control whose row needs a handler that is not listed here stops
// the window at creation, naming it.
//
// Each list calls X once for each control, in the order the handlers are
// declared.
#pragma once

// A tab's canvas: <control>_Paint paints the tab's diagram or page.
#define CORVANEL_TAB_CANVASES(X) \
  X(IntroductionCanvas)          \
  X(EarthOrbitCanvas)            \
  X(EarthViewCanvas)             \
  X(DailyTrendsCanvas)           \
  X(YearlyTrendsCanvas)          \
  X(ApplicationsCanvas)          \
  X(AboutCanvas)

// A tab's logo: <control>_MouseDown opens the tab's Big Ideas.
#define CORVANEL_TAB_LOGOS(X) \
  X(QuenmoorCanvas0)          \
  X(QuenmoorCanvasA)          \
  X(QuenmoorCanvasB)          \
  X(QuenmoorCanvasC)          \
  X(QuenmoorCanvasD)          \
  X(QuenmoorCanvasE)

// A tab's challenge menu: <control>_Change writes the chosen challenge.
#define CORVANEL_TAB_CHALLENGE_MENUS(X) \
  X(ChallengePopupMenuA)                \
  X(ChallengePopupMenuB)                \
  X(ChallengePopupMenuC)                \
  X(ChallengePopupMenuD)                \
  X(ChallengePopupMenuE)

// A menu, bar, slider or check box whose change its row says what to do
// with: <control>_<event>, the event a menu's Change, a bar's or the
// slider's ValueChanged, a check box's Action.
#define CORVANEL_ROW_CHANGES(X)                \
  X(IntroductionPopupMenu, Change)             \
  X(DayScrollBarA, ValueChanged)               \
  X(DayScrollBarB, ValueChanged)               \
  X(DayScrollBarC, ValueChanged)               \
  X(DayScrollBarE, ValueChanged)               \
  X(LatitudeScrollBarA, ValueChanged)          \
  X(LatitudeScrollBarB, ValueChanged)          \
  X(LatitudeScrollBarC, ValueChanged)          \
  X(LatitudeScrollBarE, ValueChanged)          \
  X(YearlyLatScrollBar1, ValueChanged)         \
  X(YearlyLatScrollBar2, ValueChanged)         \
  X(WindowLengthScrollBar, ValueChanged)       \
  X(AwningLengthScrollBar, ValueChanged)       \
  X(AwningSeparationScrollBar, ValueChanged)   \
  X(OrbitViewPopupMenu, Change)                \
  X(ShowSpecialLatitudesCheckBox, Action)      \
  X(OrbitPerpendicularCheckBox, Action)        \
  X(EarthViewPopupMenu, Change)                \
  X(ViewEarthPopupMenu, Change)                \
  X(ReferenceLatitudesCheckBox, Action)        \
  X(LongitudeCheckBox, Action)                 \
  X(DirectionCheckBox, Action)                 \
  X(SunSizeSlider, ValueChanged)               \
  X(ShowTimeCheckBox, Action)                  \
  X(AnalemmaCheckBox, Action)                  \
  X(YearlyTrendsPopupMenu, Change)             \
  X(SeasonPopupMenu, Change)                   \
  X(ShowRelativeShadowLengthsCheckBox, Action) \
  X(TimeScrollBarE, ValueChanged)              \
  X(ViewDeclinationCirclePopupMenu, Change)    \
  X(ApplicationsPopupMenu, Change)
