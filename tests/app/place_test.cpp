// The class's place and its clocks: the time-zone tables the places come
// from, the Place dialog, the place remembered between runs and set on
// every latitude bar, and Clock Time: solar noon on the place's clock
// against the standard solar calculator's, and nothing changed without it.
#include <gtest/gtest.h>
#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFile>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextDocumentFragment>
#include <QTimeZone>
#include <QTimer>
#include <QToolTip>

#include <sys/stat.h>

#include <chrono>
#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "app/control_table.h"
#include "app/corvanel_window.h"
#include "app/open_handler.h"
#include "app/place_controller.h"
#include "app/place_dialog.h"
#include "app/places.h"
#include "controls/control_change.h"
#include "drawing/graphics.h"
#include "model/tab_numbers.h"
#include "platform/accessibility.h"
#include "platform/canvas.h"
#include "platform/spoken_text.h"
#include "support/waiting.h"
#include "support/window_probe.h"
#include "tabs/tab_registry.h"

namespace corvanel {
namespace {

using test_support::Reached;
using test_support::ThreadWork;

constexpr const char* kLatitudeBars[] = {"LatitudeScrollBarA", "LatitudeScrollBarB",
                                         "LatitudeScrollBarC", "YearlyLatScrollBar1",
                                         "LatitudeScrollBarE"};

// A diagram's description as written, before a reader's words replace its
// signs.
QString WrittenDescription(const CorvanelWindow& w, const char* canvas) {
  return TabAt(TabOfCanvas(QString::fromUtf8(canvas))).Describe(w);
}

// ---- The time-zone tables ---------------------------------------------------

TEST(ZoneTables, CoordinatesInBothFormsAndNothingElse) {
  const struct {
    const char* text;
    bool valid;
    double latitude, longitude;
  } rows[] = {
      {"+404251-0740023", true, 40 + 42 / 60.0 + 51 / 3600.0, -(74 + 0 / 60.0 + 23 / 3600.0)},
      {"+4024-00341", true, 40.4, -(3 + 41 / 60.0)},
      {"-3352+15113", true, -(33 + 52 / 60.0), 151 + 13 / 60.0},
      {"+6409-02151", true, 64 + 9 / 60.0, -(21 + 51 / 60.0)},
      {"+4024", false, 0, 0},            // no longitude
      {"4024-00341", false, 0, 0},       // no sign
      {"+40-003", false, 0, 0},          // no minutes
      {"+4060-00341", false, 0, 0},      // 60 minutes
      {"+9130-00341", false, 0, 0},      // past the pole
      {"+4024-0034a", false, 0, 0},      // not a digit
      {"+402400-003410x", false, 0, 0},  // too long
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.text);
    const auto at = ParseIso6709(QString::fromLatin1(r.text));
    ASSERT_EQ(at.has_value(), r.valid);
    if (!r.valid) continue;
    EXPECT_NEAR(at->first, r.latitude, 1e-9);
    EXPECT_NEAR(at->second, r.longitude, 1e-9);
  }
}

TEST(ZoneTables, RowsBecomePlacesWithCityCountryAndComment) {
  const QHash<QString, QString> countries = ParseCountryTable(QStringLiteral(
      "# comment\nUS\tUnited States\nCI\tCôte d'Ivoire\nAR\tArgentina\n\nbroken line\n"));
  EXPECT_EQ(countries.size(), 3);
  const std::vector<ZonePlace> places = ParseZoneTable(
      QStringLiteral("# countries\tcoordinates\tTZ\tcomments\n"
                     "US\t+404251-0740023\tAmerica/New_York\tEastern (most areas)\n"
                     "CI,BF,GH\t+0519-00402\tAfrica/Abidjan\n"
                     "AR\t-3436-05827\tAmerica/Argentina/Buenos_Aires\tBuenos Aires (BA, CF)\n"
                     "XX\t+0000+00000\tEtc/Nowhere\n"
                     "US\tnot a place\tAmerica/Chicago\n"
                     "US\t+4151-08739\n"),
      countries);
  ASSERT_EQ(places.size(), 4u);
  EXPECT_EQ(places[0].Text(), "New York, United States — Eastern (most areas)");
  EXPECT_EQ(places[0].TimeZone, "America/New_York");
  EXPECT_NEAR(places[0].Longitude, -74.0064, 1e-4);
  EXPECT_EQ(places[1].Text(), "Abidjan, Côte d'Ivoire");  // the first country names it
  EXPECT_EQ(places[2].City, "Buenos Aires");
  EXPECT_EQ(places[3].Country, "XX");  // a code without a name stays a code
}

// The system's own tables (Debian's tzdata): zone1970.tab's cities, and
// zone.tab's for zones that keep another's clocks since 1970.
TEST(ZoneTables, TheSystemsPlacesIncludeEveryZonesCityOnce) {
  const std::vector<ZonePlace> places = SystemPlaces();
  ASSERT_GT(places.size(), 300u);
  QSet<QByteArray> zones;
  for (std::size_t i = 0; i < places.size(); ++i) {
    EXPECT_FALSE(zones.contains(places[i].TimeZone)) << places[i].TimeZone.toStdString();
    zones.insert(places[i].TimeZone);
    if (i > 0) {
      EXPECT_LE(QString::localeAwareCompare(places[i - 1].City, places[i].City), 0);
    }
  }
  const auto find = [&](const char* zone) {
    return std::find_if(places.begin(), places.end(),
                        [&](const ZonePlace& p) { return p.TimeZone == zone; });
  };
  const auto newYork = find("America/New_York");
  ASSERT_NE(newYork, places.end());
  EXPECT_EQ(newYork->City, "New York");
  EXPECT_NEAR(newYork->Latitude, 40.71, 0.01);
  EXPECT_NEAR(newYork->Longitude, -74.01, 0.01);
  const auto reykjavik = find("Atlantic/Reykjavik");
  ASSERT_NE(reykjavik, places.end());
  EXPECT_EQ(reykjavik->Country, "Iceland");
  EXPECT_EQ(SystemPlaces(QStringLiteral("/nonexistent-zoneinfo")).size(), 0u);
}

// ---- The dialog ---------------------------------------------------------------

std::vector<ZonePlace> FewPlaces() {
  return {
      {"Kolkata", "India", "", 22.5333, 88.3667, "Asia/Kolkata"},
      {"Madrid", "Spain", "Spain (mainland)", 40.4, -3.6833, "Europe/Madrid"},
      {"New York", "United States", "Eastern (most areas)", 40.7142, -74.0064, "America/New_York"},
      {"Reykjavik", "Iceland", "", 64.15, -21.85, "Atlantic/Reykjavik"},
      {"York", "Nowhere", "", 1, 2, "Not/AZone"}};
}

template <typename T>
T* Field(const QDialog& dialog, const char* name) {
  T* field = dialog.findChild<T*>(QString::fromLatin1(name));
  if (field == nullptr) ADD_FAILURE() << "no field " << name;
  return field;
}

QPushButton* Ok(const QDialog& dialog) {
  return dialog.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok);
}

QString ShownMessage(const QDialog& dialog, const char* name) {
  const auto* message = Field<QLabel>(dialog, name);
  return message->isHidden() ? QString() : message->text();
}

// What a listening reader was told, while the object lives.
class Listener {
 public:
  Listener()
      : previous_(ReplaceReaderLink({[] { return true; }, [](QWidget*) {},
                                     [this](QWidget*, const QString& text) { told << text; },
                                     [](QWidget*) {}})) {}
  ~Listener() { ReplaceReaderLink(previous_); }
  QStringList told;

 private:
  ReaderLink previous_;
};

// The dialog shown and active, as the user meets it, keys going to the
// widget with the focus.
void ShowForKeys(PlaceDialog& dialog) {
  dialog.show();
  QApplication::setActiveWindow(&dialog);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
}

void Type(QWidget* field, const QString& text) {
  field->setFocus();
  QTest::keyClicks(field, text);
}

TEST(PlaceDialog, SearchFindsPlacesByAnyWordWithoutAccents) {
  PlaceDialog dialog(nullptr, FewPlaces(), std::nullopt);
  auto* search = Field<QLineEdit>(dialog, "PlaceSearchField");
  EXPECT_EQ(dialog.ShownPlaces().size(), 5);
  // A town whose name begins with the word first.
  search->setText(QStringLiteral("york"));
  EXPECT_EQ(dialog.ShownPlaces(),
            QStringList({"York, Nowhere", "New York, United States — Eastern (most areas)"}));
  search->setText(QStringLiteral("REYKJAVÍK"));
  EXPECT_EQ(dialog.ShownPlaces(), QStringList({"Reykjavik, Iceland"}));
  search->setText(QStringLiteral("spain madrid"));
  EXPECT_EQ(dialog.ShownPlaces(), QStringList({"Madrid, Spain — Spain (mainland)"}));
  search->setText(QStringLiteral("asia"));  // the zone's name counts too
  EXPECT_EQ(dialog.ShownPlaces(), QStringList({"Kolkata, India"}));
  search->clear();
  EXPECT_EQ(dialog.ShownPlaces().size(), 5);
}

// A paste of thousands of words answers at once (each key filtered every
// row against every word: 16,000 one-letter words took a second, and as
// long again at each BackSpace), and finds what its words find.
#ifdef __SANITIZE_ADDRESS__
// The sanitizers' checks make every step about ten times as long; filtering
// every row against every word took ten times that again.
constexpr std::chrono::seconds kPasteAnswersWithin{10};
#else
constexpr std::chrono::seconds kPasteAnswersWithin{2};
#endif
TEST(PlaceDialog, APasteOfThousandsOfWordsFindsWhatItsWordsFind) {
  PlaceDialog dialog(nullptr, SystemPlaces(), std::nullopt, "Etc/UTC");
  auto* search = Field<QLineEdit>(dialog, "PlaceSearchField");
  const struct {
    QString pasted;
    QString same;  // a search that finds the same rows
  } cases[] = {
      {QStringLiteral("a ").repeated(16000), QStringLiteral("a")},
      {QStringLiteral("n ne new y yo york ").repeated(1500), QStringLiteral("new york")},
      {QStringLiteral("york new ").repeated(3000) + QStringLiteral("zzq"), QStringLiteral("zzq")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.same.toStdString());
    search->setText(c.same);
    const QStringList found = dialog.ShownPlaces();
    search->clear();
    const std::chrono::nanoseconds start = ThreadWork();
    search->insert(c.pasted);
    EXPECT_EQ(dialog.ShownPlaces(), found);
    // Each BackSpace filters again: ten took seconds.
    for (int i = 0; i < 10; ++i) QTest::keyClick(search, Qt::Key_Backspace);
    EXPECT_LT(ThreadWork() - start, kPasteAnswersWithin);
  }
}

