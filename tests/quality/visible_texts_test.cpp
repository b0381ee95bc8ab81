// Every text a user meets, gathered from the running program: the
// controls, menus and tips, what screen readers are told, what every
// diagram and page draws as its parameters move, the teaching texts, the
// support documents as their PDFs read, the command line's answers and
// the desktop entry and metadata. Then: no ordinal sign where a degree
// sign belongs, no word the spell checker does not know beyond the
// program's own names and terms, one style of quotation marks within a
// text, and the mended words in place of the old misspellings.
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTabBar>
#include <QTextEdit>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/corvanel_app.h"
#include "app/corvanel_window.h"
#include "content/challenge_text.h"
#include "content/tab_texts.h"
#include "content/teaching_texts.h"
#include "drawing/graphics.h"
#include "figures.h"
#include "platform/accessibility.h"
#include "platform/canvas.h"
#include "support/diagram_catalogue.h"
#include "support/pdf_text.h"
#include "support/waiting.h"
#include "tabs/tab_registry.h"

namespace corvanel {
namespace {

#ifdef CORVANEL_SWEEP_THIN
// Under the sanitizers every call costs several times more: fewer days and
// latitudes, every menu row and check box still.
constexpr std::int64_t kDays[] = {80, 172};
constexpr std::int64_t kLatitudes[] = {0, 1, 180, 270, 360};
#else
constexpr std::int64_t kDays[] = {1, 80, 172, 265, 355};
constexpr std::int64_t kLatitudes[] = {0, 1, 47, 133, 180, 227, 270, 313, 359, 360};
#endif

struct VisibleText {
  QString Where;
  QString Text;
  // A text of sentences a student reads through: a teaching text, a page,
  // a support document. These use typographic quotation marks only.
  bool Prose = false;
  // Read by the spell checker: not a PDF's text read back, whose table
  // cells and footers run together; its source and figures stand for it.
  bool Spell = true;
};

class Harvest {
 public:
  const std::vector<VisibleText>& Texts() const { return texts_; }

  void Add(const QString& where, const QString& text, bool prose = false, bool spell = true) {
    const QString t = text.trimmed();
    if (t.isEmpty() || seen_.contains(t)) return;
    seen_.insert(t);
    texts_.push_back({where, t, prose, spell});
  }

  // What every widget of a window shows or tells a reader.
  void AddWidgets(QWidget* top) {
    QList<QWidget*> widgets = top->findChildren<QWidget*>();
    widgets.prepend(top);
    for (QWidget* widget : widgets) {
      const QString where = widget->objectName().isEmpty()
                                ? QString::fromLatin1(widget->metaObject()->className())
                                : widget->objectName();
      if (widget->isWindow()) Add(where + " title", widget->windowTitle());
      Add(where + " tip", widget->toolTip());
      Add(where + " status tip", widget->statusTip());
      Add(where + " accessible name", widget->accessibleName());
      Add(where + " accessible description", widget->accessibleDescription());
      Add(where + " description", AccessibleDescriptionOf(widget));
      if (QAccessibleInterface* reader = QAccessible::queryAccessibleInterface(widget)) {
        for (const QAccessible::Text kind :
             {QAccessible::Name, QAccessible::Description, QAccessible::Value, QAccessible::Help}) {
          Add(where + " as read", reader->text(kind));
        }
      }
      if (auto* label = qobject_cast<QLabel*>(widget)) Add(where, label->text());
      if (auto* button = qobject_cast<QAbstractButton*>(widget)) Add(where, button->text());
      if (auto* area = qobject_cast<QTextEdit*>(widget)) Add(where, area->toPlainText(), true);
      if (auto* menu = qobject_cast<QComboBox*>(widget)) {
        for (int row = 0; row < menu->count(); ++row) Add(where + " row", menu->itemText(row));
      }
      if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
        for (int tab = 0; tab < tabs->count(); ++tab) {
          Add(where + " tab", tabs->tabText(tab));
          Add(where + " tab tip", tabs->tabToolTip(tab));
        }
      }
      if (auto* menu = qobject_cast<QMenu*>(widget)) Add(where + " menu", menu->title());
      for (QAction* action : widget->actions()) {
        Add(where + " menu row", action->text().remove('&'));
        Add(where + " menu tip", action->toolTip().remove('&'));
        Add(where + " menu status tip", action->statusTip());
      }
    }
  }

