#include "app/place_dialog.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTimeZone>
#include <QTreeView>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/accessibility.h"
#include "platform/plain_text.h"
#include "platform/spoken_text.h"
#include "platform/text_field_accessible.h"

namespace corvanel {

namespace {

// Each row's search key, made once with the list.
constexpr int kKeyRole = Qt::UserRole + 1;
// The row's index among the places.
constexpr int kPlaceRole = Qt::UserRole + 2;
// The search keys of the row's town, and of its town and country.
constexpr int kTownKeyRole = Qt::UserRole + 3;
constexpr int kNameKeyRole = Qt::UserRole + 4;

// A text of the dialog, named as a reader should say it (Orca reads the
// dialog's texts with it as it opens).
QLabel* Text(const QString& text) {
  auto* label = new QLabel(text);
  ShowAsWritten(*label);
  label->setAccessibleName(SpokenText(text));
  label->setWordWrap(true);
  return label;
}

QLabel* Note(const QString& text) {
  auto* note = Text(text);
  note->setForegroundRole(QPalette::PlaceholderText);
  return note;
}

// A field's message: a refusal in red, hidden while there is none. It
// quotes what was typed, so it is never read as markup.
QLabel* Message(const char* name) {
  auto* message = new QLabel;
  message->setObjectName(QString::fromLatin1(name));
  ShowAsWritten(*message);
  message->setWordWrap(true);
  QPalette red = message->palette();
  red.setColor(QPalette::WindowText, QColor(170, 0, 0));
  message->setPalette(red);
  message->hide();
  return message;
}

// Shown, and named as a reader hears it.
void Show(QLabel* message, const QString& text, const QString& spoken) {
  if (message->text() == text) return;
  message->setText(text);
  message->setAccessibleName(spoken);
  message->setVisible(!text.isEmpty());
}

// A number written with an exponent, as a reader should hear it: "1e-400"
// is "1 times 10 to the power of -400" (speech said "1e dash 400").
QString ExponentsInWords(const QString& text) {
  static const QRegularExpression kExponent(QStringLiteral(
      R"((^|[\s"(])([+\-\x{2212}]?(?:\d+(?:[.,]\d*)?|[.,]\d+))[eE]\+?([\-\x{2212}]?\d+)\b)"));
  QString said = text;
  said.replace(kExponent, QStringLiteral("\\1\\2 times 10 to the power of \\3"));
  return said;
}

// Only a new description is sent: each one sent is a reader's question
// back, and this runs at every key.
void Describe(QWidget* widget, const QString& text) {
  if (widget->accessibleDescription() != text) widget->setAccessibleDescription(text);
}

// A typed zone said as the drop-down's rows are.
QString SpokenZone(const QString& shown) { return SpokenZoneId(shown.toUtf8()); }

QLineEdit* AngleField(const char* name, const char* spoken) {
  auto* field = new QLineEdit;
  field->setObjectName(QString::fromLatin1(name));
  field->setAccessibleName(QString::fromUtf8(spoken));
  return field;
}

// A typed value as a message quotes it: no longer than a line, so a long
// paste cannot widen the dialog.
constexpr qsizetype kLongestShown = 40;
QString Quoted(const QString& text) {
  return QLatin1Char('"') + ShortText(text, kLongestShown) + QLatin1Char('"');
}

// Beside the fields, and what a reader hears on them while they hold no
// refusal.
constexpr const char* kLatitudeNote = "degrees, north positive, south negative";
constexpr const char* kLongitudeNote = "degrees, east of Greenwich positive, west negative";

// The list of places, as a reader should meet it. A tree of one level, one
// column and no header: a reader says each row as it comes, whichever it
// is. Qt's plain list has no way to tell a reader which row is selected,
// and Orca looked through the rows before it for the one with the focus:
// End took seconds under load, and each row further down took longer.
// The list's selection and current row also move while the focus is
// elsewhere (the choice shown, the search filtering); Qt tells a new
// current row as the focus coming to it, and Orca then named the list and
// read the whole dialog again between the letters typed. So the selection
// and the current row are told only while the list has the focus, and the
// focus coming to the list tells its selected place.
// Qt makes the first row current, unselected, when the focus comes to a
// list without a current row: it looked and sounded chosen while it was
// not. The list keeps no current row that is not selected, so passing
// through it chooses nothing and Down still starts at the first row.
// Nothing unselects the chosen row: a Ctrl+click only takes the focus, as
// any click does, and Ctrl+Space does nothing.
class PlaceList : public QTreeView {
 public:
  using QTreeView::QTreeView;

 protected:
  QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                       const QEvent* event) const override {
    const QItemSelectionModel::SelectionFlags command = QTreeView::selectionCommand(index, event);
    return (command & QItemSelectionModel::Deselect) ? QItemSelectionModel::NoUpdate : command;
  }