// The first rows a search finds are towns by their own name, those whose
// name begins with the first word before the others; then towns by their
// country, then by their zone's name and note ("s" found Adak first, by
// "United States", and "b" Anadyr, by "Bering Sea").
TEST(PlaceDialog, ASearchFindsTownsByTheirNameFirst) {
  PlaceDialog dialog(nullptr, SystemPlaces(), std::nullopt, "Etc/UTC");
  auto* search = Field<QLineEdit>(dialog, "PlaceSearchField");
  const struct {
    const char* typed;
    const char* first;  // the first row begins so
  } cases[] = {{"s", "S"},
               {"b", "B"},
               {"new york", "New York"},
               {"spain", "Port of Spain"},
               {"spain ce", "Ceuta"},
               {"canary", "Canary"},
               {"kiev", "Kyiv"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    search->setText(QString::fromUtf8(c.typed));
    const QStringList shown = dialog.ShownPlaces();
    ASSERT_FALSE(shown.isEmpty());
    EXPECT_TRUE(shown.front().startsWith(QString::fromUtf8(c.first)))
        << shown.front().toStdString();
  }
  // Within each kind, the list's own order.
  search->setText(QStringLiteral("s"));
  const QStringList shown = dialog.ShownPlaces();
  const auto towns = std::find_if(shown.begin(), shown.end(),
                                  [](const QString& row) { return !row.startsWith(u'S'); });
  EXPECT_TRUE(std::is_sorted(shown.begin(), towns, [](const QString& a, const QString& b) {
    return QString::localeAwareCompare(a, b) < 0;
  }));
  EXPECT_GT(towns - shown.begin(), 10);
}

// Among the system's places the search finds the older names the
// database keeps and "UTC", by the start of a word: "utc" is no "Dutch".
TEST(PlaceDialog, SearchFindsOlderNamesAndUniversalTime) {
  const struct {
    const char* typed;
    const char* found;     // a row that must be shown
    const char* notFound;  // a row that must not
  } cases[] = {
      {"kiev", "Kyiv, Ukraine", nullptr},           {"calcutta", "Kolkata, India", nullptr},
      {"utc", "Abidjan, Côte d'Ivoire", "Curaçao"}, {"utc", "Reykjavik, Iceland", "London"},
      {"york", "New York, United States", nullptr},
  };
  PlaceDialog dialog(nullptr, SystemPlaces(), std::nullopt, "Etc/UTC");
  auto* search = Field<QLineEdit>(dialog, "PlaceSearchField");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    search->setText(QString::fromUtf8(c.typed));
    const QStringList shown = dialog.ShownPlaces();
    EXPECT_TRUE(std::any_of(shown.begin(), shown.end(), [&](const QString& row) {
      return row.startsWith(QString::fromUtf8(c.found));
    })) << shown.join(" | ").toStdString();
    if (c.notFound != nullptr) {
      EXPECT_FALSE(shown.join(u'|').contains(QString::fromUtf8(c.notFound)))
          << shown.join(" | ").toStdString();
    }
  }
}

// The zones drop down with the machine's first, each said as a place is.
TEST(PlaceDialog, TheMachinesZoneComesFirstAndZonesAreSaidAsPlaces) {
  InstallAccessibleFactory();  // before the fields are made: Qt keeps the first interface
  PlaceDialog dialog(nullptr, FewPlaces(), std::nullopt, "Europe/Berlin");
  auto* zones = Field<QComboBox>(dialog, "TimeZoneField");
  EXPECT_EQ(zones->itemText(0), "Europe/Berlin");
  EXPECT_EQ(zones->currentText(), "Europe/Berlin");
  EXPECT_EQ(zones->findText(QStringLiteral("Europe/Berlin")), 0);
  const int addis = zones->findText(QStringLiteral("Africa/Addis_Ababa"));
  ASSERT_GT(addis, 0);
  EXPECT_EQ(zones->itemData(addis, Qt::AccessibleTextRole).toString(), "Africa, Addis Ababa");
  EXPECT_LT(addis, zones->findText(QStringLiteral("America/Belem")));
  EXPECT_EQ(SpokenZoneId("America/Argentina/Buenos_Aires"), "America, Argentina, Buenos Aires");

  // A zone typed or picked is heard as a place too, while it shows as typed.
  QLineEdit* typed = zones->lineEdit();
  for (const char* zone : {"America/Belem", "Africa/Addis_Ababa", "Tok"}) {
    SCOPED_TRACE(zone);
    typed->setText(QString::fromUtf8(zone));
    const QString said = SpokenZoneId(zone);
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(typed);
    ASSERT_NE(field, nullptr);
    ASSERT_NE(field->textInterface(), nullptr);
    EXPECT_EQ(typed->text(), zone);
    EXPECT_EQ(field->text(QAccessible::Value), said);
    QAccessibleTextInterface* text = field->textInterface();
    EXPECT_EQ(text->text(0, text->characterCount()), said);
    int start = 0;
    int end = 0;
    EXPECT_EQ(text->textAtOffset(0, QAccessible::LineBoundary, &start, &end), said);
    EXPECT_EQ(text->text(0, 3), QString::fromUtf8(zone).left(3));  // a character typed, as typed
    EXPECT_EQ(QAccessible::queryAccessibleInterface(zones)->text(QAccessible::Value), said);
  }
}

// A pasted value of hundreds of characters is refused, quoted short: the
// dialog keeps its width.
TEST(PlaceDialog, ALongValueDoesNotWidenTheDialog) {
  PlaceDialog dialog(nullptr, FewPlaces(), std::nullopt, "Etc/UTC");
  ShowForKeys(dialog);
  const int width = dialog.width();
  const QString pasted = QString(300, u'7');
  const QString word = QString(300, u'q');
  for (const char* name : {"PlaceSearchField", "LatitudeField", "LongitudeField"}) {
    auto* field = Field<QLineEdit>(dialog, name);
    field->setFocus();
    field->setText(QByteArray(name) == "PlaceSearchField" ? word : pasted);
    QTest::keyClick(field, Qt::Key_Tab);
  }
  auto* zone = Field<QComboBox>(dialog, "TimeZoneField")->lineEdit();
  zone->setFocus();
  zone->setText(word);
  QTest::keyClick(zone, Qt::Key_Tab);
  QApplication::processEvents();
  for (const char* message :
       {"PlaceSearchMessage", "LatitudeMessage", "LongitudeMessage", "TimeZoneMessage"}) {
    SCOPED_TRACE(message);
    EXPECT_FALSE(ShownMessage(dialog, message).isEmpty());
    EXPECT_LT(ShownMessage(dialog, message).size(), 120);
  }
  EXPECT_EQ(dialog.width(), width);
  EXPECT_LE(dialog.minimumSizeHint().width(), width);
}

// What was typed is shown as typed, never as markup: a tag typed as a
// zone or a latitude drew a picture 3000 pixels wide and pushed OK off the
// screen. Each message that quotes a typed value, and OK's tip, shows the
// text itself and keeps its size.
TEST(PlaceDialog, TypedMarkupIsShownAsTyped) {
  const char* markups[] = {"<img src=x width=3000 height=3000>", "<h1>Big", "<font color=white>x",
                           "<i>tagged", "<b>b</b> &amp;"};
  const struct {
    const char* field;
    const char* message;
  } places[] = {{"LatitudeField", "LatitudeMessage"},
                {"LongitudeField", "LongitudeMessage"},
                {"TimeZoneField", "TimeZoneMessage"},
                {"PlaceSearchField", "PlaceSearchMessage"}};
  for (const char* markup : markups) {
    for (const auto& where : places) {
      SCOPED_TRACE(testing::Message() << where.field << " " << markup);
      PlaceDialog dialog(nullptr, FewPlaces(), std::nullopt, "Etc/UTC");
      ShowForKeys(dialog);
      const QSize size = dialog.size();
      QWidget* field = Field<QWidget>(dialog, where.field);
      auto* line = qobject_cast<QLineEdit*>(field) != nullptr
                       ? qobject_cast<QLineEdit*>(field)
                       : qobject_cast<QComboBox*>(field)->lineEdit();
      // The other fields hold a place: the message and OK's tip are the
      // field's own (a search's, while the fields hold none).
      for (const char* other : {"LatitudeField", "LongitudeField"}) {
        if (QByteArray(where.field) == other || QByteArray(where.field) == "PlaceSearchField") {
          continue;
        }
        Type(Field<QLineEdit>(dialog, other), "10");
      }
      line->setFocus();
      line->selectAll();
      line->insert(QString::fromUtf8(markup));
      QTest::keyClick(line, Qt::Key_Tab);
      const auto* message = Field<QLabel>(dialog, where.message);
      ASSERT_FALSE(message->isHidden());
      EXPECT_EQ(message->textFormat(), Qt::PlainText);
      EXPECT_TRUE(message->text().contains(QString::fromUtf8(markup)))
          << message->text().toStdString();
      EXPECT_LT(message->sizeHint().height(), 100);
      // OK's tip, as it shows.
      EXPECT_EQ(Ok(dialog)->toolTip(), dialog.Problem());
      EXPECT_TRUE(Ok(dialog)->toolTip().contains(QString::fromUtf8(markup)));
      QHelpEvent help(QEvent::ToolTip, QPoint(2, 2), Ok(dialog)->mapToGlobal(QPoint(2, 2)));
      QApplication::sendEvent(Ok(dialog), &help);
      EXPECT_EQ(QTextDocumentFragment::fromHtml(QToolTip::text()).toPlainText(), dialog.Problem());
      QToolTip::hideText();
      QApplication::processEvents();
      EXPECT_EQ(dialog.size(), size);
      EXPECT_LE(dialog.minimumSizeHint().width(), size.width());
      EXPECT_LE(dialog.minimumSizeHint().height(), size.height());
    }
  }
  // No text of the dialog is read as markup.
  PlaceDialog dialog(nullptr, FewPlaces(), std::nullopt, "Etc/UTC");
  for (const QLabel* label : dialog.findChildren<QLabel*>()) {
    if (label->buddy() != nullptr) continue;  // a field's caption, with its Alt letter
    EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->text().toStdString();
  }
}

