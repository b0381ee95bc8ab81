// The Place dialog under random paths of keys and clicks, as the window
// system delivers them: after every step the fields hold the choice that a
// small model of the dialog's rule keeps, the list shows that choice's row
// selected whenever it shows the row, and the dialog closes only as the
// model says, with the choice or with nothing. A failing path is shrunk to
// the shortest that still fails, and printed one step a line.
#include <gtest/gtest.h>
#include <rapidcheck.h>
#include <rapidcheck/gtest.h>
#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QTimeZone>

#include <cmath>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/place_dialog.h"
#include "app/places.h"

namespace corvanel {
namespace {

// ---- The user's acts ------------------------------------------------------------

enum class Act {
  Type,         // text typed where the focus is
  Key,          // one key, with its modifiers
  Click,        // on the list, at `at` percent of its height
  CtrlClick,    // the same with Ctrl held
  DoubleClick,  // the same, twice quickly
  TypeZone,     // Alt+T, Ctrl+A and a zone's name typed
  PickZone,     // Alt+T, F4 and a zone clicked in the drop-down
};

struct Step {
  Act act = Act::Key;
  std::string text;  // Type, TypeZone, PickZone
  int key = 0;       // Key
  int modifiers = 0;
  int at = 0;  // the clicks
};

struct NamedKey {
  Qt::Key key;
  Qt::KeyboardModifiers modifiers;
  const char* name;
};
const NamedKey kKeys[] = {
    {Qt::Key_Backspace, Qt::NoModifier, "BackSpace"},
    {Qt::Key_Delete, Qt::NoModifier, "Delete"},
    {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
    {Qt::Key_Tab, Qt::NoModifier, "Tab"},
    {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
    {Qt::Key_Up, Qt::NoModifier, "Up"},
    {Qt::Key_Down, Qt::NoModifier, "Down"},
    {Qt::Key_Home, Qt::NoModifier, "Home"},
    {Qt::Key_End, Qt::NoModifier, "End"},
    {Qt::Key_PageUp, Qt::NoModifier, "Page Up"},
    {Qt::Key_PageDown, Qt::NoModifier, "Page Down"},
    {Qt::Key_L, Qt::AltModifier, "Alt+L"},
    {Qt::Key_O, Qt::AltModifier, "Alt+O"},
    {Qt::Key_T, Qt::AltModifier, "Alt+T"},
    {Qt::Key_Return, Qt::NoModifier, "Enter"},
    {Qt::Key_Escape, Qt::NoModifier, "Escape"},
};

const char* KeyName(const Step& step) {
  for (const NamedKey& k : kKeys) {
    if (k.key == step.key && static_cast<int>(k.modifiers) == step.modifiers) return k.name;
  }
  return "?";
}

void showValue(const Step& step, std::ostream& os) {
  switch (step.act) {
    case Act::Type:
      os << "type \"" << step.text << '"';
      break;
    case Act::Key:
      os << KeyName(step);
      break;
    case Act::Click:
      os << "click the list at " << step.at << "% of its height";
      break;
    case Act::CtrlClick:
      os << "Ctrl+click the list at " << step.at << "%";
      break;
    case Act::DoubleClick:
      os << "double-click the list at " << step.at << "%";
      break;
    case Act::TypeZone:
      os << "Alt+T, Ctrl+A, type the zone \"" << step.text << '"';
      break;
    case Act::PickZone:
      os << "Alt+T, F4, click " << step.text << " in the drop-down";
      break;
  }
}

// Where the dialog opens: on no place, on a place of the list, or on one
// typed before.
enum class Opening { Nothing, Madrid, Typed };

struct KeyPath {
  Opening opening = Opening::Nothing;
  std::vector<Step> steps;
};

void showValue(const KeyPath& path, std::ostream& os) {
  os << "\n  opened on "
     << (path.opening == Opening::Nothing  ? "no place"
         : path.opening == Opening::Madrid ? "Madrid, remembered"
                                           : "48.14, 11.58, Europe/Berlin, typed");
  int n = 0;
  for (const Step& step : path.steps) {
    os << "\n  " << ++n << ". ";
    showValue(step, os);
  }
}

rc::Gen<Step> Steps() {
  using namespace rc;
  const auto typed = [](Act act) {
    return [act](std::string text) { return Step{act, std::move(text)}; };
  };
  const auto clicked = [](Act act) { return [act](int at) { return Step{act, {}, 0, 0, at}; }; };
  std::vector<Step> keys;
  for (const NamedKey& k : kKeys) {
    keys.push_back({Act::Key, {}, k.key, static_cast<int>(k.modifiers)});
  }
  return gen::weightedOneOf<Step>({
      // Letters: words of places, a word of a zone's note, none at all.
      {6, gen::map(gen::element<std::string>("s", "new", "york", "madrid", "mad", "a", "k", "zzq",
                                             "auck", "b"),
                   typed(Act::Type))},
      // Digits and signs, as typed in the coordinates.
      {4, gen::map(gen::element<std::string>("4", "0", ".", ",", "-", "+", "1", "9", "e", "°",
                                             "48.14", "-3.68"),
                   typed(Act::Type))},
      {12, gen::elementOf(keys)},
      {3, gen::map(gen::inRange(0, 100), clicked(Act::Click))},
      {1, gen::map(gen::inRange(0, 100), clicked(Act::CtrlClick))},
      {1, gen::map(gen::inRange(0, 100), clicked(Act::DoubleClick))},
      {1, gen::map(gen::element<std::string>("Europe/Madrid", "europe/madrid", "Asia/Tokyo", "Tok",
                                             "Madrid", "Mars/Olympus"),
                   typed(Act::TypeZone))},
      {1, gen::map(gen::element<std::string>("Pacific/Auckland", "Europe/Madrid",
                                             "America/New_York", "Africa/Abidjan"),
                   typed(Act::PickZone))},
  });
}

rc::Gen<KeyPath> KeyPaths() {
  using namespace rc;
  return gen::build<KeyPath>(
      gen::set(&KeyPath::opening, gen::element(Opening::Nothing, Opening::Madrid, Opening::Typed)),
      gen::set(&KeyPath::steps, gen::resize(40, gen::container<std::vector<Step>>(Steps()))));
}

// ---- The model of the rule ------------------------------------------------------

// The choice: a row of the list, or none, and the fields' texts.
struct Choice {
  int row = -1;  // among the places
  QString latitude, longitude, zone;
  // The row last taken, whose name comes back with its values.
  int taken = -1;
  bool operator==(const Choice& o) const {
    return row == o.row && latitude == o.latitude && longitude == o.longitude && zone == o.zone;
  }
};

const std::vector<ZonePlace>& Places() {
  static const std::vector<ZonePlace> places = SystemPlaces();
  return places;
}

int PlaceIndex(const QString& text) {
  static const QHash<QString, int> index = [] {
    QHash<QString, int> rows;
    for (std::size_t i = 0; i < Places().size(); ++i) {
      rows.insert(Places()[i].Text(), static_cast<int>(i));
    }
    return rows;
  }();
  return index.value(text, -1);
}

std::string Text(const Choice& c) {
  std::ostringstream os;
  os << (c.row < 0 ? std::string("no row")
                   : Places()[static_cast<std::size_t>(c.row)].Text().toStdString())
     << " | " << c.latitude.toStdString() << " | " << c.longitude.toStdString() << " | "
     << c.zone.toStdString();
  return os.str();
}

// The dialog as the user meets it, and the model beside it.
class Run {
 public:
  explicit Run(Opening opening) {
    std::optional<Place> current;
    if (opening == Opening::Madrid) current = Place{"Madrid", 40.4, -3.6833, "Europe/Madrid"};
    if (opening == Opening::Typed) current = Place{"", 48.14, 11.58, "Europe/Berlin"};
    dialog_.emplace(nullptr, Places(), current, "Europe/Berlin");
    search_ = Find<QLineEdit>("PlaceSearchField");
    list_ = Find<QAbstractItemView>("PlaceList");
    latitude_ = Find<QLineEdit>("LatitudeField");
    longitude_ = Find<QLineEdit>("LongitudeField");
    zones_ = Find<QComboBox>("TimeZoneField");
    const QDialogButtonBox* buttons = dialog_->findChild<QDialogButtonBox*>();
    ok_ = buttons->button(QDialogButtonBox::Ok);
    cancel_ = buttons->button(QDialogButtonBox::Cancel);
    const auto shown = [&](double degrees) { return dialog_->locale().toString(degrees, 'f', 2); };
    model_.zone = QStringLiteral("Europe/Berlin");
    if (current) {
      model_ = {-1, shown(current->Latitude), shown(current->Longitude),
                QString::fromUtf8(current->TimeZone)};
      for (std::size_t i = 0; i < Places().size() && opening == Opening::Madrid; ++i) {
        if (Places()[i].City == "Madrid") model_ = RowChoice(static_cast<int>(i));
      }
    }
    dialog_->setWindowModality(Qt::ApplicationModal);
    dialog_->show();
    QApplication::setActiveWindow(&*dialog_);
    RC_ASSERT(QTest::qWaitForWindowActive(&*dialog_));
  }

  ~Run() {
    if (dialog_->isVisible()) dialog_->reject();
  }

  bool Open() const { return dialog_->isVisible(); }

  // Takes the step and checks the dialog against the model.
  void Take(const Step& step) {
    said_.emplace_back(rc::toString(step));
    switch (step.act) {
      case Act::Type:
        TypeChecked(step.text);
        break;
      case Act::TypeZone:
        PressChecked(Qt::Key_T, Qt::AltModifier);
        PressChecked(Qt::Key_A, Qt::ControlModifier);
        TypeChecked(step.text);
        break;
      default:
        Check(Apply(step, Look()));
    }
  }

 private:
  template <typename T>
  T* Find(const char* name) {
    T* found = dialog_->findChild<T*>(QString::fromLatin1(name));
    RC_ASSERT(found != nullptr);
    return found;
  }

  // What the dialog shows before a step: where the focus is, the popups,
  // the rows shown.
  struct Before {
    QWidget* focus;
    bool completing;  // the zone's completions are shown
    QStringList shown;
    bool okEnabled;
    QString search;
  };
  Before Look() const {
    // Keys go to the zone's completions while they show.
    const bool completing = zones_->completer()->popup()->isVisible();
    return {completing ? zones_->lineEdit() : QApplication::focusWidget(), completing,
            dialog_->ShownPlaces(), ok_->isEnabled(), search_->text()};
  }

  // What the step must lead to: the choice, or one of two where the step
  // may or may not reach its target, and whether the dialog closes.
  struct Expect {
    std::vector<Choice> choices;
    enum { Stays, Accepted, Rejected, Either } close = Stays;
  };

  bool IsZoneField(QWidget* w) const { return w == zones_ || w == zones_->lineEdit(); }

  QString Shown(double degrees) const { return dialog_->locale().toString(degrees, 'f', 2); }

  Choice RowChoice(int row) const {
    const ZonePlace& place = Places()[static_cast<std::size_t>(row)];
    return {row, Shown(place.Latitude), Shown(place.Longitude), QString::fromUtf8(place.TimeZone),
            row};
  }

  // A typed value leaves the place named only while the values are still
  // its row's, as shown.
  Choice Edited(Choice c) const {
    c.row = -1;
    if (c.taken < 0) return c;
    const Choice row = RowChoice(c.taken);
    const auto degrees = [&](const QString& text, double limit) {
      return ReadAngle(text, {}, limit, dialog_->locale()).Degrees;
    };
    const bool same =
        degrees(c.latitude, 90) && degrees(c.latitude, 90) == degrees(row.latitude, 90) &&
        degrees(c.longitude, 180) && degrees(c.longitude, 180) == degrees(row.longitude, 180) &&
        ZoneRead(c.zone) == ZoneRead(row.zone);
    if (same) c.row = c.taken;
    return c;
  }

  // A zone by its name, or by a listed one's in other capitals.
  QByteArray ZoneRead(const QString& text) const {
    const int listed = zones_->findText(text.trimmed(), Qt::MatchFixedString);
    const QString name = listed >= 0 ? zones_->itemText(listed) : text.trimmed();
    return KnownZoneId(name.toUtf8()).value_or(QByteArray("?"));
  }

  // The row of the list a key or a click leads to, by its place.
  int RowShownAt(const QStringList& shown, int at) const {
    return at >= 0 && at < shown.size() ? PlaceIndex(shown[at]) : -1;
  }
  int ShownIndexOf(const QStringList& shown, int row) const {
    return row < 0
               ? -1
               : static_cast<int>(shown.indexOf(Places()[static_cast<std::size_t>(row)].Text()));
  }
  int SelectedRow() const {
    const QModelIndexList selected = list_->selectionModel()->selectedIndexes();
    return selected.size() == 1 ? PlaceIndex(selected.front().data().toString()) : -1;
  }

  void Type(QChar c) {
    if (c.unicode() < 128) {
      QTest::keyClick(dialog_->windowHandle(), static_cast<char>(c.unicode()));
    } else {
      QTest::sendKeyEvent(QTest::Click, dialog_->windowHandle(), Qt::Key(c.unicode()), QString(c),
                          Qt::NoModifier);
    }
  }
  void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QTest::keyClick(dialog_->windowHandle(), key, modifiers);
  }

  // The point of the list at `at` percent of its height, in the window.
  QPoint ListPoint(int at) const {
    const QWidget* viewport = list_->viewport();
    return viewport->mapTo(&*dialog_, QPoint(viewport->width() / 3, viewport->height() * at / 100));
  }

  // Each letter a step of its own: a letter may move the focus or close
  // the zone's completions, and the next one lands elsewhere.
  void TypeChecked(const std::string& text) {
    for (const QChar c : QString::fromStdString(text)) {
      if (!Open()) return;
      const Before before = Look();
      const int selected = SelectedRow();
      Expect e{{model_}};
      Type(c);
      if (IsField(before.focus)) {
        e.choices = {Observed(before)};
      } else if (before.focus == list_) {
        // Type-ahead moves the selection: the row it lands on is taken.
        const int row = SelectedRow();
        if (row >= 0 && row != selected) e.choices = {RowChoice(row)};
      }
      Check(e);
    }
  }
  void PressChecked(Qt::Key key, Qt::KeyboardModifiers modifiers) {
    if (Open()) Check(PressKey({Act::Key, {}, key, static_cast<int>(modifiers)}, Look()));
  }

  bool IsField(QWidget* w) const { return w == latitude_ || w == longitude_ || IsZoneField(w); }

  // The field that had the focus as it now reads: typed into.
  Choice Observed(const Before& before) const {
    Choice c = model_;
    if (before.focus == latitude_) c.latitude = latitude_->text();
    if (before.focus == longitude_) c.longitude = longitude_->text();
    if (IsZoneField(before.focus)) c.zone = zones_->currentText();
    return Edited(c);
  }

  Expect Apply(const Step& step, const Before& before) {
    Expect e{{model_}};
    const Choice& was = model_;
    switch (step.act) {
      case Act::Type:
      case Act::TypeZone:
        break;
      case Act::Key:
        e = PressKey(step, before);
        break;
      case Act::Click:
      case Act::CtrlClick:
      case Act::DoubleClick: {
        const QPoint point = ListPoint(step.at);
        const QModelIndex hit = list_->indexAt(list_->viewport()->mapFrom(&*dialog_, point));
        const int row = hit.isValid() ? PlaceIndex(hit.data().toString()) : -1;
        said_.back() +=
            row >= 0 ? " (" + Places()[static_cast<std::size_t>(row)].Text().toStdString() + ")"
                     : " (no row there)";
        if (step.act == Act::CtrlClick) {
          QTest::mouseClick(dialog_->windowHandle(), Qt::LeftButton, Qt::ControlModifier, point);
        } else if (step.act == Act::Click) {
          QTest::mouseClick(dialog_->windowHandle(), Qt::LeftButton, {}, point);
          if (row >= 0) e.choices = {RowChoice(row)};
        } else {
          QTest::mouseDClick(dialog_->windowHandle(), Qt::LeftButton, {}, point);
          if (row >= 0) {
            e.choices = {RowChoice(row)};
            e.close = Expect::Accepted;
          }
        }
        // With the zone's completions shown, the click may only close them.
        if (before.completing) {
          e.choices.push_back(was);
          if (e.close == Expect::Accepted) e.close = Expect::Either;
        }
        break;
      }
      case Act::PickZone: {
        Press(Qt::Key_T, Qt::AltModifier);
        if (!IsZoneField(QApplication::focusWidget())) break;
        Press(Qt::Key_F4);
        QAbstractItemView* view = zones_->view();
        if (!view->isVisible()) {
          said_.back() += " (the drop-down did not open)";
          break;
        }
        const QModelIndex item =
            view->model()->index(zones_->findText(QString::fromStdString(step.text)), 0);
        RC_ASSERT(item.isValid());
        view->scrollTo(item);
        QWidget* popup = view->window();
        const QPoint at = view->viewport()->mapTo(popup, view->visualRect(item).center());
        QTest::mouseMove(popup->windowHandle(), at);
        QTest::mouseClick(popup->windowHandle(), Qt::LeftButton, {}, at);
        if (view->isVisible()) RC_FAIL("the drop-down stayed open after a zone was clicked in it");
        Choice c = was;
        c.zone = QString::fromStdString(step.text);
        e.choices = {Edited(c)};
        break;
      }
    }
    return e;
  }

  Expect PressKey(const Step& step, const Before& before) {
    const auto key = static_cast<Qt::Key>(step.key);
    const auto modifiers = static_cast<Qt::KeyboardModifiers>(step.modifiers);
    const Choice was = model_;
    Expect e{{was}};
    const bool inField = IsField(before.focus);
    const int chosenAt = ShownIndexOf(before.shown, was.row);
    const int rows = static_cast<int>(before.shown.size());

    Press(key, modifiers);

    if (before.completing) {
      // Keys that pick among the zone's completions, or edit its text.
      switch (key) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
        case Qt::Key_Return:
        case Qt::Key_Tab:
        case Qt::Key_Backspace:
        case Qt::Key_Delete:
          e.choices = {Observed(before)};
          break;
        default:
          break;
      }
      return e;
    }
    switch (key) {
      case Qt::Key_Escape:
        e.close = Expect::Rejected;
        break;
      case Qt::Key_Return:
        if (before.focus == ok_) {
          e.close = Expect::Accepted;
        } else if (before.focus == cancel_) {
          e.close = Expect::Rejected;
        } else if (before.focus == search_ && !before.search.trimmed().isEmpty()) {
          // Enter in the search takes the row shown selected, and only that.
          if (chosenAt >= 0 && before.okEnabled) e.close = Expect::Accepted;
        } else if (before.okEnabled) {
          e.close = Expect::Accepted;
        }
        break;
      case Qt::Key_Backspace:
      case Qt::Key_Delete:
        if (inField) e.choices = {Observed(before)};
        break;
      case Qt::Key_Up:
      case Qt::Key_Down:
      case Qt::Key_Home:
      case Qt::Key_End:
      case Qt::Key_PageUp:
      case Qt::Key_PageDown:
        if (before.focus == list_ && rows > 0) {
          int to = -1;
          if (key == Qt::Key_Down) to = chosenAt < 0 ? 0 : std::min(chosenAt + 1, rows - 1);
          if (key == Qt::Key_Up) to = chosenAt < 0 ? 0 : std::max(chosenAt - 1, 0);
          if (key == Qt::Key_Home) to = 0;
          if (key == Qt::Key_End) to = rows - 1;
          // The list's selection moved: its new row is taken.
          if (to >= 0) {
            if (to != chosenAt) e.choices = {RowChoice(RowShownAt(before.shown, to))};
          } else {
            // A page: any row on the way, in the key's direction.
            const int at = ShownIndexOf(before.shown, SelectedRow());
            const bool onward = key == Qt::Key_PageDown ? at >= std::max(chosenAt, 0)
                                                        : chosenAt < 0 || at <= chosenAt;
            if (at >= 0 && onward) {
              if (at != chosenAt) e.choices = {RowChoice(SelectedRow())};
            } else {
              RC_FAIL("a page key moved the list to row " + std::to_string(at) + " from " +
                      std::to_string(chosenAt));
            }
          }
        } else if (before.focus == search_ && key == Qt::Key_Down && rows > 0) {
          // Down goes on into the list: to the chosen row, or the first.
          if (chosenAt < 0) e.choices = {RowChoice(RowShownAt(before.shown, 0))};
        } else if (IsZoneField(before.focus) && key != Qt::Key_Home && key != Qt::Key_End) {
          // The next zone, or the one before.
          const int at = zones_->findText(was.zone, Qt::MatchExactly | Qt::MatchCaseSensitive);
          const bool down = key == Qt::Key_Down || key == Qt::Key_PageDown;
          int to = at;
          if (at < 0) {
            to = down ? 0 : -1;
          } else {
            to = std::clamp(at + (down ? 1 : -1), 0, zones_->count() - 1);
          }
          if (to >= 0) {
            Choice c = was;
            c.zone = zones_->itemText(to);
            e.choices = {Edited(c)};
          }
        }
        break;
      default:
        break;
    }
    return e;
  }

  void Check(const Expect& e) {
    const bool open = Open();
    const bool accepted = !open && dialog_->result() == QDialog::Accepted;
    const bool closes = e.close != Expect::Stays;
    if (e.close != Expect::Either && open == closes) {
      Fail(open ? "the dialog stayed open" : "the dialog closed");
    }
    if (!open && e.close == Expect::Accepted && !accepted) Fail("the dialog was cancelled");
    if (!open && e.close == Expect::Rejected && accepted) Fail("the dialog set a place");
    // The fields show the choice.
    const Choice fields{-2, latitude_->text(), longitude_->text(), zones_->currentText()};
    std::optional<Choice> matched;
    for (const Choice& c : e.choices) {
      Choice shown = fields;
      shown.row = c.row;
      if (shown == c) matched = c;
    }
    if (!matched) {
      std::string expected;
      for (const Choice& c : e.choices) expected += "\n    " + Text(c);
      Fail("the fields hold " + Text({-1, fields.latitude, fields.longitude, fields.zone}) +
           "; the choice is" + expected);
    }
    const QString name = matched->row < 0
                             ? QString()
                             : Places()[static_cast<std::size_t>(matched->row)].City +
                                   QStringLiteral(", ") +
                                   Places()[static_cast<std::size_t>(matched->row)].Country;
    if (dialog_->ChosenPlaceName() != name) {
      Fail("the place is named \"" + dialog_->ChosenPlaceName().toStdString() +
           "\"; the choice is " + Text(*matched));
    }
    model_ = *matched;
    if (!open) {
      // The place set is the choice.
      if (accepted) {
        const Place place = dialog_->ChosenPlace();
        const auto degrees = [&](const QString& text, double limit) {
          return ReadAngle(text, {}, limit, dialog_->locale()).Degrees.value_or(NAN);
        };
        const Place chosen{
            model_.row < 0 ? QString() : Places()[static_cast<std::size_t>(model_.row)].City,
            degrees(model_.latitude, 90), degrees(model_.longitude, 180), ZoneRead(model_.zone)};
        if (!IsValidPlace(place) || place != chosen) {
          Fail("the place set is " + place.Name.toStdString() + " " +
               std::to_string(place.Latitude) + " " + std::to_string(place.Longitude) + " " +
               place.TimeZone.toStdString() + "; the choice is " + Text(model_));
        }
      }
      return;
    }
    // The list shows the chosen row selected while it shows it, else none.
    const QStringList shown = dialog_->ShownPlaces();
    const int expectedRow = ShownIndexOf(shown, model_.row) >= 0 ? model_.row : -1;
    const QModelIndexList selected = list_->selectionModel()->selectedIndexes();
    const int selectedRow =
        selected.isEmpty() ? -1 : PlaceIndex(selected.front().data().toString());
    if (selected.size() > 1 || selectedRow != expectedRow) {
      Fail("the list shows " +
           (selectedRow < 0
                ? std::string("no row")
                : Places()[static_cast<std::size_t>(selectedRow)].Text().toStdString()) +
           " selected; the choice is " + Text(model_));
    }
  }

  [[noreturn]] void Fail(const std::string& what) {
    std::string path;
    for (const std::string& s : said_) path += "\n  " + s;
    RC_FAIL("After:" + path + "\n" + what);
  }

  std::optional<PlaceDialog> dialog_;
  QLineEdit* search_ = nullptr;
  QAbstractItemView* list_ = nullptr;
  QLineEdit* latitude_ = nullptr;
  QLineEdit* longitude_ = nullptr;
  QComboBox* zones_ = nullptr;
  QPushButton* ok_ = nullptr;
  QPushButton* cancel_ = nullptr;
  Choice model_;
  std::vector<std::string> said_;
};

void EveryPathTakesOnlyWhatTheUserChose() {
  const KeyPath path = *KeyPaths();
  Run run(path.opening);
  for (const Step& step : path.steps) {
    if (!run.Open()) break;
    run.Take(step);
  }
}

// Each case is a dialog and up to 40 steps, about 50 ms, four times that
// under the sanitizers: the run stays within a minute on a busy machine.
// Each fault of the kind this guards against was found within ten cases.
#if defined(__SANITIZE_ADDRESS__)
constexpr const char* kCases = "max_success=100";
#else
constexpr const char* kCases = "max_success=200";
#endif

TEST(PlaceChoice, EveryKeyPathTakesOnlyWhatTheUserChose) {
  ASSERT_GT(Places().size(), 300u);
  // RC_PARAMS in the environment wins (a seed to repeat a run, more cases).
  if (qEnvironmentVariableIsEmpty("RC_PARAMS")) qputenv("RC_PARAMS", kCases);
  rc::detail::checkGTest(&EveryPathTakesOnlyWhatTheUserChose);
}

}  // namespace
}  // namespace corvanel