  void mousePressEvent(QMouseEvent* event) override {
    if (event->modifiers() & Qt::ControlModifier) {
      setFocus(Qt::MouseFocusReason);
      return;
    }
    QTreeView::mousePressEvent(event);
  }
  void mouseReleaseEvent(QMouseEvent* event) override {
    if (!(event->modifiers() & Qt::ControlModifier)) QTreeView::mouseReleaseEvent(event);
  }
  void mouseDoubleClickEvent(QMouseEvent* event) override {
    if (!(event->modifiers() & Qt::ControlModifier)) QTreeView::mouseDoubleClickEvent(event);
  }

  void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override {
    if (hasFocus()) {
      QTreeView::selectionChanged(selected, deselected);
    } else {
      QAbstractItemView::selectionChanged(selected, deselected);
    }
  }

  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override {
    if (hasFocus() && !entering_) {
      QTreeView::currentChanged(current, previous);
    } else {
      QAbstractItemView::currentChanged(current, previous);
    }
  }

  // Without a current row Qt starts every move at the first row: End goes
  // to the last.
  QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override {
    const int rows = model()->rowCount();
    if (!currentIndex().isValid() && action == MoveEnd && rows > 0) {
      return model()->index(rows - 1, 0);
    }
    return QTreeView::moveCursor(action, modifiers);
  }

  void focusInEvent(QFocusEvent* event) override {
    entering_ = true;
    QTreeView::focusInEvent(event);
    if (currentIndex().isValid() && !selectionModel()->isSelected(currentIndex())) {
      selectionModel()->clearCurrentIndex();
    }
    entering_ = false;
    // After the list's own focus news, which Qt sends once this returns.
    QMetaObject::invokeMethod(
        this,
        [this] {
          QAccessibleInterface* list = QAccessible::queryAccessibleInterface(this);
          if (!hasFocus() || !currentIndex().isValid() || list == nullptr ||
              list->tableInterface() == nullptr) {
            return;
          }
          // The row's cell by its place among the list's children, which
          // count the header first.
          QAccessibleInterface* row = list->tableInterface()->cellAt(currentIndex().row(), 0);
          if (row == nullptr) return;
          QAccessibleEvent focus(this, QAccessible::Focus);
          focus.setChild(list->indexOfChild(row));
          SendFocusNews(&focus);
        },
        Qt::QueuedConnection);
  }

 private:
  bool entering_ = false;
};

// The time zone box: a text, and the zones to pick it from. Its arrows go
// to the zone after or before the one its text names, and its drop-down
// opens on that zone. Qt's box counts from a row of its own, which a text
// set in code leaves where it was: Down went from the chosen zone to the
// top of the list.
class ZoneBox : public QComboBox {
 public:
  using QComboBox::QComboBox;

  void showPopup() override {
    QComboBox::showPopup();
    const int at = TextRow();
    view()->setCurrentIndex(at >= 0 ? model()->index(at, modelColumn()) : QModelIndex());
    if (at >= 0) view()->scrollTo(view()->currentIndex(), QAbstractItemView::PositionAtCenter);
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    const int key = event->key();
    const bool step = key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp ||
                      key == Qt::Key_PageDown;
    if (!step || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier || count() == 0) {
      QComboBox::keyPressEvent(event);
      return;
    }
    event->accept();
    const bool down = key == Qt::Key_Down || key == Qt::Key_PageDown;
    const int at = TextRow();
    // A text no zone is: Down goes to the first, Up nowhere.
    const int to = at < 0 ? (down ? 0 : -1) : std::clamp(at + (down ? 1 : -1), 0, count() - 1);
    // Said as the zone's rows are: "Europe, Madrid".
    if (to >= 0 && to != at) SetSaidText(lineEdit(), itemText(to));
  }

 private:
  int TextRow() const { return findText(currentText(), Qt::MatchExactly | Qt::MatchCaseSensitive); }
};

}  // namespace

// The rows with a word starting with each word of the search: "utc" does
// not find "Dutch".
class PlaceFilter : public QSortFilterProxyModel {
 public:
  using QSortFilterProxyModel::QSortFilterProxyModel;

  void SetWords(QStringList words) {
    const QString first = words.value(0);
    // A row whose key has " york" has " y" too: a word another one starts
    // with says nothing more. A paste of thousands of one-letter words
    // comes down to a few, and each key filters the rows against those.
    std::sort(words.begin(), words.end());
    QStringList kept;
    for (qsizetype i = 0; i < words.size(); ++i) {
      if (i + 1 < words.size() && words[i + 1].startsWith(words[i])) continue;
      kept << words[i];
    }
    if (kept == words_ && first == first_) return;
    words_ = std::move(kept);
    first_ = first;
    ranks_.clear();
    invalidate();
  }

 protected:
  bool filterAcceptsRow(int row, const QModelIndex& /*parent*/) const override {
    return words_.isEmpty() || Has(row, kKeyRole);
  }