// A reader walks the list the search leaves: its rows are the rows shown,
// said in words (a zone's note keeps no dash, semicolon or parenthesis to
// be read out), their count is told with it, the row it reports selected
// is the one shown selected, and the focus coming back to the list names
// that row.
TEST(PlaceDialog, TheListAReaderHearsIsTheListShown) {
  InstallAccessibleFactory();
  for (const char* typed : {"par", "reyk", "monterrey"}) {
    SCOPED_TRACE(typed);
    PlaceDialog dialog(nullptr, SystemPlaces(), std::nullopt, "Etc/UTC");
    ShowForKeys(dialog);
    auto* list = Field<QAbstractItemView>(dialog, "PlaceList");
    Type(Field<QLineEdit>(dialog, "PlaceSearchField"), QString::fromLatin1(typed));
    const QStringList shown = dialog.ShownPlaces();
    ASSERT_FALSE(shown.isEmpty());
    QTest::keyClick(&dialog, Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), list);
    QTest::keyClick(list, Qt::Key_Down);
    const QString selected = list->currentIndex().data().toString();
    EXPECT_TRUE(list->selectionModel()->isSelected(list->currentIndex()));

    QAccessibleInterface* heard = QAccessible::queryAccessibleInterface(list);
    ASSERT_NE(heard, nullptr);
    ASSERT_NE(heard->tableInterface(), nullptr);
    EXPECT_EQ(heard->tableInterface()->rowCount(), shown.size());
    EXPECT_EQ(heard->text(QAccessible::Description),
              shown.size() == 1 ? QStringLiteral("1 place")
                                : QStringLiteral("%1 places").arg(shown.size()));
    static const QRegularExpression kSigns(QStringLiteral("[:;()\"–—]"));
    for (int row = 0; row < shown.size(); ++row) {
      const QString name = heard->tableInterface()->cellAt(row, 0)->text(QAccessible::Name);
      EXPECT_EQ(name, SpokenText(shown[row]));
      EXPECT_FALSE(name.contains(kSigns)) << name.toStdString();
    }
    const QList<QAccessibleInterface*> cells = heard->tableInterface()->selectedCells();
    ASSERT_EQ(cells.size(), 1);
    EXPECT_EQ(cells[0]->text(QAccessible::Name), SpokenText(selected));
    EXPECT_EQ(selected, shown[0]);  // the search chose nothing: Down starts at the top

    QApplication::processEvents();  // the news of the first coming in
    std::vector<int> told;
    const FocusNews before = ReplaceFocusNews([&](QAccessibleEvent* event) {
      if (event->object() == list) told.push_back(event->child());
    });
    QTest::keyClick(list, Qt::Key_Backtab, Qt::ShiftModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), list);
    EXPECT_TRUE(Reached([&] { return !told.empty(); }, "the list's focus told"));
    ReplaceFocusNews(before);
    ASSERT_EQ(told.size(), 1u);
    ASSERT_NE(heard->child(told[0]), nullptr);
    EXPECT_EQ(heard->child(told[0])->text(QAccessible::Name), SpokenText(selected));
    dialog.reject();
  }
}

// Orca reads the dialog's texts as it opens: each is named in words, and
// a field's caption without its colon.
TEST(PlaceDialog, ItsTextsAreNamedInWords) {
  PlaceDialog dialog(nullptr, {}, std::nullopt, "Etc/UTC");
  ShowForKeys(dialog);
  static const QRegularExpression kSigns(QStringLiteral("[:;°→\"–—]"));
  for (const QLabel* label : dialog.findChildren<QLabel*>()) {
    if (label->text().isEmpty()) continue;
    if (label->buddy() == nullptr) {
      EXPECT_EQ(label->accessibleName(), SpokenText(label->text()));
    }
    EXPECT_FALSE(label->accessibleName().contains(kSigns)) << label->accessibleName().toStdString();
  }
  // An empty field is heard with its name and what it takes.
  for (const auto& [name, heard, hint] :
       {std::tuple{"LatitudeField", "Latitude, north positive",
                   "degrees, north positive, south negative"},
        std::tuple{"LongitudeField", "Longitude, east positive",
                   "degrees, east of Greenwich positive, west negative"}}) {
    QAccessibleInterface* field =
        QAccessible::queryAccessibleInterface(Field<QLineEdit>(dialog, name));
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->text(QAccessible::Name), heard);
    EXPECT_EQ(field->text(QAccessible::Description), hint);
    const auto labels = field->relations(QAccessible::Label);
    ASSERT_EQ(labels.size(), 1);
    EXPECT_EQ(labels[0].first->text(QAccessible::Name),
              QString::fromUtf8(heard).section(u',', 0, 0));
  }
}

// Each field is heard with its name however the focus comes to it, empty
// or not. Qt tells a field's selection and caret as the field takes the
// focus, before the focus itself; Orca then moved to the field without a
// word and passed over the focus as old news. Here the news Qt sends is
// handed on as Qt does (offscreen Qt sends none itself): what reaches the
// reader of a field before its focus is nothing.
TEST(PlaceDialog, EachFieldIsHeardWithItsNameOnEveryWayIn) {
  InstallAccessibleFactory();  // and the filter Qt's news passes through
  static QList<QPair<QAccessible::Event, QObject*>> heard;
  heard.clear();
  const BridgeNews bridge = ReplaceBridgeNews([](QAccessibleEvent* event) {
    heard.append({event->type(), event->object()});
  });
  const auto send = [](QAccessibleEvent* event) {
    const QAccessible::UpdateHandler installed = QAccessible::installUpdateHandler(nullptr);
    QAccessible::installUpdateHandler(installed);
    installed(event);
  };
  const struct {
    const char* way;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* from;  // the focus before
    const char* to;
  } ways[] = {
      {"Alt+L from the search", Qt::Key_L, Qt::AltModifier, "PlaceSearchField", "LatitudeField"},
      {"Alt+O from the search", Qt::Key_O, Qt::AltModifier, "PlaceSearchField", "LongitudeField"},
      {"Tab from the list", Qt::Key_Tab, Qt::NoModifier, "PlaceList", "LatitudeField"},
      {"Tab from the latitude", Qt::Key_Tab, Qt::NoModifier, "LatitudeField", "LongitudeField"},
      {"Shift+Tab from the zone", Qt::Key_Backtab, Qt::ShiftModifier, "TimeZoneField",
       "LongitudeField"},
  };
  for (const std::optional<Place>& opened :
       {std::optional<Place>(),
        std::optional<Place>(Place{"Madrid", 40.4, -3.68, "Europe/Madrid"})}) {
    for (const auto& w : ways) {
      SCOPED_TRACE(testing::Message() << w.way << (opened ? ", on Madrid" : ", fresh"));
      PlaceDialog dialog(nullptr, FewPlaces(), opened, "Etc/UTC");
      ShowForKeys(dialog);
      auto* field = Field<QLineEdit>(dialog, w.to);
      // As Qt does on an active platform: the field's selection and caret
      // told as it takes the focus.
      const QMetaObject::Connection told =
          QObject::connect(field, &QLineEdit::selectionChanged, [&] {
            QAccessibleTextSelectionEvent selection(field, 0,
                                                    static_cast<int>(field->text().size()));
            send(&selection);
            QAccessibleTextCursorEvent caret(field, static_cast<int>(field->text().size()));
            send(&caret);
          });
      Field<QWidget>(dialog, w.from)->setFocus();
      heard.clear();
      QTest::keyClick(dialog.windowHandle(), w.key, w.modifiers);
      ASSERT_EQ(QApplication::focusWidget(), field);
      QAccessibleEvent focus(field, QAccessible::Focus);
      send(&focus);
      QObject::disconnect(told);
      ASSERT_FALSE(heard.isEmpty());
      EXPECT_EQ(heard.front(), qMakePair(QAccessible::Focus, static_cast<QObject*>(field)));
      // Asked with the focus: its name and what it takes.
      QAccessibleInterface* asked = QAccessible::queryAccessibleInterface(field);
      EXPECT_TRUE(
          asked->text(QAccessible::Name)
              .startsWith(QString::fromLatin1(w.to).chopped(5)));  // "Latitude, north positive"
      EXPECT_FALSE(asked->text(QAccessible::Description).isEmpty());
    }
  }
  ReplaceBridgeNews(bridge);
}

// The zone box's arrows go from the zone chosen to the next or the one
// before, as the list of zones reads; its drop-down opens on that zone.
// (Qt's box went from a row of its own: Down from a place's zone went to
// the top of the list.)
TEST(PlaceDialog, TheZoneBoxsArrowsGoOnFromTheZoneChosen) {
  PlaceDialog dialog(nullptr, FewPlaces(), Place{"Madrid", 40.4, -3.68, "Europe/Madrid"},
                     "Etc/UTC");
  ShowForKeys(dialog);
  auto* zones = Field<QComboBox>(dialog, "TimeZoneField");
  const int madrid = zones->findText(QStringLiteral("Europe/Madrid"));
  ASSERT_GT(madrid, 1);
  const struct {
    Qt::Key key;
    int row;  // from Madrid's
  } keys[] = {{Qt::Key_Down, 1},   {Qt::Key_Down, 2}, {Qt::Key_Up, 1},
              {Qt::Key_PageUp, 0}, {Qt::Key_Up, -1},  {Qt::Key_PageDown, 0}};
  QTest::keyClick(dialog.windowHandle(), Qt::Key_T, Qt::AltModifier);
  for (const auto& k : keys) {
    QTest::keyClick(dialog.windowHandle(), k.key);
    EXPECT_EQ(zones->currentText(), zones->itemText(madrid + k.row));
    // A zone moved to is typed in: the place keeps its coordinates, not
    // its name, but with its own zone.
    EXPECT_EQ(dialog.ChosenPlaceName().isEmpty(), k.row != 0);
  }
  EXPECT_EQ(dialog.ChosenPlace(), (Place{"Madrid", 40.4, -3.68, "Europe/Madrid"}));
  zones->showPopup();
  EXPECT_EQ(zones->view()->currentIndex().row(), madrid);
  zones->hidePopup();
}

// The chosen row is in sight whenever the list shows it: as the dialog
// opens, and again once a search that hid it is cleared.
TEST(PlaceDialog, TheChosenRowIsScrolledIntoSight) {
  PlaceDialog dialog(nullptr, SystemPlaces(), Place{"Madrid", 40.4, -3.68, "Europe/Madrid"},
                     "Etc/UTC");
  ShowForKeys(dialog);
  auto* list = Field<QAbstractItemView>(dialog, "PlaceList");
  const auto inSight = [&] {
    const QModelIndexList selected = list->selectionModel()->selectedIndexes();
    return selected.size() == 1 && selected.front().data().toString().startsWith("Madrid") &&
           list->viewport()->rect().contains(list->visualRect(selected.front()));
  };
  EXPECT_TRUE(inSight());
  auto* search = Field<QLineEdit>(dialog, "PlaceSearchField");
  QTest::keyClicks(search, QStringLiteral("york"));
  EXPECT_TRUE(list->selectionModel()->selectedIndexes().isEmpty());
  search->clear();
  EXPECT_TRUE(inSight());
  // Scrolled away, then the search filters and clears again.
  list->scrollToTop();
  QTest::keyClicks(search, QStringLiteral("m"));
  EXPECT_TRUE(inSight());
  search->clear();
  EXPECT_TRUE(inSight());
}