  void AddTeachingTexts() {
    for (std::size_t tab = 0; tab < TabDefinitions().size(); ++tab) {
      if (TabDefinitions()[tab]->Texts == nullptr) continue;
      const TabTeachingTexts& texts = TabDefinitions()[tab]->Texts();
      const QString where = QStringLiteral("teaching texts of tab %1").arg(tab);
      for (std::int64_t row = -1; row <= 8; ++row) {
        Add(where + " introduction", IntroductionText(texts, row, "\n"), true);
      }
      for (std::int64_t row = 0; row <= static_cast<std::int64_t>(texts.Challenges.size()); ++row) {
        Add(where + " Big Ideas", BigIdeasText(texts, row, "\n"), true);
        Add(where + " challenge", ChallengeAreaText(texts, row, 0, "\n"), true);
      }
      Add(where + " opening", OpeningIntroduction(texts, "\n"), true);
    }
    for (std::int64_t row = -1; row <= 8; ++row) {
      Add("Daily Trends view menu", DailyTrendsIntroduction(row, "\n"), true);
      Add("Applications topic menu", ApplicationsTopicIntroduction(row, "\n"), true);
    }
  }

  // What a diagram or page draws and tells a reader in its present state.
  void AddCanvas(CorvanelWindow& w, const DiagramUnderTest& d) {
    Canvas* canvas = w.CanvasControl(d.Canvas);
    Graphics g(nullptr, d.DesignSize.width(), d.DesignSize.height());
    g.StartRecording();
    canvas->PaintOn(g);
    for (const DrawCall& call : g.Recording()) {
      if (call.Op == DrawOp::DrawText || call.Op == DrawOp::DrawTextShape) {
        Add(QString::fromStdString(d.Name) + " drawing", QString::fromStdString(call.Text));
      }
    }
    Add(QString::fromStdString(d.Name) + " description", AccessibleDescriptionOf(canvas), d.Page);
  }

  // Every diagram on the solstices, the equinoxes and the new year, at the
  // poles, next to them, the tropics, 45 degrees and the equator, with every
  // menu row and check box, and each further bar at its ends.
  void AddDiagrams(CorvanelWindow& w) {
    for (const DiagramUnderTest& d : DiagramsUnderTest()) {
      w.Control<QTabWidget>(QStringLiteral("NavigationTabPanel"))
          ->setCurrentIndex(static_cast<int>(d.Tab));
      const std::vector<unsigned> checkStates = CheckStates(d);
      for (const std::vector<int>& rows : MenuRows(w, d)) {
        for (const std::int64_t day : kDays) {
          for (const std::int64_t latitude : kLatitudes) {
            for (const unsigned checks : checkStates) {
              SetParameters(w, d, day, latitude, rows, checks);
              AddCanvas(w, d);
            }
            for (const char* name : d.OtherBars) {
              auto* bar = w.Control<QAbstractSlider>(name);
              const int start = bar->value();
              for (const int value : {bar->minimum(), bar->maximum()}) {
                bar->setValue(value);
                AddCanvas(w, d);
              }
              bar->setValue(start);
            }
            if (d.LatitudeBar == nullptr) break;
          }
          if (d.DayBar == nullptr) break;
        }
        AddWidgets(&w);
      }
    }
  }