  // Towns found by their own name first, those whose name begins with
  // the first word before the others ("s": Samara before Dar es Salaam),
  // then by their country, then by their zone and its note ("s" found
  // Adak first, by "United States"), each in the list's order.
  bool lessThan(const QModelIndex& left, const QModelIndex& right) const override {
    const int a = Rank(left.row());
    const int b = Rank(right.row());
    return a != b ? a < b : left.row() < right.row();
  }

 private:
  bool Has(int row, int keyRole) const {
    const QString key = sourceModel()->index(row, 0).data(keyRole).toString();
    return std::all_of(words_.begin(), words_.end(),
                       [&](const QString& word) { return key.contains(QLatin1Char(' ') + word); });
  }
  int Rank(int row) const {
    if (words_.isEmpty()) return 0;
    if (ranks_.empty()) ranks_.assign(static_cast<std::size_t>(sourceModel()->rowCount()), -1);
    int& rank = ranks_[static_cast<std::size_t>(row)];
    if (rank < 0) {
      const QString town = sourceModel()->index(row, 0).data(kTownKeyRole).toString();
      rank = !Has(row, kTownKeyRole)                      ? (Has(row, kNameKeyRole) ? 2 : 3)
             : town.startsWith(QLatin1Char(' ') + first_) ? 0
                                                          : 1;
    }
    return rank;
  }

  QStringList words_;
  QString first_;
  mutable std::vector<int> ranks_;
};

QString SearchKey(const QString& text) {
  QString key;
  for (const QChar c : text.normalized(QString::NormalizationForm_D)) {
    if (c.category() != QChar::Mark_NonSpacing) key += c;
  }
  return key.toCaseFolded();
}

QStringList SearchWords(const QString& text) {
  // Letters and digits make words; "Asia/Kolkata", "Port-au-Prince" and
  // "(Xinjiang)" are several.
  static const QRegularExpression between(QStringLiteral("[^\\p{L}\\p{N}+]+"),
                                          QRegularExpression::UseUnicodePropertiesOption);
  return SearchKey(text).split(between, Qt::SkipEmptyParts);
}

AngleRead ReadAngle(const QString& text, const QString& what, double limit, const QLocale& locale) {
  const QString range =
      QStringLiteral("The %1 runs from -%2 to %2 degrees.").arg(what).arg(static_cast<int>(limit));
  QString number = text.trimmed();
  if (number.endsWith(u'°')) number.chop(1);
  number = number.trimmed();
  if (number.isEmpty()) return {std::nullopt, QStringLiteral("Type the %1.").arg(what)};
  const QString shown = ShortText(text.trimmed(), kLongestShown);
  // A coordinate has no thousands: "1,000" is no 1000 in English.
  QLocale strict = locale;
  strict.setNumberOptions(QLocale::RejectGroupSeparator);
  QLocale point = QLocale::c();
  point.setNumberOptions(QLocale::RejectGroupSeparator);
  bool read = false;
  double degrees = strict.toDouble(number, &read);
  QString plain = number;
  if (!read) {
    // The point, whatever the locale, and a true minus sign.
    plain.replace(QChar(0x2212), u'-');
    degrees = point.toDouble(plain, &read);
  }
  // A number written right that no double holds: "1e-400", "1e400", or
  // thousands of digits (their whole part beyond any latitude's).
  const QRegularExpression kWritten(
      QStringLiteral("^(?=.*\\d)[+-]?0*(\\d*)([%1]\\d*)?([eE]([+-]?)\\d+)?$")
          .arg(QRegularExpression::escape(QStringLiteral(".") + locale.decimalPoint())));
  if (const QRegularExpressionMatch written = kWritten.match(plain); !read && written.hasMatch()) {
    if (written.captured(3).isEmpty() && !written.captured(1).isEmpty()) {
      return {std::nullopt, QStringLiteral("%1 is out of range. %2").arg(shown, range)};
    }
    const bool small = written.captured(3).isEmpty() || written.captured(4) == QLatin1String("-");
    return {std::nullopt,
            QStringLiteral("%1 is out of range: it is too %2 to be worked with. %3")
                .arg(shown, small ? QStringLiteral("close to 0") : QStringLiteral("large"), range)};
  }
  if (!read || !std::isfinite(degrees)) {
    QString hint = range;
    // "12,5" where the decimal separator is the point, or the other way.
    const QChar separator = locale.decimalPoint().front();
    const QChar other = separator == u'.' ? u',' : u'.';
    QString mended = number;
    mended.replace(other, separator);
    // "1," is mended "1.0": a sentence's full stop after "1." read "1..".
    if (mended.endsWith(separator)) mended += u'0';
    bool mends = false;
    strict.toDouble(mended, &mends);
    if (mends && number.count(other) == 1) {
      hint =
          QStringLiteral("Write the decimals after a %1, as in %2.")
              .arg(separator == u'.' ? QStringLiteral("point") : QStringLiteral("comma"), mended);
    }
    return {std::nullopt, QStringLiteral("%1 is not a number. %2").arg(Quoted(shown), hint)};
  }
  if (std::fabs(degrees) > limit) {
    return {std::nullopt, QStringLiteral("%1 is out of range. %2").arg(shown, range)};
  }
  return {degrees, {}};
}