// Enter in the search takes the place the list shows selected, and only
// that: a search that finds places chooses none of them, and Enter then
// keeps the dialog open and says how to choose; with nothing found it says
// so. The search's messages are about the list: fields that hold a place
// leave OK available.
TEST(PlaceDialog, EnterInTheSearchTakesOnlyTheRowShownSelected) {
  const Place madrid{"Madrid", 40.4, -3.68, "Europe/Madrid"};
  const Place nothing{"", NAN, NAN, "Etc/UTC"};
  const char* pressDown = "Press Down to choose among the places found.";
  const struct {
    std::optional<Place> opened;
    const char* typed;
    bool down;  // Down into the list and Shift+Tab back before Enter
    bool accepted;
    Place chosen;  // the place after Enter, as far as the fields hold one
    const char* said;
  } cases[] = {
      {std::nullopt, "york", false, false, nothing, pressDown},
      {std::nullopt, "new york", true, true, {"New York", 40.71, -74.01, "America/New_York"}, ""},
      {std::nullopt,
       "reykjavik iceland",
       true,
       true,
       {"Reykjavik", 64.15, -21.85, "Atlantic/Reykjavik"},
       ""},
      // The place opened on, shown selected among those found.
      {madrid, "mad", false, true, madrid, ""},
      // Hidden by the search: it stays chosen, and Enter asks for a row.
      {madrid, "york", false, false, madrid, pressDown},
      // "m" found Madrid on the way: it is not chosen.
      {std::nullopt, "Muenchen", false, false, nothing, "No place matches \"Muenchen\""},
      {madrid, "Muenchen", false, false, madrid, "No place matches \"Muenchen\""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.typed << (c.down ? ", Down" : ""));
    Listener reader;
    PlaceDialog dialog(nullptr, FewPlaces(), c.opened, "Etc/UTC");
    ShowForKeys(dialog);
    auto* search = Field<QLineEdit>(dialog, "PlaceSearchField");
    ASSERT_EQ(QApplication::focusWidget(), search);
    QTest::keyClicks(search, QString::fromUtf8(c.typed));
    auto* list = Field<QAbstractItemView>(dialog, "PlaceList");
    if (c.down) {
      QTest::keyClick(search, Qt::Key_Down);
      ASSERT_EQ(QApplication::focusWidget(), list);
      QTest::keyClick(list, Qt::Key_Backtab, Qt::ShiftModifier);
      ASSERT_EQ(QApplication::focusWidget(), search);
    }
    // The row Enter takes is the one shown selected, and no other.
    const QModelIndexList selected = list->selectionModel()->selectedIndexes();
    EXPECT_EQ(selected.size(), c.accepted ? 1 : 0);
    if (c.accepted) {
      EXPECT_TRUE(selected.front().data().toString().startsWith(c.chosen.Name));
      EXPECT_EQ(list->currentIndex(), selected.front());
    }
    QTest::keyClick(search, Qt::Key_Return);
    EXPECT_EQ(dialog.result() == QDialog::Accepted, c.accepted);
    EXPECT_EQ(dialog.isVisible(), !c.accepted);
    const Place chosen = dialog.ChosenPlace();
    EXPECT_EQ(chosen.Name, c.chosen.Name);
    EXPECT_EQ(chosen.TimeZone, c.chosen.TimeZone);
    EXPECT_EQ(std::isnan(chosen.Latitude), std::isnan(c.chosen.Latitude));
    if (!std::isnan(c.chosen.Latitude)) {
      EXPECT_EQ(chosen.Latitude, c.chosen.Latitude);
      EXPECT_EQ(chosen.Longitude, c.chosen.Longitude);
    }
    if (!c.accepted) {
      // Said under the search and to a reader, and nothing more.
      EXPECT_EQ(ShownMessage(dialog, "PlaceSearchMessage"), QString::fromUtf8(c.said));
      EXPECT_EQ(ShownMessage(dialog, "LatitudeMessage"), "");  // nothing was typed there
      EXPECT_EQ(reader.told, QStringList{SpokenText(QString::fromUtf8(c.said))});
      EXPECT_EQ(Ok(dialog)->isEnabled(), c.opened.has_value());
      // A row taken clears the request.
      if (dialog.ShownPlaces().isEmpty()) continue;
      QTest::keyClick(search, Qt::Key_Down);
      EXPECT_EQ(ShownMessage(dialog, "PlaceSearchMessage"), "");
      dialog.reject();
    }
  }
}

// A key the user presses, or a text typed, or the focus taken to a field
// (as its caption's Alt key does), in the widget with the focus; or a
// click on the list's row that starts with a text.
struct Key {
  const char* typed = nullptr;    // typed, when set
  const char* focused = nullptr;  // the field taken to, when set
  Qt::Key key = Qt::Key_unknown;
  Qt::KeyboardModifiers modifiers = Qt::NoModifier;
  int times = 1;
  const char* clicked = nullptr;  // the row clicked, when set, `times` times
};
Key Typed(const char* text) { return {text}; }
Key FocusOn(const char* field) { return {nullptr, field}; }
Key Press(Qt::Key key, int times = 1, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  return {nullptr, nullptr, key, modifiers, times};
}
Key Click(const char* row, int times = 1, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  return {nullptr, nullptr, Qt::Key_unknown, modifiers, times, row};
}

void ClickRow(PlaceDialog& dialog, const Key& k) {
  auto* list = Field<QAbstractItemView>(dialog, "PlaceList");
  const QStringList shown = dialog.ShownPlaces();
  const auto row = std::find_if(shown.begin(), shown.end(), [&](const QString& text) {
    return text.startsWith(QString::fromUtf8(k.clicked));
  });
  ASSERT_NE(row, shown.end()) << k.clicked;
  const QModelIndex index = list->model()->index(static_cast<int>(row - shown.begin()), 0);
  list->scrollTo(index);
  // Through the window, as the window system delivers it: a double-click
  // is two clicks in quick succession.
  const QPoint at = list->viewport()->mapTo(&dialog, list->visualRect(index).center());
  if (k.times == 2) {
    QTest::mouseDClick(dialog.windowHandle(), Qt::LeftButton, k.modifiers, at);
  } else {
    QTest::mouseClick(dialog.windowHandle(), Qt::LeftButton, k.modifiers, at);
  }
}

void PressKeys(PlaceDialog& dialog, const std::vector<Key>& keys) {
  for (const Key& k : keys) {
    if (!dialog.isVisible()) return;
    if (k.clicked != nullptr) {
      ClickRow(dialog, k);
    } else if (k.focused != nullptr) {
      Field<QWidget>(dialog, k.focused)->setFocus(Qt::ShortcutFocusReason);
    } else if (k.typed != nullptr) {
      QTest::keyClicks(QApplication::focusWidget(), QString::fromUtf8(k.typed));
    } else {
      for (int i = 0; i < k.times; ++i) {
        QTest::keyClick(QApplication::focusWidget(), k.key, k.modifiers);
      }
    }
  }
}

// Whatever way the keys and clicks take through the search, the list and
// the fields, the place taken is the one the user picked or typed, and
// otherwise none: the search chooses nothing, the fields keep what was
// typed, the list's first row is not taken by the focus passing over it,
// and leaving a field takes nothing from the place.
TEST(PlaceDialog, KeysTakeOnlyThePlaceTheUserChose) {
  const Key enter = Press(Qt::Key_Return);
  const Key tab = Press(Qt::Key_Tab);
  const Key back = Press(Qt::Key_Backtab, 1, Qt::ShiftModifier);
  const Key erase = Press(Qt::Key_Backspace);
  const Key down = Press(Qt::Key_Down);
  const Key selectAll = Press(Qt::Key_A, 1, Qt::ControlModifier);
  const Place typed{"", 48.14, 11.58, "Europe/Berlin"};
  const Place madrid{"Madrid", 40.40, -3.68, "Europe/Madrid"};
  static constexpr const char* kChooseOrType =
      "Choose a place from the list, or type its latitude and longitude.";
  static constexpr const char* kPressDown = "Press Down to choose among the places found.";
  const struct {
    const char* path;
    std::vector<Key> keys;
    std::optional<Place> taken;  // none: the dialog stays open
    const char* latitude = "";   // the fields shown when it stays
    const char* longitude = "";
    const char* said = kChooseOrType;
    std::optional<Place> opened = std::nullopt;
  } cases[] = {
      {"search, erase, no match, type, clear the search",
       {Typed("berlin"), Press(Qt::Key_Backspace, 6), Typed("Muenchen"), FocusOn("LatitudeField"),
        Typed("48.14"), tab, Typed("11.58"), FocusOn("PlaceSearchField"), selectAll, erase, enter},
       typed},
      {"no match, then coordinates typed and Enter",
       {Typed("Muenchen"), FocusOn("LatitudeField"), Typed("48.14"), tab, Typed("11.58"), enter},
       typed},
      {"no match, typed, the search changed and cleared",
       {Typed("Muenchen"), FocusOn("LatitudeField"), Typed("48.14"), tab, Typed("11.58"),
        FocusOn("PlaceSearchField"), Typed("x"), Press(Qt::Key_Backspace, 9), Typed("madrid"),
        selectAll, erase, FocusOn("LongitudeField"), enter},
       typed},
      {"Tab through the list and back", {tab, back, enter}, std::nullopt},
      {"Tab through the list, Enter in it", {tab, enter}, std::nullopt},
      {"Tab, Tab and type", {tab, tab, Typed("48.14"), tab, Typed("11.58"), enter}, typed},
      {"coordinates typed, then a search: it finds, but does not choose",
       {FocusOn("LatitudeField"), Typed("48.14"), tab, Typed("11.58"), FocusOn("PlaceSearchField"),
        Typed("madrid"), enter},
       std::nullopt,
       "48.14",
       "11.58",
       kPressDown},
      {"then Down picks the place found",
       {FocusOn("LatitudeField"), Typed("48.14"), tab, Typed("11.58"), FocusOn("PlaceSearchField"),
        Typed("madrid"), down, enter},
       madrid},
      {"a place picked, then a coordinate typed over it",
       {Typed("madrid"), down, FocusOn("LatitudeField"), selectAll, Typed("12"), enter},
       Place{"", 12, -3.68, "Europe/Madrid"}},
      {"an arrow in the list picks its first row",
       {tab, down, enter},
       Place{"Abidjan", 5.32, -4.03, "Africa/Abidjan"}},
      {"End in the list picks its last row",
       {tab, Press(Qt::Key_End), enter},
       Place{"Zurich", 47.38, 8.53, "Europe/Zurich"}},
      {"Down from the search picks the row found",
       {Typed("reykjavik"), down, enter},
       Place{"Reykjavik", 64.15, -21.85, "Atlantic/Reykjavik"}},
      {"the search's first row is not taken by Enter",
       {Typed("new york"), enter},
       std::nullopt,
       "",
       "",
       kPressDown},
      // A search typed and erased chooses nothing on the way.
      {"s, BackSpace, Enter", {Typed("s"), erase, enter}, std::nullopt},
      {"york, Ctrl+A, BackSpace, Enter", {Typed("york"), selectAll, erase, enter}, std::nullopt},
      {"Madrid remembered; new, BackSpace three times, Enter",
       {Typed("new"), Press(Qt::Key_Backspace, 3), enter},
       madrid,
       "",
       "",
       kChooseOrType,
       madrid},
      // Leaving the zone field takes nothing from the place.
      {"madrid, Down, Tab to OK, Enter",
       {Typed("madrid"), down, Press(Qt::Key_Tab, 4), enter},
       madrid},
      {"madrid, Down, Tab to the zone, Enter",
       {Typed("madrid"), down, Press(Qt::Key_Tab, 3), enter},
       madrid},
      {"Madrid remembered, Tab through to OK, Enter",
       {Press(Qt::Key_Tab, 5), enter},
       madrid,
       "",
       "",
       kChooseOrType,
       madrid},
      // A Ctrl+click neither unselects the chosen row nor takes another.
      {"madrid, a click on it, a Ctrl+click on it, Enter",
       {Typed("madrid"), Click("Madrid"), Click("Madrid", 1, Qt::ControlModifier), enter},
       madrid},
      {"a click on Madrid, a Ctrl+click on Abidjan, Enter",
       {Click("Madrid"), Click("Abidjan", 1, Qt::ControlModifier), enter},
       madrid},
      // A double-click takes the row and closes the dialog.
      {"a double-click on Madrid", {Click("Madrid", 2)}, madrid},
  };
  const std::vector<ZonePlace> places = SystemPlaces();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    Listener reader;
    PlaceDialog dialog(nullptr, places, c.opened, "Europe/Berlin");
    ShowForKeys(dialog);
    PressKeys(dialog, c.keys);
    EXPECT_EQ(dialog.result() == QDialog::Accepted, c.taken.has_value());
    if (c.taken) {
      EXPECT_FALSE(dialog.isVisible());
      EXPECT_EQ(dialog.ChosenPlace(), *c.taken);
      EXPECT_EQ(dialog.ChosenPlaceName().isEmpty(), c.taken->Name.isEmpty());
      continue;
    }
    EXPECT_TRUE(dialog.isVisible());
    ASSERT_FALSE(reader.told.isEmpty());
    EXPECT_EQ(reader.told.back(), SpokenText(QString::fromUtf8(c.said)));
    EXPECT_EQ(Field<QLineEdit>(dialog, "LatitudeField")->text(), c.latitude);
    EXPECT_EQ(Field<QLineEdit>(dialog, "LongitudeField")->text(), c.longitude);
    EXPECT_EQ(Field<QComboBox>(dialog, "TimeZoneField")->currentText(), "Europe/Berlin");
    auto* list = Field<QAbstractItemView>(dialog, "PlaceList");
    EXPECT_TRUE(list->selectionModel()->selectedIndexes().isEmpty());
    dialog.reject();
  }
}