  // Each support document as one text, read back from its PDF; for the
  // spell checker, its source without markup and the texts its figures
  // draw.
  void AddDocuments() {
    const QDir docs(QStringLiteral(CORVANEL_DOCS_DIR));
    const QStringList pdfs = docs.entryList({QStringLiteral("*.pdf")}, QDir::Files);
    ASSERT_EQ(pdfs.size(), 7);
    for (const QString& name : pdfs) {
      QFile file(docs.filePath(name));
      ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
      QStringList lines;
      for (const auto& page : test_support::PdfPageLines(file.readAll())) {
        for (const test_support::PdfLine& line : page) lines << line.Text;
      }
      // Ligatures read as their letters.
      Add(name, lines.join('\n').normalized(QString::NormalizationForm_KC), true, false);
    }
    const QDir sources(QStringLiteral(CORVANEL_DOC_SOURCES_DIR));
    static const QRegularExpression figure(QStringLiteral("^\\[figure ([\\w-]+) \\|"));
    for (const QString& name : sources.entryList({QStringLiteral("*.md")}, QDir::Files)) {
      QFile file(sources.filePath(name));
      ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
      QStringList lines;
      for (const QString& line : QString::fromUtf8(file.readAll()).split('\n')) {
        if (const auto m = figure.match(line); m.hasMatch()) {
          const assets::FigureEntry* entry = assets::FindFigure(m.captured(1));
          ASSERT_NE(entry, nullptr) << m.captured(1).toStdString();
          Graphics g(nullptr, static_cast<int>(assets::kFigureWidth),
                     static_cast<int>(entry->height));
          g.StartRecording();
          entry->draw(g);
          for (const DrawCall& call : g.Recording()) {
            Add(name + " figure " + m.captured(1), QString::fromStdString(call.Text));
          }
          lines << line.mid(m.capturedLength());
        } else if (!line.startsWith('[')) {
          lines << line;
        }
      }
      // The markup's marks (emphasis, headings, table bars, hints) aside.
      Add(name, lines.join('\n').replace(QRegularExpression(QStringLiteral("[*#|>]")), " "), true);
    }
  }

  // The desktop entry and the metadata, markup and build variables aside.
  void AddPackaging() {
    for (const char* name : {"corvanel.desktop.in", "corvanel.metainfo.xml.in"}) {
      QFile file(QStringLiteral(CORVANEL_PACKAGING_DIR "/") + name);
      ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << name;
      QString text = QString::fromUtf8(file.readAll());
      text.remove(QRegularExpression(QStringLiteral("<[^>]*>|@[A-Za-z_]+@")));
      for (const QString& line : text.split('\n')) {
        // A desktop entry's keys are not shown: only what follows "=".
        const qsizetype equals = line.indexOf('=');
        const bool entry = QString::fromLatin1(name).endsWith(QLatin1String(".desktop.in"));
        Add(QString::fromLatin1(name), entry && equals >= 0 ? line.mid(equals + 1) : line);
      }
    }
  }