PlaceChoice::PlaceChoice(const std::vector<ZonePlace>& places, Writing write, Reading read)
    : places_(places), write_(std::move(write)), read_(std::move(read)) {}

PlaceChoice::Value PlaceChoice::RowValue(int row) const {
  const ZonePlace& place = places_.at(static_cast<std::size_t>(row));
  return {row, write_(place.Latitude), write_(place.Longitude), QString::fromUtf8(place.TimeZone)};
}

Place PlaceChoice::Read() const { return read_(value_); }

bool PlaceChoice::Reads(const Value& value, int row) const {
  const Place typed = read_(value);
  const Place listed = read_(RowValue(row));
  return typed.Latitude == listed.Latitude && typed.Longitude == listed.Longitude &&
         typed.TimeZone == listed.TimeZone;
}

void PlaceChoice::Start(const std::optional<Place>& current, const QString& zone) {
  value_ = {-1, {}, {}, zone};
  taken_ = -1;
  if (!current) return;
  value_ = {-1, write_(current->Latitude), write_(current->Longitude),
            QString::fromUtf8(current->TimeZone)};
  // Its row, where the list holds the place by that name as it reads.
  for (std::size_t i = 0; i < places_.size() && !current->Name.isEmpty(); ++i) {
    if (places_[i].City == current->Name && Reads(value_, static_cast<int>(i))) {
      taken_ = static_cast<int>(i);
      value_ = RowValue(taken_);
      return;
    }
  }
}

bool PlaceChoice::TakeRow(int row) {
  if (row < 0 || static_cast<std::size_t>(row) >= places_.size()) return false;
  const Value before = value_;
  taken_ = row;
  value_ = RowValue(row);
  return value_ != before;
}

bool PlaceChoice::Type(Field field, const QString& text) {
  const Value before = value_;
  (field == Field::Latitude    ? value_.Latitude
   : field == Field::Longitude ? value_.Longitude
                               : value_.Zone) = text;
  // Typed over letter by letter, a value passes through others: the name
  // comes back once the values read as the row's again.
  value_.Row = taken_ >= 0 && Reads(value_, taken_) ? taken_ : -1;
  return value_ != before;
}

PlaceDialog::PlaceDialog(QWidget* parent, std::vector<ZonePlace> places,
                         const std::optional<Place>& current, const QByteArray& systemZone)
    : QDialog(parent),
      places_(std::move(places)),
      zoneData_(!places_.empty()),
      choice_(
          places_, [this](double degrees) { return locale().toString(degrees, 'f', 2); },
          [this](const PlaceChoice::Value& value) { return ReadValue(value); }) {
  setObjectName(QStringLiteral("PlaceDialog"));
  setWindowTitle(QStringLiteral("Place"));
  // OK's tip quotes what was typed: shown as written.
  KeepTextsAsWritten();

  auto* intro = Text(QStringLiteral(
      "Choose your town, or the nearest city in the same time zone, or type its latitude and "
      "longitude. The latitude bars go to its latitude; View → Clock Time then shows the "
      "time its clocks keep."));
  // What Clock Time rests on, and how near its times come.
  auto* clockNote =
      Note(QStringLiteral("Summer time follows the rules of %1. Sunrise and sunset are for the "
                          "centre of the Sun on the horizon, without the air's bending of light: "
                          "%2.")
               .arg(QString::number(ClockYear()), ClockAccuracyText()));
  clockNote->setObjectName(QStringLiteral("ClockNote"));
  buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(intro);
  if (!zoneData_) {
    auto* missing = Message("ZoneDataMessage");
    const QString text = QStringLiteral(
        "This computer has no time-zone data, so no places can be listed and Clock Time cannot "
        "be shown. Installing the tzdata package brings them back. The latitude and longitude "
        "can still be typed.");
    Show(missing, text, Spoken(text));
    layout->addWidget(missing);
  }
  MakeList(layout);
  const QByteArray zone = current ? current->TimeZone : systemZone;
  layout->addLayout(MakeFields(zone, systemZone));
  layout->addWidget(clockNote);
  layout->addWidget(buttons_);
  resize(560, 600);
  choice_.Start(current, zoneData_ ? QString::fromUtf8(zone) : QString());

  ShowChoice();
  Connect();
  (zoneData_ ? static_cast<QWidget*>(search_) : latitude_)->setFocus();
}