// A row picked by an arrow key while the search is on stays chosen when the
// search goes on to find nothing.
TEST(PlaceDialog, ARowPickedStaysWhenTheSearchFindsNothing) {
  PlaceDialog dialog(nullptr, FewPlaces(), std::nullopt, "Etc/UTC");
  ShowForKeys(dialog);
  PressKeys(dialog, {Typed("york"), Press(Qt::Key_Tab), Press(Qt::Key_Down),
                     FocusOn("PlaceSearchField"), Typed("zzq"), Press(Qt::Key_Return)});
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(Field<QLineEdit>(dialog, "LatitudeField")->text(), "1.00");
  EXPECT_EQ(dialog.ChosenPlaceName(), "York, Nowhere");
}

// A typed latitude or longitude is read in the user's locale, or refused
// with its reason next to the field, heard once it is left; the field keeps
// what was typed and OK says why it cannot be pressed.
TEST(PlaceDialog, TypedCoordinatesAreReadOrRefusedWithTheirReason) {
  const QLocale english(QLocale::English, QLocale::UnitedStates);
  const QLocale german(QLocale::German, QLocale::Germany);
  const QString digits(5000, u'7');
  const QString tiny = QStringLiteral("0,") + QString(400, u'0') + u'1';
  const struct {
    QLocale locale;
    const char* field;
    QString typed;
    double degrees;  // NaN: refused
    QString message;
    const char* heard = nullptr;  // unset: the message in words
  } cases[] = {
      {english, "LatitudeField", "45.25", 45.25, ""},
      {english, "LatitudeField", "-33.9°", -33.9, ""},
      {english, "LongitudeField", "-180", -180, ""},
      {german, "LatitudeField", "12,5", 12.5, ""},
      {german, "LatitudeField", "12.5", 12.5, ""},
      {english, "LatitudeField", "91", NAN,
       "91 is out of range. The latitude runs from -90 to 90 degrees."},
      {english, "LongitudeField", "181", NAN,
       "181 is out of range. The longitude runs from -180 to 180 degrees."},
      {english, "LatitudeField", "95", NAN,
       "95 is out of range. The latitude runs from -90 to 90 degrees."},
      {german, "LatitudeField", "95,5", NAN,
       "95,5 is out of range. The latitude runs from -90 to 90 degrees."},
      {german, "LongitudeField", "-180,25", NAN,
       "-180,25 is out of range. The longitude runs from -180 to 180 degrees."},
      {english, "LatitudeField", "12,5", NAN,
       "\"12,5\" is not a number. Write the decimals after a point, as in 12.5."},
      {german, "LongitudeField", "1.2.3", NAN,
       "\"1.2.3\" is not a number. The longitude runs from -180 to 180 degrees."},
      {english, "LatitudeField", "north", NAN,
       "\"north\" is not a number. The latitude runs from -90 to 90 degrees."},
      // No thousands in a coordinate; the point is a decimal point.
      {english, "LongitudeField", "1,000", NAN,
       "\"1,000\" is not a number. Write the decimals after a point, as in 1.000."},
      {german, "LatitudeField", "1.000", 1, ""},
      // Written right, but past what the computer can hold: heard in
      // words, as the screen shows it.
      {english, "LongitudeField", "-2E400", NAN,
       "-2E400 is out of range: it is too large to be worked with. The longitude runs from -180 "
       "to 180 degrees.",
       "minus 2 times 10 to the power of 400 is out of range, it is too large to be worked with. "
       "The longitude runs from minus 180 to 180 degrees."},
      {english, "LatitudeField", "1e-400", NAN,
       "1e-400 is out of range: it is too close to 0 to be worked with. The latitude runs from "
       "-90 to 90 degrees.",
       "1 times 10 to the power of minus 400 is out of range, it is too close to 0 to be worked "
       "with. The latitude runs from minus 90 to 90 degrees."},
      {english, "LatitudeField", digits, NAN,
       QString(40, u'7') + "… is out of range. The latitude runs from -90 to 90 degrees."},
      {german, "LongitudeField", tiny, NAN,
       tiny.left(40) + "… is out of range: it is too close to 0 to be worked with. The longitude "
                       "runs from -180 to 180 degrees."},
      // A separator at the end: the example is a number, not "1..".
      {english, "LatitudeField", "1,", NAN,
       "\"1,\" is not a number. Write the decimals after a point, as in 1.0.",
       "1, is not a number. Write the decimals after a point, as in 1 point 0."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.field << " " << c.typed.left(50).toStdString());
    Listener reader;
    PlaceDialog dialog(nullptr, FewPlaces(), std::nullopt, "Etc/UTC");
    dialog.setLocale(c.locale);
    ShowForKeys(dialog);
    auto* latitude = Field<QLineEdit>(dialog, "LatitudeField");
    auto* longitude = Field<QLineEdit>(dialog, "LongitudeField");
    Type(latitude, QStringLiteral("10"));
    Type(longitude, QStringLiteral("10"));
    auto* field = Field<QLineEdit>(dialog, c.field);
    field->selectAll();
    // A long one pasted.
    field->setFocus();
    c.typed.size() > 100 ? field->insert(c.typed) : Type(field, c.typed);
    QTest::keyClick(field, Qt::Key_Tab);  // left
    EXPECT_EQ(field->text(), c.typed);
    const QString message =
        ShownMessage(dialog, field == latitude ? "LatitudeMessage" : "LongitudeMessage");
    EXPECT_EQ(message, c.message);
    EXPECT_EQ(Ok(dialog)->isEnabled(), !std::isnan(c.degrees));
    EXPECT_EQ(Ok(dialog)->toolTip(), c.message);
    // On the field a reader hears the refusal, its numbers said in words as
    // the locale writes them, else what the field takes.
    const QString said =
        c.heard != nullptr ? QString::fromUtf8(c.heard) : SpokenText(message, c.locale);
    EXPECT_EQ(field->accessibleDescription(),
              !c.message.isEmpty() ? said
              : field == latitude  ? "degrees, north positive, south negative"
                                   : "degrees, east of Greenwich positive, west negative");
    EXPECT_EQ(reader.told, std::isnan(c.degrees) ? QStringList{said} : QStringList{});
    // An out-of-range number is said, not spelled with its signs.
    if (message.contains(QStringLiteral("out of range"))) {
      EXPECT_FALSE(said.contains(QRegularExpression(QStringLiteral(R"(\d[,.]\d|(^|\s)-\d)"))))
          << said.toStdString();
    }
    if (!std::isnan(c.degrees)) {
      const Place chosen = dialog.ChosenPlace();
      EXPECT_EQ(field == latitude ? chosen.Latitude : chosen.Longitude, c.degrees);
      EXPECT_EQ(chosen.Name, "");
      continue;
    }
    // Enter does not pass a refused value; it says why again.
    field->setFocus();
    QTest::keyClick(field, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(reader.told.size(), 2);
    EXPECT_EQ(reader.told.back(), said);
    dialog.reject();
  }

  // A field only passed through is not refused; Enter says what is missing.
  Listener reader;
  PlaceDialog dialog(nullptr, FewPlaces(), std::nullopt, "Etc/UTC");
  ShowForKeys(dialog);
  Field<QLineEdit>(dialog, "LatitudeField")->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
  EXPECT_EQ(ShownMessage(dialog, "LatitudeMessage"), "");
  EXPECT_TRUE(reader.told.isEmpty());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_TRUE(dialog.isVisible());
  EXPECT_EQ(reader.told,
            QStringList{"Choose a place from the list, or type its latitude and longitude."});
  EXPECT_EQ(ShownMessage(dialog, "LatitudeMessage"), "Type the latitude.");
  dialog.reject();
}

// A zone is a name the database or Qt keeps, taken by its current name
// (a listed place's own zone as the list names it), or an offset from
// universal time as the clock times name it; anything else is refused as
// text, before any file is opened: a path, a word, a zone of no place.
const struct {
  const char* typed;
  const char* taken;            // "": refused
  const char* fieldTakes = "";  // in the dialog, where its field completes the text
} kZones[] = {
    {"Etc/UTC", "Etc/UTC"},
    {"UTC", "Etc/UTC"},
    {"UTC+05:30", "UTC+05:30"},
    {"Europe/Kiev", "Europe/Kyiv"},
    {"Asia/Calcutta", "Asia/Kolkata"},
    {"America/New_York", "America/New_York"},
    {"America/Argentina/Buenos_Aires", "America/Argentina/Buenos_Aires"},
    // The database's own names of no listed place.
    {"GMT", "Etc/GMT"},
    {"CET", "CET"},
    {"EST5EDT", "EST5EDT"},
    {"Etc/GMT+12", "Etc/GMT+12"},
    {"Etc/GMT+5", "Etc/GMT+5"},
    // A listed place's zone that the database keeps as a link.
    {"Arctic/Longyearbyen", "Arctic/Longyearbyen"},
    {"Europe/Bratislava", "Europe/Bratislava"},
    // Offsets as Clock Time names them.
    {"UTC+5:45", "UTC+05:45"},
    {"UTC+12:45", "UTC+12:45"},
    {"UTC-3", "UTC-03:00"},
    {"UTC-9:30", "UTC-09:30"},
    {"UTC+14", "UTC+14:00"},
    {"UTC+0", "Etc/UTC"},
    {"UTC+15", ""},
    {"UTC+5:60", ""},
    {"UTC+5:4", ""},
    {"UTC+123", ""},
    {"Mars/Olympus", ""},
    {"../../etc/passwd", ""},
    {"../../../etc/passwd", ""},
    {"../../../usr/share/zoneinfo/Asia/Tokyo", ""},
    {"/usr/share/zoneinfo/Asia/Tokyo", ""},
    {"Asia/../Asia/Tokyo", ""},
    {"Asia/Tokyo/", ""},
    {"asia/tokyo", "", "Asia/Tokyo"},
    {"Tokyo", ""},
    {"Madrid", ""},
    {"ZZZZ", ""},
    {"localtime", ""},
    {"Factory", ""},
    {"posixrules", ""},
    {"EST5EDT,M3.2.0,M11.1.0", ""},
    {"", ""},
};

TEST(Zones, OnlyAPlacesZoneIsKnownByItsTextAlone) {
  for (const auto& c : kZones) {
    SCOPED_TRACE(c.typed);
    const bool taken = *c.taken != '\0';
    EXPECT_EQ(KnownZoneId(c.typed), taken ? std::optional<QByteArray>(c.taken) : std::nullopt);
    EXPECT_EQ(IsUsableZone(c.typed), taken);
    EXPECT_EQ(IsValidPlace({"", 10, 20, c.typed}), taken || *c.typed == '\0');
  }
}

// A zone that names a file no zone is, a named pipe above all, is refused
// before anything is opened: reading a pipe would wait for ever.
TEST(Zones, APathToAPipeIsNeverOpened) {
  const QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString pipe = folder.filePath(QStringLiteral("zone"));
  ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
  const QString climb = QStringLiteral("../../../..") + pipe;
  for (const QString& zone : {pipe, climb}) {
    EXPECT_FALSE(IsUsableZone(zone.toUtf8()));
    QSettings settings;
    RememberPlace({"Pipe", 10, 20, zone.toUtf8()});
    EXPECT_FALSE(RememberedPlace().has_value());
    PlaceDialog dialog(nullptr, FewPlaces(), std::nullopt, zone.toUtf8());
    Field<QLineEdit>(dialog, "LatitudeField")->setText(QStringLiteral("10"));
    Field<QLineEdit>(dialog, "LongitudeField")->setText(QStringLiteral("20"));
    Field<QComboBox>(dialog, "TimeZoneField")->lineEdit()->setText(zone);
    EXPECT_TRUE(dialog.Problem().contains("is not a time zone")) << dialog.Problem().toStdString();
    settings.clear();
  }
}

// Any zone Qt can keep is taken, by its current name: the machine's own
// "Etc/UTC", which Qt does not list, and the older names. A place's name
// typed for its zone is told the zone it keeps.
TEST(PlaceDialog, EveryZoneQtCanUseIsTakenByItsCurrentName) {
  const auto& cases = kZones;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    PlaceDialog dialog(nullptr, FewPlaces(), std::nullopt, "Etc/UTC");
    ShowForKeys(dialog);
    Type(Field<QLineEdit>(dialog, "LatitudeField"), QStringLiteral("50"));
    Type(Field<QLineEdit>(dialog, "LongitudeField"), QStringLiteral("30.5"));
    // The machine's zone comes first.
    EXPECT_EQ(Field<QComboBox>(dialog, "TimeZoneField")->currentText(), "Etc/UTC");
    EXPECT_TRUE(Ok(dialog)->isEnabled());
    auto* zone = Field<QComboBox>(dialog, "TimeZoneField")->lineEdit();
    zone->setFocus();
    zone->selectAll();
    QTest::keyClick(zone, Qt::Key_Backspace);
    QTest::keyClicks(zone, QString::fromUtf8(c.typed));
    // The zones the text is found in, offered: left as they are.
    Field<QComboBox>(dialog, "TimeZoneField")->completer()->popup()->hide();
    QTest::keyClick(&dialog, Qt::Key_Tab);
    const char* takes = *c.fieldTakes != '\0' ? c.fieldTakes : c.taken;
    const bool taken = *takes != '\0';
    EXPECT_EQ(Ok(dialog)->isEnabled(), taken);
    if (taken) {
      EXPECT_EQ(dialog.ChosenPlace(), (Place{"", 50, 30.5, takes}));
    } else if (*c.typed == '\0') {
      EXPECT_EQ(Ok(dialog)->toolTip(), "Choose the time zone.");
    } else {
      QString message =
          QStringLiteral("\"%1\" is not a time zone this computer knows.").arg(c.typed);
      if (QByteArray(c.typed) == "Madrid") message += " Madrid, Spain keeps Europe/Madrid.";
      EXPECT_EQ(ShownMessage(dialog, "TimeZoneMessage"), message);
    }
    dialog.reject();
  }
  // The machine's own zone, by its current name.
  const QByteArray machine = qgetenv("TZ");
  for (const auto& [set, taken] :
       {std::pair{"Europe/Kiev", "Europe/Kyiv"}, std::pair{"Etc/UTC", "Etc/UTC"},
        std::pair{"Asia/Calcutta", "Asia/Kolkata"}}) {
    qputenv("TZ", set);
    EXPECT_EQ(SystemZoneId(), taken);
  }
  machine.isNull() ? qunsetenv("TZ") : qputenv("TZ", machine);
  EXPECT_EQ(CanonicalZoneId("Europe/Kiev"), "Europe/Kyiv");
  EXPECT_EQ(CanonicalZoneId("Europe/Kyiv"), "Europe/Kyiv");
  EXPECT_EQ(CanonicalZoneId("Europe/Kiev", QStringLiteral("/nonexistent-zoneinfo")), "Europe/Kiev");
}