 private:
  std::vector<VisibleText> texts_;
  QSet<QString> seen_;
};

const Harvest& Gathered() {
  static const Harvest harvest = [] {
    Harvest h;
    OpenApplicationWindows();
    CorvanelWindow& w = *CorvanelWindow::CorvanelWindowInstance();
    h.AddWidgets(&w);
    for (QWidget* top : QApplication::topLevelWidgets()) h.AddWidgets(top);
    h.AddTeachingTexts();
    h.AddDiagrams(w);
    h.AddDocuments();
    h.AddPackaging();
    h.Add(QStringLiteral("--version"), VersionText());
    // Options, environment variables and paths are spelled as typed, not
    // as words.
    static const QRegularExpression typed(
        QStringLiteral("(^|\\s|\\()(--?[\\w=-]+|\\$?[A-Z][A-Z0-9]*(_[A-Z0-9]+)+(=\\S*)?|[~/"
                       ".]\\S*|[A-Z]+x[A-Z+]+)"));
    h.Add(QStringLiteral("--help"), HelpText().replace(typed, " "));
    return h;
  }();
  return harvest;
}

QString Excerpt(const QString& text, qsizetype at) {
  return text.mid(std::max<qsizetype>(0, at - 40), 80).simplified();
}

TEST(VisibleTexts, GatheredFromEveryPlace) {
  const auto& texts = Gathered().Texts();
  std::set<std::string> places;
  for (const VisibleText& t : texts) places.insert(t.Where.section(' ', 0, 0).toStdString());
  for (const DiagramUnderTest& d : DiagramsUnderTest()) {
    EXPECT_TRUE(places.contains(d.Name)) << d.Name;
  }
  for (const char* place :
       {"NavigationTabPanel", "--version", "CorvanelKeyTerms.pdf", "corvanel.metainfo.xml.in"}) {
    EXPECT_TRUE(places.contains(place)) << place;
  }
}

// The masculine ordinal "º" (U+00BA) looks like a degree sign but searches
// and reads aloud as another character.
TEST(VisibleTexts, NoOrdinalSignWhereADegreeSignBelongs) {
  const QChar ordinal(0x00BA);
  for (const VisibleText& t : Gathered().Texts()) {
    const qsizetype at = t.Text.indexOf(ordinal);
    EXPECT_LT(at, 0) << t.Where.toStdString() << ": " << Excerpt(t.Text, at).toStdString();
  }
}

// Words the dictionary lacks that are no misspellings: the program's and
// its maker's names, the Greek letters of the formulas, units and their
// symbols, and terms of the trade.
const std::set<QString>& AcceptedWords() {
  static const std::set<QString> words{
      // The program, its maker and its web site (www.quenmoor.example).
      "Corvanel", "Corvanel’s", "Quenmoor", "quenmoor", "corvanel", "www",
      // Latitude, declination and pi in the documents' formulas.
      "φ", "δ", "π",
      // Watt-hours (Wh/m²).
      "Wh",
      // The climate zone between the tropics and the polar circles.
      "midlatitudes",
      // A mountain (K2), the metadata's licence (CC0) and the documents'
      // hour angle at sunset (H0).
      "K2", "CC0", "H0",
      // The metadata's name for terms outside the SPDX list of licences
      // (LicenseRef-proprietary).
      "LicenseRef",
      // The toolkit the help names (Qt's own options) and the desktop's
      // category for the earth sciences.
      "Qt's", "Geoscience"};
  return words;
}

// A number with a letter for its unit or direction ("1.5X" times the
// height, "0.5N") is no word to spell; a word run into a number is.
bool NumberWithALetter(const QString& word) {
  static const QRegularExpression number(QStringLiteral("^\\d+[A-Z]$"));
  return number.match(word).hasMatch();
}

// Runs the spell checker over the texts, one a line: the words it does not
// know.
QStringList SpellCheck(const std::vector<VisibleText>& texts) {
  QProcess hunspell;
  hunspell.start(QStringLiteral("hunspell"),
                 {QStringLiteral("-d"), QStringLiteral("en_US"), QStringLiteral("-i"),
                  QStringLiteral("utf-8"), QStringLiteral("-l")});
  if (!hunspell.waitForStarted()) {
    ADD_FAILURE() << "hunspell with its en_US dictionary is needed (scripts/setup.sh installs "
                     "hunspell and hunspell-en-us)";
    return {};
  }
  // Line by line: hunspell reads a line 8 KB at a time and would cut a
  // word in two where a long text crosses from one to the next.
  QStringList lines;
  for (const VisibleText& t : texts) {
    if (t.Spell) lines << t.Text.split('\n');
  }
  hunspell.write(lines.join('\n').toUtf8() + '\n');
  hunspell.closeWriteChannel();
  EXPECT_TRUE(hunspell.waitForFinished(test_support::kPatienceMs)) << "hunspell did not finish";
  EXPECT_EQ(hunspell.exitCode(), 0) << hunspell.readAllStandardError().toStdString();
  return QString::fromUtf8(hunspell.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
}

// The words the spell checker does not know that are not accepted, each
// with the first text that holds it.
std::map<QString, const VisibleText*> UnknownWords(const std::vector<VisibleText>& texts) {
  std::map<QString, const VisibleText*> unknown;
  for (const QString& word : SpellCheck(texts)) {
    if (AcceptedWords().contains(word) || NumberWithALetter(word)) continue;
    const QRegularExpression whole(
        QStringLiteral("(^|\\W)%1(\\W|$)").arg(QRegularExpression::escape(word)));
    const auto holder = std::find_if(texts.begin(), texts.end(), [&](const VisibleText& t) {
      return t.Spell && t.Text.contains(whole);
    });
    unknown.emplace(word, holder != texts.end() ? &*holder : nullptr);
  }
  return unknown;
}

TEST(VisibleTexts, SpellCheckerKnowsEveryWord) {
  for (const auto& [word, holder] : UnknownWords(Gathered().Texts())) {
    ADD_FAILURE() << '"' << word.toStdString() << "\" in "
                  << (holder != nullptr ? (holder->Where + ": " +
                                           Excerpt(holder->Text, holder->Text.indexOf(word)))
                                              .toStdString()
                                        : std::string("?"));
  }
}

// The checker itself: it finds an old misspelling, and the list of
// accepted words holds none of the dictionary's own words.
TEST(VisibleTexts, SpellCheckerCatchesAMisspelling) {
  const std::vector<VisibleText> sample{{"sample", "Illumnination at Sunset on January1"},
                                        {"sample", "Challenge questions: 1.5X, 0.5N, K2."}};
  const auto unknown = UnknownWords(sample);
  EXPECT_EQ(unknown.size(), 2u);
  EXPECT_TRUE(unknown.contains("Illumnination"));
  EXPECT_TRUE(unknown.contains("January1"));
  for (const QString& word : AcceptedWords()) {
    EXPECT_EQ(SpellCheck({{"accepted", word}}).join(' ').toStdString(), word.toStdString())
        << "the dictionary knows it";
  }
}

// Within a text quotation marks and apostrophes are all typographic or all
// straight; teaching texts, pages and documents are typographic throughout.
TEST(VisibleTexts, OneQuotationStylePerText) {
  static const QRegularExpression straight(QStringLiteral("['\"]"));
  static const QRegularExpression typographic(QStringLiteral("[‘’“”]"));
  for (const VisibleText& t : Gathered().Texts()) {
    const qsizetype at = t.Text.indexOf(straight);
    if (at < 0) continue;
    EXPECT_FALSE(t.Prose) << t.Where.toStdString() << ": " << Excerpt(t.Text, at).toStdString();
    EXPECT_FALSE(t.Text.contains(typographic))
        << t.Where.toStdString()
        << " mixes quotation styles: " << Excerpt(t.Text, at).toStdString();
  }
}

// The words as mended, and the misspelling or old name each replaced
// nowhere.
TEST(VisibleTexts, MendedWordsInPlaceOfTheOldOnes) {
  const struct {
    const char* Mended;
    const char* Old;
  } cases[] = {
      {"Illumination at Sunset", "Illumnination"},
      {"Challenge questions to help explore concepts.", "Challange"},
      {"S. Hemisphere Winter Solstice", "Solistice"},
      {"The small blue circle is the Antarctic Circle", "cirlce"},
      {"You are going hiking on January 1 at 35°S", "January1"},
      {"oriented due to the Earth’s axial tilt", "oriented due the"},
      {"throughout the day and year.", "the Day and year"},
      {"the location of the Sun in the sky", "the location the Sun"},
      {"directions shown at the ends of the horizon.", "shown an end of the horizon"},
      {"View the Earth from different vantage points.", "View Earth's from"},
      {"Show relative length of shadow", "length of shadow'"},
      {"creates day/night cycles", "day//night"},
      {"The Sun stays on the horizon all day", "stays in the horizon"},
      {"Day of the Year (Months Shown by Color Blocks)", "Julian Day"},
      {"Window Height = 4.0", "Window Length"},
      {"Awning Length = 1.0", "End of Awning to Wall"},
      {"Awning Height = ", "Awning Above"},
      {"Awning Height", "Distance between Awning and Window"},
      {"window height 4 point 0, awning length 1 point 0, awning height", "window length"},
      {"awning length 1 point 0, awning height", "awning to wall"},
      {"no step can take you farther south", "The only way left for south is straight up"},
      {"so every latitude has close to 12 hours of daylight", "March 21: none"},
      {"counterclockwise", "counter-clockwise"},
      {"one square meter", "metre"},
      {"center of the Sun", "centre"},
      {"labeled", "labelled"},
      {"These challenges practice reading", "practise"},
  };
  const auto& texts = Gathered().Texts();
  for (const auto& c : cases) {
    const QString mended = QString::fromUtf8(c.Mended);
    const QString old = QString::fromUtf8(c.Old);
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [&](const VisibleText& t) {
      return t.Text.contains(mended);
    })) << c.Mended;
    for (const VisibleText& t : texts) {
      EXPECT_FALSE(t.Text.contains(old)) << c.Old << " in " << t.Where.toStdString();
    }
  }
}

}  // namespace
}  // namespace corvanel