void PlaceDialog::MakeList(QBoxLayout* layout) {
  search_ = new QLineEdit;
  search_->setObjectName(QStringLiteral("PlaceSearchField"));
  search_->setPlaceholderText(QStringLiteral("Search places"));
  search_->setAccessibleName(QStringLiteral("Search places"));
  search_->setClearButtonEnabled(true);
  searchMessage_ = Message("PlaceSearchMessage");

  // One item a place, made once; the search only filters them.
  const QSet<QByteArray> universal = UniversalTimeZones();
  rows_ = new QStandardItemModel(this);
  for (std::size_t i = 0; i < places_.size(); ++i) {
    const ZonePlace& place = places_[i];
    auto* item = new QStandardItem(place.Text());
    item->setData(SpokenText(place.Text()), Qt::AccessibleTextRole);
    item->setEditable(false);
    // Found by its words, its zone's and the zone's older names ("Kiev",
    // "Calcutta"); a place whose clocks keep universal time all year by
    // "UTC" too.
    QString words = place.Text() + QLatin1Char(' ') + QString::fromUtf8(place.TimeZone);
    for (const QByteArray& old : OldZoneIds(place.TimeZone)) {
      words += QLatin1Char(' ') + QString::fromUtf8(old);
    }
    if (universal.contains(place.TimeZone)) words += QStringLiteral(" UTC");
    const auto key = [](const QString& text) {
      return QLatin1Char(' ') + SearchWords(text).join(QLatin1Char(' '));
    };
    item->setData(key(words), kKeyRole);
    item->setData(key(place.City), kTownKeyRole);
    item->setData(key(place.City + QLatin1Char(' ') + place.Country), kNameKeyRole);
    item->setData(static_cast<int>(i), kPlaceRole);
    rows_->appendRow(item);
  }
  filter_ = new PlaceFilter(this);
  filter_->setSourceModel(rows_);
  filter_->sort(0);
  list_ = new PlaceList;
  list_->setObjectName(QStringLiteral("PlaceList"));
  list_->setAccessibleName(QStringLiteral("Places"));
  list_->setModel(filter_);
  list_->setUniformRowHeights(true);
  list_->setHeaderHidden(true);
  list_->setRootIsDecorated(false);
  list_->setItemsExpandable(false);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  search_->setEnabled(zoneData_);
  list_->setEnabled(zoneData_);
  DescribeList();

  layout->addWidget(search_);
  layout->addWidget(searchMessage_);
  // Each time the focus moves within a dialog, Orca looks through all its
  // objects for loose labels to read with it, which took seconds with a
  // place for each row; it passes over what a split pane holds and reads
  // the pane as mere layout. So the list sits in one, alone.
  auto* pane = new QSplitter;
  pane->setChildrenCollapsible(false);
  pane->addWidget(list_);
  layout->addWidget(pane, 1);
}

QFormLayout* PlaceDialog::MakeFields(const QByteArray& zone, const QByteArray& systemZone) {
  latitude_ = AngleField("LatitudeField", "Latitude, north positive");
  longitude_ = AngleField("LongitudeField", "Longitude, east positive");
  latitudeMessage_ = Message("LatitudeMessage");
  longitudeMessage_ = Message("LongitudeMessage");

  timeZone_ = new ZoneBox;
  timeZone_->setObjectName(QStringLiteral("TimeZoneField"));
  timeZone_->setAccessibleName(QStringLiteral("Time zone"));
  timeZone_->setEditable(true);
  timeZone_->setInsertPolicy(QComboBox::NoInsert);
  // The machine's or the current place's zone too, listed by Qt or not.
  QList<QByteArray> zones = QTimeZone::availableTimeZoneIds();
  for (const QByteArray& id : {zone, systemZone}) {
    if (IsUsableZone(id) && !zones.contains(id)) zones.append(id);
  }
  std::sort(zones.begin(), zones.end());
  // The machine's own first: the one a class most often keeps.
  if (zones.removeOne(systemZone)) zones.prepend(systemZone);
  for (const QByteArray& id : zones) {
    timeZone_->addItem(QString::fromUtf8(id));
    // Said as places are: "America, Argentina, Buenos Aires".
    timeZone_->setItemData(timeZone_->count() - 1, SpokenZoneId(id), Qt::AccessibleTextRole);
  }
  SetSpokenForm(timeZone_->lineEdit(), SpokenZone);
  timeZone_->completer()->setFilterMode(Qt::MatchContains);
  timeZone_->completer()->setCaseSensitivity(Qt::CaseInsensitive);
  timeZone_->completer()->setCompletionMode(QCompleter::PopupCompletion);
  timeZone_->setEnabled(zoneData_);
  // Left with a text that names a zone in other capitals, Qt's box puts
  // that zone's row in its place and reports it picked: the field only
  // shows the choice, and leaving it changes nothing.
  QObject::disconnect(timeZone_->lineEdit(), &QLineEdit::editingFinished, timeZone_, nullptr);
  zoneMessage_ = Message("TimeZoneMessage");

  const auto row = [](QWidget* field, const char* note, QLabel* message) {
    auto* column = new QVBoxLayout;
    auto* line = new QHBoxLayout;
    line->addWidget(field);
    if (note != nullptr) line->addWidget(Note(QString::fromUtf8(note)), 1);
    column->addLayout(line);
    column->addWidget(message);
    return column;
  };
  // Each caption's letter takes the focus to its field.
  const auto caption = [](const char* text, QWidget* field) {
    auto* label = new QLabel(QString::fromUtf8(text));
    label->setBuddy(field);
    // Read with the field: its words, without the colon.
    label->setAccessibleName(label->text().remove(u'&').remove(u':'));
    return label;
  };
  auto* fields = new QFormLayout;
  fields->addRow(caption("&Latitude:", latitude_), row(latitude_, kLatitudeNote, latitudeMessage_));
  fields->addRow(caption("L&ongitude:", longitude_),
                 row(longitude_, kLongitudeNote, longitudeMessage_));
  fields->addRow(caption("&Time zone:", timeZone_), row(timeZone_, nullptr, zoneMessage_));
  return fields;
}