// Without the system's time-zone data (an empty zone folder) the dialog
// says what is missing and how to bring it back; the latitude and the
// longitude still set a place, without a clock.
TEST(PlaceDialog, WithoutZoneDataTheCoordinatesStillSetAPlace) {
  const QTemporaryDir empty;
  ASSERT_TRUE(empty.isValid());
  PlaceDialog dialog(nullptr, SystemPlaces(empty.path()), std::nullopt, "Etc/UTC");
  ShowForKeys(dialog);
  EXPECT_TRUE(ShownMessage(dialog, "ZoneDataMessage").contains("no time-zone data"));
  EXPECT_TRUE(ShownMessage(dialog, "ZoneDataMessage").contains("tzdata"));
  EXPECT_FALSE(Field<QLineEdit>(dialog, "PlaceSearchField")->isEnabled());
  EXPECT_FALSE(Field<QComboBox>(dialog, "TimeZoneField")->isEnabled());
  auto* latitude = Field<QLineEdit>(dialog, "LatitudeField");
  EXPECT_EQ(QApplication::focusWidget(), latitude);
  QTest::keyClicks(latitude, QStringLiteral("-33.87"));
  QTest::keyClick(latitude, Qt::Key_Tab);
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("151.21"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(dialog.result(), QDialog::Accepted);
  EXPECT_EQ(dialog.ChosenPlace(), (Place{"", -33.87, 151.21, ""}));
  EXPECT_TRUE(IsValidPlace(dialog.ChosenPlace()));
}

TEST(PlaceDialog, OpensOnTheCurrentPlace) {
  const Place madrid{"Madrid", 40.4, -3.68, "Europe/Madrid"};
  PlaceDialog dialog(nullptr, FewPlaces(), madrid);
  EXPECT_EQ(dialog.ChosenPlace(), madrid);
  EXPECT_EQ(dialog.ChosenPlaceName(), "Madrid, Spain");
  EXPECT_EQ(Field<QAbstractItemView>(dialog, "PlaceList")->currentIndex().row(), 1);
  EXPECT_TRUE(Ok(dialog)->isEnabled());
}

TEST(ZoneNames, NumbersReadAsAnOffsetFromUniversalTime) {
  const struct {
    const char* abbreviation;
    int offset;
    const char* text;
  } rows[] = {
      {"EST", -5 * 3600, "EST"},
      {"CEST", 2 * 3600, "CEST"},
      {"+0545", 20700, "UTC+5:45"},
      {"+1345", 49500, "UTC+13:45"},
      {"-03", -3 * 3600, "UTC-3"},
      {"-0930", -34200, "UTC-9:30"},
      {"+00", 0, "UTC"},
      {"UTC+05:45", 20700, "UTC+5:45"},
      {"", 3600, "UTC+1"},
  };
  for (const auto& r : rows) {
    EXPECT_EQ(ZoneNameText(QString::fromLatin1(r.abbreviation), r.offset), r.text)
        << r.abbreviation;
  }
}

// ---- The window -----------------------------------------------------------------

std::unique_ptr<CorvanelWindow> OpenedWindow() {
  auto w = std::make_unique<CorvanelWindow>();
  OpenOnScreen(*w, QSize(1280, 1024));
  return w;
}

QAction* ClockTimeItem(const CorvanelWindow& w) {
  return w.findChild<QAction*>(QStringLiteral("ViewClockTime"));
}

// Runs the action while the dialog it opens is answered by `answer`.
void AnswerPlaceDialog(CorvanelWindow& w, std::function<void(PlaceDialog&)> answer) {
  bool answered = false;
  QTimer::singleShot(0, [&] {
    auto* dialog = qobject_cast<PlaceDialog*>(QApplication::activeModalWidget());
    ASSERT_NE(dialog, nullptr);
    answered = true;
    answer(*dialog);
  });
  EXPECT_TRUE(w.RunMenuHandler(QStringLiteral("ViewPlace")));
  EXPECT_TRUE(answered);
}

TEST(PlaceMenu, ChoosingAPlaceSetsEveryLatitudeBarAndOffersClockTime) {
  QSettings().clear();
  auto w = OpenedWindow();
  ASSERT_NE(ClockTimeItem(*w), nullptr);
  EXPECT_FALSE(ClockTimeItem(*w)->isEnabled());
  w->RunMenuHandler(QStringLiteral("ViewClockTime"));  // no place: nothing to show
  EXPECT_FALSE(w->PlaceControl().ClockTimeShown());

  w->show();
  QApplication::setActiveWindow(w.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
  Listener reader;
  // Cancelled: nothing changes.
  AnswerPlaceDialog(*w, [](PlaceDialog& dialog) { dialog.reject(); });
  EXPECT_FALSE(w->PlaceControl().CurrentPlace().has_value());
  EXPECT_EQ(w->Control<QScrollBar>("LatitudeScrollBarC")->value(), 270);

  // A town the list does not hold, then Enter: the dialog stays, and
  // Escape leaves everything as it was.
  AnswerPlaceDialog(*w, [](PlaceDialog& dialog) {
    auto* search = dialog.findChild<QLineEdit*>(QStringLiteral("PlaceSearchField"));
    QTest::keyClicks(search, QStringLiteral("Muenchen"));
    QTest::keyClick(search, Qt::Key_Return);
    EXPECT_TRUE(dialog.isVisible());
    QTest::keyClick(search, Qt::Key_Escape);
  });
  EXPECT_FALSE(w->PlaceControl().CurrentPlace().has_value());
  EXPECT_FALSE(RememberedPlace().has_value());
  EXPECT_EQ(w->Control<QScrollBar>("LatitudeScrollBarC")->value(), 270);
  EXPECT_EQ(reader.told, QStringList{"No place matches Muenchen"});
  reader.told.clear();

  // The city typed, Down onto the place found, and Enter.
  AnswerPlaceDialog(*w, [](PlaceDialog& dialog) {
    auto* search = dialog.findChild<QLineEdit*>(QStringLiteral("PlaceSearchField"));
    QTest::keyClicks(search, QStringLiteral("new york"));
    QTest::keyClick(search, Qt::Key_Down);
    QTest::keyClick(dialog.findChild<QAbstractItemView*>(QStringLiteral("PlaceList")),
                    Qt::Key_Return);
  });
  const Place newYork{"New York", 40.71, -74.01, "America/New_York"};
  ASSERT_EQ(w->PlaceControl().CurrentPlace(), newYork);
  EXPECT_EQ(RememberedPlace(), newYork);
  // Told once, when the window is back, where the focus is not.
  EXPECT_TRUE(Reached([&] { return !reader.told.isEmpty(); }, "the place told"));
  EXPECT_EQ(reader.told,
            QStringList{"Place set to New York, United States, 40 point 7 degrees north. "
                        "Latitude bars at 40 point 5 degrees north."});
  // 40.71° to the nearest half degree.
  for (const char* bar : kLatitudeBars) {
    EXPECT_EQ(w->Control<QScrollBar>(bar)->value(), 261) << bar;
  }
  EXPECT_EQ(w->Control<QLabel>("LatitudeOutLabelC")->text(), "40.5°N");
  EXPECT_EQ(w->Control<QLabel>("YearlyLatOutLabel1")->text(), "40.5°N");
  EXPECT_EQ(w->Model.Latitude(kDailyTrendsTab), 40.5);
  EXPECT_TRUE(ClockTimeItem(*w)->isEnabled());
  EXPECT_FALSE(ClockTimeItem(*w)->isChecked());

  w->RunMenuHandler(QStringLiteral("ViewClockTime"));
  EXPECT_TRUE(w->PlaceControl().ClockTimeShown());
  EXPECT_TRUE(ClockTimeItem(*w)->isChecked());
  w->RunMenuHandler(QStringLiteral("ViewClockTime"));
  EXPECT_FALSE(w->PlaceControl().ClockTimeShown());
  EXPECT_FALSE(ClockTimeItem(*w)->isChecked());
}

TEST(PlaceMenu, TheRememberedPlaceComesBackInTheNextRun) {
  const Place sydney{"Sydney", -33.87, 151.21, "Australia/Sydney"};
  RememberPlace(sydney);
  auto w = OpenedWindow();
  EXPECT_EQ(w->PlaceControl().CurrentPlace(), sydney);
  for (const char* bar : kLatitudeBars) {
    EXPECT_EQ(w->Control<QScrollBar>(bar)->value(), 112) << bar;  // 34.0°S
  }
  EXPECT_TRUE(ClockTimeItem(*w)->isEnabled());
  EXPECT_FALSE(w->PlaceControl().ClockTimeShown());  // solar time until Clock Time is chosen

  EXPECT_EQ(w->findChild<QStatusBar*>(), nullptr);  // nothing to say

  // A zone kept under an older name is taken under its current one.
  QSettings settings;
  settings.setValue(QStringLiteral("place/timeZone"), QStringLiteral("Asia/Calcutta"));
  EXPECT_EQ(RememberedPlace()->TimeZone, "Asia/Kolkata");

  // A place that cannot be used is passed over, and the status bar says
  // why, once.
  settings.setValue(QStringLiteral("place/timeZone"), QStringLiteral("Atlantis/Capital"));
  settings.sync();
  EXPECT_FALSE(RememberedPlace().has_value());
  const QString why =
      "The remembered place, Sydney, was not set: this computer does not know its time zone, "
      "Atlantis/Capital. To choose a place again, use View → Place…";
  EXPECT_EQ(ReadRememberedPlace().Problem, why);
  Listener reader;
  auto next = OpenedWindow();
  EXPECT_FALSE(next->PlaceControl().CurrentPlace().has_value());
  EXPECT_EQ(next->Control<QScrollBar>("LatitudeScrollBarA")->value(), 270);
  ASSERT_NE(next->findChild<QStatusBar*>(), nullptr);
  EXPECT_EQ(next->statusBar()->currentMessage(), why);
  // Heard once the window is up and has been heard itself, and only once.
  EXPECT_TRUE(reader.told.isEmpty());
  next->show();
  QApplication::setActiveWindow(next.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(next.get()));
  EXPECT_TRUE(reader.told.isEmpty());
  EXPECT_TRUE(Reached([&] { return !reader.told.isEmpty(); }, "why the place was not set told"));
  // Then nothing more while the window's looks, a quarter of a second
  // apart, come round twice again: a clock of that beat in the same event
  // loop ticks three times, however late each tick on a busy machine.
  int beats = 0;
  QTimer beat;
  QObject::connect(&beat, &QTimer::timeout, [&beats] { ++beats; });
  beat.start(250);
  EXPECT_TRUE(Reached([&] { return beats >= 3; }, "three beats of a quarter of a second"));
  EXPECT_EQ(reader.told, QStringList{SpokenText(why)});
  settings.setValue(QStringLiteral("place/latitude"), QStringLiteral("north"));
  EXPECT_TRUE(ReadRememberedPlace().Problem.contains("its latitude, north, is not a number"));
  settings.clear();
}

// The settings file may hold anything: a zone that is a path or a word is
// refused as text, and a name of megabytes is shown cut short.
TEST(PlaceMenu, WhatTheSettingsHoldIsCheckedAndShownShort) {
  QSettings settings;
  const QString huge(10'000'000, u'A');
  for (const char* zone : {"../../../etc/passwd", "Tokyo", "localtime", "Factory"}) {
    SCOPED_TRACE(zone);
    RememberPlace({huge, 35.68, 139.69, zone});
    const RememberedPlaceRead read = ReadRememberedPlace();
    EXPECT_FALSE(read.Found.has_value());
    EXPECT_TRUE(read.Problem.contains("does not know its time zone")) << read.Problem.size();
    EXPECT_LT(read.Problem.size(), 300);
  }
  RememberPlace({huge, 35.68, 139.69, "Asia/Tokyo"});
  const RememberedPlaceRead read = ReadRememberedPlace();
  ASSERT_TRUE(read.Found.has_value());
  EXPECT_EQ(read.Found->TimeZone, "Asia/Tokyo");
  EXPECT_LE(read.Found->Name.size(), kLongestName + 1);
  EXPECT_TRUE(read.Found->Name.endsWith(u'…'));
  settings.clear();
}

// ---- Clock time ------------------------------------------------------------------

// Solar noon in minutes after midnight on the clock of a zone `zoneHours`
// ahead of Greenwich, by the formulas of NOAA's solar calculator.
double NoaaSolarNoon(int year, int month, int day, double longitude, double zoneHours) {
  const auto rad = [](double d) { return d * M_PI / 180; };
  int y = year;
  int m = month;
  if (m <= 2) {
    y -= 1;
    m += 12;
  }
  const int a = y / 100;
  const int b = 2 - a + a / 4;
  const double julianDay = std::floor(365.25 * (y + 4716)) + std::floor(30.6001 * (m + 1)) + day +
                           b - 1524.5 + (12 - zoneHours) / 24;
  const double t = (julianDay - 2451545) / 36525;
  const double l0 = std::fmod(280.46646 + t * (36000.76983 + t * 0.0003032), 360);
  const double anomaly = 357.52911 + t * (35999.05029 - 0.0001537 * t);
  const double e = 0.016708634 - t * (0.000042037 + 0.0000001267 * t);
  const double obliquity = 23 +
                           (26 + (21.448 - t * (46.815 + t * (0.00059 - t * 0.001813))) / 60) / 60 +
                           0.00256 * std::cos(rad(125.04 - 1934.136 * t));
  const double v = std::pow(std::tan(rad(obliquity) / 2), 2);
  const double equation =
      4 *
      (v * std::sin(2 * rad(l0)) - 2 * e * std::sin(rad(anomaly)) +
       4 * e * v * std::sin(rad(anomaly)) * std::cos(2 * rad(l0)) -
       0.5 * v * v * std::sin(4 * rad(l0)) - 1.25 * e * e * std::sin(2 * rad(anomaly))) *
      180 / M_PI;
  return 720 - 4 * longitude - equation + zoneHours * 60;
}

std::vector<DrawCall> RecordCanvas(CorvanelWindow& w, const char* canvas) {
  Graphics g(nullptr, 700, 685);
  g.StartRecording();
  w.CanvasControl(QString::fromLatin1(canvas))->PaintOn(g);
  return g.TakeRecording();
}

// The header's line of the noon on the place's clock, or "".
std::string NoonLine(const std::vector<DrawCall>& rec) {
  for (const DrawCall& call : rec) {
    if (call.Op == DrawOp::DrawText && call.Text.starts_with("Noon ")) return call.Text;
  }
  return {};
}

TEST(ClockTime, SolarNoonOnThePlacesClockAgreesWithTheStandardCalculator) {
  const struct {
    Place place;
    int month, day;
    std::int64_t modelDay;
    double zoneHours;  // summer time included
    const char* zone;
  } cases[] = {
      {{"New York", 40.71, -74.01, "America/New_York"}, 6, 21, 172, -4, "EDT"},
      {{"New York", 40.71, -74.01, "America/New_York"}, 12, 21, 355, -5, "EST"},
      // Madrid keeps Central European time far west of 15°E: noon after 14:00.
      {{"Madrid", 40.42, -3.70, "Europe/Madrid"}, 6, 21, 172, 2, "CEST"},
      {{"Madrid", 40.42, -3.70, "Europe/Madrid"}, 12, 21, 355, 1, "CET"},
      {{"Reykjavík", 64.15, -21.94, "Atlantic/Reykjavik"}, 6, 21, 172, 0, "GMT"},
      {{"Reykjavík", 64.15, -21.94, "Atlantic/Reykjavik"}, 2, 11, 42, 0, "GMT"},
      {{"Sydney", -33.87, 151.21, "Australia/Sydney"}, 12, 21, 355, 11, "AEDT"},
      {{"Sydney", -33.87, 151.21, "Australia/Sydney"}, 6, 21, 172, 10, "AEST"},
      // A half-hour zone.
      {{"Kolkata", 22.57, 88.36, "Asia/Kolkata"}, 6, 21, 172, 5.5, "IST"},
      {{"Kolkata", 22.57, 88.36, "Asia/Kolkata"}, 11, 3, 307, 5.5, "IST"},
      // Zones the database names by numbers only.
      {{"Kathmandu", 27.72, 85.32, "Asia/Kathmandu"}, 6, 21, 172, 5.75, "UTC+5:45"},
      {{"Sao Paulo", -23.53, -46.62, "America/Sao_Paulo"}, 6, 21, 172, -3, "UTC-3"},
  };
  auto w = OpenedWindow();
  w->Control<QComboBox>("ViewDeclinationCirclePopupMenu")->setCurrentIndex(0);
  const int year = QDate::currentDate().year();
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.place.Name.toStdString() << " " << c.month << "/" << c.day);
    w->PlaceControl().SetPlace(c.place);
    if (!w->PlaceControl().ClockTimeShown()) w->RunMenuHandler(QStringLiteral("ViewClockTime"));
    w->Control<QScrollBar>("DayScrollBarC")->setValue(static_cast<int>(c.modelDay));
    const std::string line = NoonLine(RecordCanvas(*w, "DailyTrendsCanvas"));
    const QRegularExpressionMatch noon =
        QRegularExpression(QStringLiteral("^Noon (\\d+):(\\d\\d) (\\S+)$"))
            .match(QString::fromStdString(line));
    ASSERT_TRUE(noon.hasMatch()) << line;
    EXPECT_EQ(noon.captured(3).toStdString(), c.zone);
    const double shown = noon.captured(1).toInt() * 60 + noon.captured(2).toInt();
    const double expected = NoaaSolarNoon(year, c.month, c.day, c.place.Longitude, c.zoneHours);
    EXPECT_NEAR(shown, expected, 2.0) << line << "; the calculator's noon at minute " << expected;
  }
}