void PlaceDialog::Connect() {
  connect(search_, &QLineEdit::textChanged, this, &PlaceDialog::Search);
  search_->installEventFilter(this);
  // Only a row the user selects is taken: the filter and the dialog's own
  // showing of the choice move the selection too, and are passed over.
  connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &PlaceDialog::TakeSelectedRow);
  // A click on the row already selected takes it again: the fields show
  // its place as the list writes it (a zone typed under another name that
  // reads the same gives way to the row's).
  connect(list_, &QAbstractItemView::clicked, this, &PlaceDialog::TakeSelectedRow);
  connect(list_, &QAbstractItemView::doubleClicked, this, [this](const QModelIndex& row) {
    if (row != SelectedRow()) return;
    if (Problem().isEmpty()) {
      accept();
    } else {
      Say(Problem());
    }
  });
  // Whatever changes a field's text but the dialog itself is the user's:
  // typing, a paste, a reader's edit, a zone picked from the drop-down or
  // the completions, the zone box's arrows.
  const std::array<std::pair<QLineEdit*, PlaceChoice::Field>, 3> fields{
      {{latitude_, PlaceChoice::Field::Latitude},
       {longitude_, PlaceChoice::Field::Longitude},
       {timeZone_->lineEdit(), PlaceChoice::Field::Zone}}};
  for (const auto& [field, which] : fields) {
    connect(field, &QLineEdit::textChanged, this,
            [this, which](const QString& text) { Typed(which, text); });
  }
  for (QLineEdit* field : {latitude_, longitude_}) {
    connect(field, &QLineEdit::editingFinished, this, [this, field] { Finish(field); });
  }
  connect(timeZone_->lineEdit(), &QLineEdit::editingFinished, this, [this] { Finish(timeZone_); });
  // Qt keeps the zone's completions open when the focus leaves for
  // another field (Alt+O), and the next key typed there went into the
  // zone: they close with the focus gone.
  connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
    QWidget* completions = timeZone_->completer()->popup();
    if (completions->isVisible() && now != timeZone_ && now != timeZone_->lineEdit() &&
        now != completions) {
      completions->hide();
    }
  });
  connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

PlaceDialog::~PlaceDialog() {
  // The fields go after the dialog's own members: what they say on the
  // way reaches nothing.
  for (QObject* field : findChildren<QObject*>()) field->disconnect(this);
  qApp->disconnect(this);
}

void PlaceDialog::done(int result) {
  closed_ = true;
  QDialog::done(result);
}

QByteArray PlaceDialog::ZoneOf(const QString& text) const {
  const QByteArray typed = text.trimmed().toUtf8();
  if (const std::optional<QByteArray> known = KnownZoneId(typed)) return *known;
  // "asia/tokyo": the listed zone it names.
  const int listed = timeZone_ != nullptr && !typed.isEmpty()
                         ? timeZone_->findText(QString::fromUtf8(typed), Qt::MatchFixedString)
                         : -1;
  if (listed >= 0) return KnownZoneId(timeZone_->itemText(listed).toUtf8()).value_or(typed);
  return typed;
}

Place PlaceDialog::ReadValue(const PlaceChoice::Value& value) const {
  const AngleRead latitude = ReadAngle(value.Latitude, QString(), 90, locale());
  const AngleRead longitude = ReadAngle(value.Longitude, QString(), 180, locale());
  const QString name =
      value.Row >= 0 ? places_.at(static_cast<std::size_t>(value.Row)).City : QString();
  return {name, latitude.Degrees.value_or(NAN), longitude.Degrees.value_or(NAN),
          zoneData_ ? ZoneOf(value.Zone) : QByteArray()};
}

Place PlaceDialog::ChosenPlace() const { return choice_.Read(); }

QString PlaceDialog::ChosenPlaceName() const {
  const int row = choice_.Now().Row;
  if (row < 0) return {};
  const ZonePlace& place = places_.at(static_cast<std::size_t>(row));
  return place.Country.isEmpty() ? place.City : place.City + QStringLiteral(", ") + place.Country;
}

QStringList PlaceDialog::ShownPlaces() const {
  QStringList shown;
  for (int row = 0; row < filter_->rowCount(); ++row) {
    shown << filter_->index(row, 0).data().toString();
  }
  return shown;
}

QString PlaceDialog::LatitudeProblem() const {
  return ReadAngle(latitude_->text(), QStringLiteral("latitude"), 90, locale()).Problem;
}

QString PlaceDialog::LongitudeProblem() const {
  return ReadAngle(longitude_->text(), QStringLiteral("longitude"), 180, locale()).Problem;
}

QString PlaceDialog::ZoneProblem() const {
  if (!zoneData_) return {};
  const QString zone = timeZone_->currentText().trimmed();
  if (zone.isEmpty()) return QStringLiteral("Choose the time zone.");
  if (!IsUsableZone(ZoneOf(zone))) {
    QString problem =
        QStringLiteral("%1 is not a time zone this computer knows.").arg(Quoted(zone));
    // A listed place's name typed for its zone: its zone offered.
    const QString key = SearchKey(zone);
    for (const ZonePlace& place : places_) {
      if (SearchKey(place.City) == key) {
        return problem + QStringLiteral(" %1 keeps %2.")
                             .arg(place.City + QStringLiteral(", ") + place.Country,
                                  QString::fromUtf8(place.TimeZone));
      }
    }
    return problem;
  }
  return {};
}

QString PlaceDialog::SearchProblem() const {
  const QString text = search_->text().trimmed();
  if (text.isEmpty() || filter_->rowCount() > 0) return {};
  return QStringLiteral("No place matches %1").arg(Quoted(text));
}

QString PlaceDialog::Problem() const {
  QString fields;
  if (latitude_->text().trimmed().isEmpty() && longitude_->text().trimmed().isEmpty()) {
    fields = zoneData_ ? QStringLiteral(
                             "Choose a place from the list, or type its latitude and "
                             "longitude.")
                       : QStringLiteral("Type the latitude and the longitude.");
  }
  for (const QString& problem : {LatitudeProblem(), LongitudeProblem(), ZoneProblem()}) {
    if (fields.isEmpty()) fields = problem;
  }
  // A search that found nothing is about the list: the fields, when they
  // hold a place, can still be taken.
  if (fields.isEmpty()) return {};
  const QString search = SearchProblem();
  return search.isEmpty() ? fields : search;
}

QModelIndex PlaceDialog::ShownRow(int row) const {
  if (row < 0) return {};
  return filter_->mapFromSource(rows_->index(row, 0));
}

QModelIndex PlaceDialog::SelectedRow() const {
  const QModelIndexList selected = list_->selectionModel()->selectedIndexes();
  return selected.isEmpty() ? QModelIndex() : selected.front();
}

void PlaceDialog::TakeSelectedRow() {
  if (showing_) return;
  const QModelIndex row = SelectedRow();
  if (row.isValid() && choice_.TakeRow(filter_->mapToSource(row).row())) askedForRow_ = false;
  // A selection the choice does not hold is put back.
  ShowChoice();
}

void PlaceDialog::Typed(PlaceChoice::Field field, const QString& text) {
  if (showing_) return;
  if (choice_.Type(field, text)) askedForRow_ = false;
  ShowChoice();
}

void PlaceDialog::ShowChoice(bool scroll) {
  const PlaceChoice::Value& chosen = choice_.Now();
  showing_ = true;
  // The views away from the focus change without a word: a reader reads
  // them on coming there, and a row moved to is heard at once.
  QList<QWidget*> away;
  QWidget* focus = QApplication::focusWidget();
  for (QWidget* view : std::initializer_list<QWidget*>{latitude_, longitude_, timeZone_, list_}) {
    if (view != focus && !view->isAncestorOf(focus)) away << view;
  }
  Unannounced(away, [&] {
    for (const auto& [field, text] :
         {std::pair{latitude_, chosen.Latitude}, std::pair{longitude_, chosen.Longitude},
          std::pair{timeZone_->lineEdit(), chosen.Zone}}) {
      if (field->text() != text) field->setText(text);
    }
    // The box's own row follows its text where the text names one
    // (setting it then leaves the text and the caret as they are).
    const int zoneRow = timeZone_->findText(chosen.Zone, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (zoneRow >= 0 && timeZone_->currentIndex() != zoneRow) timeZone_->setCurrentIndex(zoneRow);
    // The chosen row selected while the search leaves it shown, else none.
    const QModelIndex row = ShownRow(chosen.Row);
    QItemSelectionModel* selection = list_->selectionModel();
    if (row.isValid()) {
      if (SelectedRow() != row || list_->currentIndex() != row) {
        selection->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect);
        scroll = true;
      }
      if (scroll) list_->scrollTo(row);
    } else {
      selection->clearSelection();
      selection->clearCurrentIndex();
    }
  });
  showing_ = false;
  const QString search = SearchProblem().isEmpty() && askedForRow_
                             ? QStringLiteral("Press Down to choose among the places found.")
                             : SearchProblem();
  Show(searchMessage_, search, Spoken(search));
  Check();
}