// On the night the clocks go forward, each hour's label is the time the
// clocks show at that moment: none falls in the time they skip.
TEST(ClockTime, HourLabelsSkipTheTimeTheClocksSkip) {
  const struct {
    Place place;
    int month;                 // when the clocks go forward
    int skippedFrom, skipped;  // minutes after midnight, and how many
  } cases[] = {
      {{"New York", 40.71, -74.01, "America/New_York"}, 3, 120, 60},
      // Half an hour, at 2:00.
      {{"Lord Howe", -31.55, 159.08, "Australia/Lord_Howe"}, 10, 120, 30},
  };
  auto w = OpenedWindow();
  w->Control<QComboBox>("ViewDeclinationCirclePopupMenu")->setCurrentIndex(0);
  w->Control<QCheckBox>("ShowTimeCheckBox")->setChecked(true);
  const QRegularExpression time(QStringLiteral("^(\\d+):(\\d\\d)$"));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.place.Name.toStdString());
    const QTimeZone zone(c.place.TimeZone);
    const QDate changed =
        zone.nextTransition(QDateTime(QDate(ClockYear(), c.month, 1), QTime(0, 0), zone))
            .atUtc.toTimeZone(zone)
            .date();
    ASSERT_EQ(changed.month(), c.month);
    w->PlaceControl().SetPlace(c.place);
    if (!w->PlaceControl().ClockTimeShown()) w->RunMenuHandler(QStringLiteral("ViewClockTime"));
    w->Control<QScrollBar>("DayScrollBarC")
        ->setValue(static_cast<int>(kMonthStartDays[static_cast<std::size_t>(c.month - 1)]) +
                   changed.day() - 1);
    std::vector<int> minutes;
    for (const DrawCall& call : RecordCanvas(*w, "DailyTrendsCanvas")) {
      const QRegularExpressionMatch m = time.match(QString::fromStdString(call.Text));
      if (call.Op == DrawOp::DrawText && m.hasMatch()) {
        minutes.push_back(m.captured(1).toInt() * 60 + m.captured(2).toInt());
      }
    }
    ASSERT_EQ(minutes.size(), 24u);  // one label an hour
    std::sort(minutes.begin(), minutes.end());
    for (const int minute : minutes) {
      EXPECT_FALSE(minute >= c.skippedFrom && minute < c.skippedFrom + c.skipped) << minute;
    }
    // The hour before the change and the one after it are an hour apart
    // in the Sun's time, and the skipped time more on the clock.
    const auto after = std::upper_bound(minutes.begin(), minutes.end(), c.skippedFrom);
    ASSERT_NE(after, minutes.begin());
    ASSERT_NE(after, minutes.end());
    EXPECT_EQ(*after - *(after - 1), 60 + c.skipped);
  }
}