void PlaceDialog::Search(const QString& text) {
  askedForRow_ = false;
  // Filtering takes rows away from under the selection: the choice is
  // shown again among those left, and scrolled to.
  showing_ = true;
  filter_->SetWords(SearchWords(text));
  showing_ = false;
  DescribeList();
  ShowChoice(true);
}

void PlaceDialog::DescribeList() {
  // Heard as the focus comes to the list: a tree tells no count itself.
  const int rows = filter_->rowCount();
  Describe(list_, rows == 0   ? QStringLiteral("no places")
                  : rows == 1 ? QStringLiteral("1 place")
                              : QStringLiteral("%1 places").arg(rows));
}

void PlaceDialog::AskForARow() {
  askedForRow_ = true;
  ShowChoice();
  Say(searchMessage_->text());
}

std::array<PlaceDialog::FieldRow, 3> PlaceDialog::FieldRows() const {
  return {{{latitude_, latitudeMessage_, QString::fromUtf8(kLatitudeNote), LatitudeProblem(),
            latitude_->text().trimmed().isEmpty()},
           {longitude_, longitudeMessage_, QString::fromUtf8(kLongitudeNote), LongitudeProblem(),
            longitude_->text().trimmed().isEmpty()},
           {timeZone_, zoneMessage_, QString(), ZoneProblem(),
            timeZone_->currentText().trimmed().isEmpty()}}};
}

QString PlaceDialog::Spoken(const QString& text) const {
  return SpokenText(ExponentsInWords(text), locale());
}

void PlaceDialog::Check() {
  const QString problem = Problem();
  QPushButton* ok = buttons_->button(QDialogButtonBox::Ok);
  ok->setEnabled(problem.isEmpty());
  if (ok->toolTip() != problem) ok->setToolTip(problem);
  Describe(ok, Spoken(problem));
  for (const FieldRow& row : FieldRows()) {
    // A refusal shows once the field was left; an empty field's only once
    // Enter asked for it.
    const bool refused = finished_.contains(row.Field) && (!row.Empty || enterRefused_);
    const QString shown = refused ? row.Problem : QString();
    Show(row.Message, shown, Spoken(shown));
    Describe(row.Field, shown.isEmpty() ? row.Note : Spoken(shown));
  }
}

void PlaceDialog::Finish(QWidget* field) {
  if (closed_) return;
  if (!finished_.contains(field)) finished_.append(field);
  Check();
  // A refusal is told once; the reader hears it again on the field. A
  // field left empty is not yet refused: Enter says what it lacks.
  for (const FieldRow& row : FieldRows()) {
    if (row.Field != field || row.Empty) continue;
    if (row.Problem.isEmpty()) {
      told_.remove(field);
    } else if (told_.value(field) != row.Problem) {
      told_.insert(field, row.Problem);
      Say(row.Problem);
    }
  }
}

void PlaceDialog::Say(const QString& text) {
  // Through the main window's status line: one in the dialog itself makes
  // Orca read the whole dialog again before each message.
  TellReaders(parentWidget() != nullptr ? parentWidget() : this, Spoken(text));
}

void PlaceDialog::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (!enter || (event->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) {
    QDialog::keyPressEvent(event);
    return;
  }
  // Enter on a button presses it (Cancel, OK).
  if (qobject_cast<QPushButton*>(focusWidget()) != nullptr) {
    QDialog::keyPressEvent(event);
    return;
  }
  event->accept();
  // In the search, Enter takes the row shown selected, and only that.
  if (focusWidget() == search_ && !search_->text().trimmed().isEmpty()) {
    if (!SearchProblem().isEmpty()) {
      Say(SearchProblem());
      return;
    }
    if (!ShownRow(choice_.Now().Row).isValid()) {
      AskForARow();
      return;
    }
  }
  const QString problem = Problem();
  if (problem.isEmpty()) {
    accept();
    return;
  }
  // Short of a search that found nothing, every field's refusal shows;
  // the first one is heard.
  if (SearchProblem().isEmpty()) {
    for (const FieldRow& row : FieldRows()) {
      if (!finished_.contains(row.Field)) finished_.append(row.Field);
    }
    enterRefused_ = true;
    Check();
  }
  Say(problem);
}

bool PlaceDialog::eventFilter(QObject* watched, QEvent* event) {
  // Down in the search goes on into the list: to the chosen row where the
  // list shows it, else onto the first row found, which it takes.
  if (watched == search_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Down && key->modifiers() == Qt::NoModifier &&
        filter_->rowCount() > 0) {
      if (!ShownRow(choice_.Now().Row).isValid() &&
          choice_.TakeRow(filter_->mapToSource(filter_->index(0, 0)).row())) {
        askedForRow_ = false;
      }
      ShowChoice();
      list_->setFocus(Qt::TabFocusReason);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace corvanel