// Clock Time reaches every time of day the Applications tab tells: its
// time label, its diagram's header, its description and the bar's value.
TEST(ClockTime, TheApplicationsTimeIsTheClocks) {
  auto w = OpenedWindow();
  w->Control<QComboBox>("ApplicationsPopupMenu")->setCurrentIndex(2);  // Sundials
  w->Control<QScrollBar>("DayScrollBarE")->setValue(172);
  w->Control<QScrollBar>("TimeScrollBarE")->setValue(180);  // solar noon
  w->PlaceControl().SetPlace({"New York", 40.71, -74.01, "America/New_York"});
  w->RunMenuHandler(QStringLiteral("ViewClockTime"));
  const std::vector<DrawCall> rec = RecordCanvas(*w, "ApplicationsCanvas");
  // 12:00 solar is 12:58 EDT: 4 minutes earlier for lying 1° east of the
  // zone's meridian (75°W), 1.7 minutes later for the sundial running
  // behind, and an hour of summer time.
  EXPECT_EQ(w->Control<QLabel>("TimeOutLabelE")->text(), "12:58");
  EXPECT_TRUE(std::any_of(rec.begin(), rec.end(), [](const DrawCall& call) {
    return call.Op == DrawOp::DrawText && call.Text == "Jun 21  12:58 EDT";
  }));
  EXPECT_TRUE(
      WrittenDescription(*w, "ApplicationsCanvas").contains("Jun 21 at 12:58 EDT at 40.5°N"))
      << WrittenDescription(*w, "ApplicationsCanvas").toStdString();
  EXPECT_EQ(BarValueText(*w, ControlRowNamed("TimeScrollBarE"), 180), "12:58");
  EXPECT_EQ(BarValueText(*w, ControlRowNamed("TimeScrollBarE"), 0), "0:58");
}

// What a time of day shows everywhere: the Daily Trends views with their
// hour labels and descriptions, the Applications dial topics.
struct Shown {
  std::vector<std::vector<std::string>> texts;
  QStringList words;

  friend bool operator==(const Shown&, const Shown&) = default;
};

Shown WhatIsShown(CorvanelWindow& w) {
  Shown shown;
  w.Control<QCheckBox>("ShowTimeCheckBox")->setChecked(true);
  for (int view = 0; view <= 2; ++view) {
    w.Control<QComboBox>("ViewDeclinationCirclePopupMenu")->setCurrentIndex(view);
    shown.texts.emplace_back();
    for (const DrawCall& call : RecordCanvas(w, "DailyTrendsCanvas")) {
      if (call.Op == DrawOp::DrawText) shown.texts.back().push_back(call.Text);
    }
    shown.words << WrittenDescription(w, "DailyTrendsCanvas");
  }
  for (int topic = 2; topic <= 3; ++topic) {
    w.Control<QComboBox>("ApplicationsPopupMenu")->setCurrentIndex(topic);
    shown.texts.emplace_back();
    for (const DrawCall& call : RecordCanvas(w, "ApplicationsCanvas")) {
      if (call.Op == DrawOp::DrawText) shown.texts.back().push_back(call.Text);
    }
    shown.words << WrittenDescription(w, "ApplicationsCanvas")
                << w.Control<QLabel>("TimeOutLabelE")->text()
                << BarValueText(w, ControlRowNamed("TimeScrollBarE"), 100);
  }
  return shown;
}

// Without a place nothing changes; with a place and Clock Time off only
// the sky views name it, over "Solar time", while they show its latitude.
TEST(ClockTime, WithoutAPlaceOrWithClockTimeOffNothingChanges) {
  auto w = OpenedWindow();
  w->Control<QScrollBar>("DayScrollBarC")->setValue(172);
  w->Control<QScrollBar>("DayScrollBarE")->setValue(172);
  for (const char* bar : kLatitudeBars) w->Control<QScrollBar>(bar)->setValue(261);
  const Shown before = WhatIsShown(*w);
  EXPECT_EQ(before.words[4], QStringLiteral("12:00"));  // the time label
  // The sky views (the first three) name the place; nothing else changes.
  Shown named = before;
  for (int view = 0; view <= 2; ++view) {
    auto& texts = named.texts[static_cast<std::size_t>(view)];
    texts.insert(texts.end(), {"New York", "Solar time"});
    named.words[view] += " The place set is New York, in solar time.";
  }
  const auto sorted = [](Shown shown) {
    for (auto& texts : shown.texts) std::sort(texts.begin(), texts.end());
    return shown;
  };

  w->PlaceControl().SetPlace({"New York", 40.71, -74.01, "America/New_York"});
  EXPECT_EQ(sorted(WhatIsShown(*w)), sorted(named));
  w->RunMenuHandler(QStringLiteral("ViewClockTime"));
  const Shown clock = WhatIsShown(*w);
  EXPECT_NE(clock, named);
  EXPECT_EQ(clock.words[4], QStringLiteral("12:58"));
  EXPECT_TRUE(clock.words[0].contains("sunrise 5:31")) << clock.words[0].toStdString();
  w->RunMenuHandler(QStringLiteral("ViewClockTime"));
  EXPECT_EQ(sorted(WhatIsShown(*w)), sorted(named));
  // At another latitude the sky is not the place's.
  w->Control<QScrollBar>("LatitudeScrollBarC")->setValue(262);
  for (const auto& texts : WhatIsShown(*w).texts) {
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "New York"), texts.end());
  }
}

}  // namespace
}  // namespace corvanel
