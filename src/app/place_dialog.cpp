#include "app/place_dialog.h"

#include <QAccessible>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QSortFilterProxyModel>
#include <QSplitter>
#include <QStandardItemModel>
#include <QTimeZone>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/accessibility.h"
#include "platform/spoken_text.h"
#include "platform/text_field_accessible.h"

namespace corvanel {

namespace {

// Each row's search key, made once with the list.
constexpr int kKeyRole = Qt::UserRole + 1;
// The row's index among the places.
constexpr int kPlaceRole = Qt::UserRole + 2;

// A text of the dialog, named as a reader should say it (Orca reads the
// dialog's texts with it as it opens).
QLabel* Text(const QString& text) {
  auto* label = new QLabel(text);
  label->setAccessibleName(SpokenText(text));
  label->setWordWrap(true);
  return label;
}

QLabel* Note(const QString& text) {
  auto* note = Text(text);
  note->setForegroundRole(QPalette::PlaceholderText);
  return note;
}

// A field's message: a refusal in red, hidden while there is none.
QLabel* Message(const char* name) {
  auto* message = new QLabel;
  message->setObjectName(QString::fromLatin1(name));
  message->setWordWrap(true);
  QPalette red = message->palette();
  red.setColor(QPalette::WindowText, QColor(170, 0, 0));
  message->setPalette(red);
  message->hide();
  return message;
}

// Said with the numbers the user typed as the locale writes them.
void Show(QLabel* message, const QString& text, const QLocale& locale) {
  if (message->text() == text) return;
  message->setText(text);
  message->setAccessibleName(SpokenText(text, locale));
  message->setVisible(!text.isEmpty());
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

// The list of places, as a reader should meet it. The search moves its
// selection and its current row while the focus stays in the search field;
// Qt's list tells a new current row as the focus coming to it, and Orca
// then named the list and read the whole dialog again between the letters
// typed. So the selection and the current row are told only while the list
// has the focus, and the focus coming to the list tells its selected place.
// Qt makes the first row current, unselected, when the focus comes to a
// list without a current row: it looked and sounded chosen while it was
// not. The list keeps no current row that is not selected, so passing
// through it chooses nothing and Down still starts at the first row.
class PlaceList : public QListView {
 public:
  using QListView::QListView;

 protected:
  void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override {
    if (hasFocus()) {
      QListView::selectionChanged(selected, deselected);
    } else {
      QAbstractItemView::selectionChanged(selected, deselected);
    }
  }

  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override {
    if (hasFocus() && !entering_) {
      QListView::currentChanged(current, previous);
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
    return QListView::moveCursor(action, modifiers);
  }

  void focusInEvent(QFocusEvent* event) override {
    entering_ = true;
    QListView::focusInEvent(event);
    if (currentIndex().isValid() && !selectionModel()->isSelected(currentIndex())) {
      selectionModel()->clearCurrentIndex();
    }
    entering_ = false;
    // After the list's own focus news, which Qt sends once this returns.
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (hasFocus() && QAccessible::isActive() && currentIndex().isValid()) {
            QAccessibleEvent focus(this, QAccessible::Focus);
            focus.setChild(currentIndex().row());
            QAccessible::updateAccessibility(&focus);
          }
        },
        Qt::QueuedConnection);
  }

 private:
  bool entering_ = false;
};

}  // namespace

// The rows with a word starting with each word of the search: "utc" does
// not find "Dutch".
class PlaceFilter : public QSortFilterProxyModel {
 public:
  using QSortFilterProxyModel::QSortFilterProxyModel;

  void SetWords(QStringList words) {
    if (words == words_) return;
    words_ = std::move(words);
    invalidateFilter();
  }

 protected:
  bool filterAcceptsRow(int row, const QModelIndex& parent) const override {
    if (words_.isEmpty()) return true;
    const QString key = sourceModel()->index(row, 0, parent).data(kKeyRole).toString();
    return std::all_of(words_.begin(), words_.end(),
                       [&](const QString& word) { return key.contains(QLatin1Char(' ') + word); });
  }

 private:
  QStringList words_;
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
  // A number written right that no double holds ("1e-400", "1e400").
  static const QRegularExpression kWritten(
      QStringLiteral("^[+-]?(\\d+([.,]\\d*)?|[.,]\\d+)[eE]([+-]?)\\d+$"));
  if (const QRegularExpressionMatch written = kWritten.match(plain); !read && written.hasMatch()) {
    return {std::nullopt,
            QStringLiteral("%1 is out of range: it is too %2 to be worked with. %3")
                .arg(shown,
                     written.captured(3) == QLatin1String("-") ? QStringLiteral("close to 0")
                                                               : QStringLiteral("large"),
                     range)};
  }
  if (!read || !std::isfinite(degrees)) {
    QString hint = range;
    // "12,5" where the decimal separator is the point, or the other way.
    const QChar separator = locale.decimalPoint().front();
    const QChar other = separator == u'.' ? u',' : u'.';
    QString mended = number;
    mended.replace(other, separator);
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

PlaceDialog::PlaceDialog(QWidget* parent, std::vector<ZonePlace> places,
                         const std::optional<Place>& current, const QByteArray& systemZone)
    : QDialog(parent), places_(std::move(places)), zoneData_(!places_.empty()) {
  setObjectName(QStringLiteral("PlaceDialog"));
  setWindowTitle(QStringLiteral("Place"));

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
    Show(missing,
         QStringLiteral("This computer has no time-zone data, so no places can be listed and "
                        "Clock Time cannot be shown. Installing the tzdata package brings them "
                        "back. The latitude and longitude can still be typed."),
         locale());
    layout->addWidget(missing);
  }
  MakeList(layout);
  layout->addLayout(MakeFields(current ? current->TimeZone : systemZone, systemZone));
  layout->addWidget(clockNote);
  layout->addWidget(buttons_);
  resize(560, 600);
  if (current) OpenOn(*current);

  Connect();
  Check();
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
    item->setData(QLatin1Char(' ') + SearchWords(words).join(QLatin1Char(' ')), kKeyRole);
    item->setData(static_cast<int>(i), kPlaceRole);
    rows_->appendRow(item);
  }
  filter_ = new PlaceFilter(this);
  filter_->setSourceModel(rows_);
  list_ = new PlaceList;
  list_->setObjectName(QStringLiteral("PlaceList"));
  list_->setAccessibleName(QStringLiteral("Places"));
  list_->setModel(filter_);
  list_->setUniformItemSizes(true);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  search_->setEnabled(zoneData_);
  list_->setEnabled(zoneData_);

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

  timeZone_ = new QComboBox;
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
  timeZone_->setCurrentText(zoneData_ ? QString::fromUtf8(zone) : QString());
  timeZone_->setEnabled(zoneData_);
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

void PlaceDialog::OpenOn(const Place& current) {
  Restore({locale().toString(current.Latitude, 'f', 2),
           locale().toString(current.Longitude, 'f', 2), QString::fromUtf8(current.TimeZone),
           current.Name, QString(), QPersistentModelIndex()});
  for (std::size_t i = 0; i < places_.size(); ++i) {
    if (places_[i].City == current.Name && places_[i].TimeZone == current.TimeZone) {
      country_ = places_[i].Country;
      taken_ = rows_->index(static_cast<int>(i), 0);
      SelectRow(filter_->mapFromSource(rows_->index(static_cast<int>(i), 0)));
      return;
    }
  }
}

void PlaceDialog::Connect() {
  connect(search_, &QLineEdit::textChanged, this, &PlaceDialog::Search);
  // Only a row shown selected is a choice: the focus passing through the
  // list, and the current row Qt moves with it, fill in nothing.
  connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, this,
          &PlaceDialog::TakeSelectedPlace);
  search_->installEventFilter(this);
  for (QLineEdit* field : {latitude_, longitude_, timeZone_->lineEdit()}) {
    connect(field, &QLineEdit::textEdited, this, &PlaceDialog::Typed);
  }
  connect(timeZone_, &QComboBox::activated, this, &PlaceDialog::Typed);
  for (QLineEdit* field : {latitude_, longitude_}) {
    connect(field, &QLineEdit::textChanged, this, &PlaceDialog::Check);
    connect(field, &QLineEdit::editingFinished, this, [this, field] { Finish(field); });
  }
  connect(timeZone_, &QComboBox::currentTextChanged, this, &PlaceDialog::Check);
  connect(timeZone_->lineEdit(), &QLineEdit::editingFinished, this, [this] { Finish(timeZone_); });
  connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

PlaceDialog::~PlaceDialog() {
  // The fields go after the dialog's own members: what they say on the
  // way reaches nothing.
  for (QObject* field : findChildren<QObject*>()) field->disconnect(this);
}

void PlaceDialog::done(int result) {
  closed_ = true;
  QDialog::done(result);
}

Place PlaceDialog::ChosenPlace() const {
  const AngleRead latitude = ReadAngle(latitude_->text(), QString(), 90, locale());
  const AngleRead longitude = ReadAngle(longitude_->text(), QString(), 180, locale());
  const QByteArray zone = timeZone_->currentText().trimmed().toUtf8();
  return {name_, latitude.Degrees.value_or(NAN), longitude.Degrees.value_or(NAN),
          zoneData_ ? KnownZoneId(zone).value_or(zone) : QByteArray()};
}

QString PlaceDialog::ChosenPlaceName() const {
  if (name_.isEmpty()) return {};
  return country_.isEmpty() ? name_ : name_ + QStringLiteral(", ") + country_;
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
  if (!IsUsableZone(zone.toUtf8())) {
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

PlaceDialog::Fields PlaceDialog::Current() const {
  return {latitude_->text(), longitude_->text(), timeZone_->currentText(), name_, country_, taken_};
}

QModelIndex PlaceDialog::SelectedRow() const {
  const QModelIndexList selected = list_->selectionModel()->selectedIndexes();
  return selected.isEmpty() ? QModelIndex() : selected.front();
}

void PlaceDialog::Restore(const Fields& fields) {
  latitude_->setText(fields.Latitude);
  longitude_->setText(fields.Longitude);
  timeZone_->setCurrentText(fields.Zone);
  name_ = fields.Name;
  country_ = fields.Country;
  taken_ = fields.Row;
}

void PlaceDialog::SelectRow(const QModelIndex& row) {
  list_->selectionModel()->setCurrentIndex(row, QItemSelectionModel::ClearAndSelect);
  list_->scrollTo(row);
}

void PlaceDialog::Search(const QString& text) {
  const QStringList words = SearchWords(text);
  if (!words.isEmpty() && !beforeSearch_) beforeSearch_ = Current();
  Filter(words);
  // Once the user has typed in the fields, what was typed stands: the
  // search only filters the list, until a row is picked.
  searching_ = true;
  if (words.isEmpty()) {
    // The place chosen before the search, shown again among all.
    if (!typed_ && !SelectedRow().isValid() && beforeSearch_ && beforeSearch_->Row.isValid()) {
      SelectRow(filter_->mapFromSource(beforeSearch_->Row));
    }
    beforeSearch_.reset();
  } else if (!typed_ && filter_->rowCount() == 0) {
    // Nothing found: the fields go back to what they held before the
    // search, so no place the search passed on the way stays chosen.
    Restore(*beforeSearch_);
  } else if (!typed_ && !SelectedRow().isValid()) {
    SelectRow(filter_->index(0, 0));
  }
  searching_ = false;
  Show(searchMessage_, SearchProblem(), locale());
  Check();
}

void PlaceDialog::Filter(const QStringList& words) {
  // Filtering moves the list's selection onto whatever row comes to stand
  // where the selected one stood: the row selected stays selected while it
  // is shown, and no other row becomes so.
  const QPersistentModelIndex kept(filter_->mapToSource(SelectedRow()));
  filtering_ = true;
  filter_->SetWords(words);
  const QModelIndex shown = filter_->mapFromSource(kept);
  if (!shown.isValid()) {
    list_->selectionModel()->clear();
  } else if (SelectedRow() != shown) {
    SelectRow(shown);
  }
  filtering_ = false;
}

void PlaceDialog::Typed() {
  typed_ = true;
  // What is typed is no longer the listed city's, nor shown as the row's.
  name_.clear();
  country_.clear();
  taken_ = QPersistentModelIndex();
  list_->selectionModel()->clear();
}

void PlaceDialog::TakeSelectedPlace() {
  const QModelIndex row = SelectedRow();
  // The list tells its selection again as the search moves the rows
  // around it: the place the fields already hold is not taken anew.
  if (filtering_ || !row.isValid() || filter_->mapToSource(row) == taken_) return;
  typed_ = false;
  const auto i = static_cast<std::size_t>(row.data(kPlaceRole).toInt());
  if (i >= places_.size()) return;
  const ZonePlace& place = places_[i];
  Restore({locale().toString(place.Latitude, 'f', 2), locale().toString(place.Longitude, 'f', 2),
           QString::fromUtf8(place.TimeZone), place.City, place.Country,
           QPersistentModelIndex(filter_->mapToSource(row))});
  // A row the user picked is what a search that finds nothing comes back to.
  if (!searching_ && beforeSearch_) beforeSearch_ = Current();
}

std::array<PlaceDialog::FieldRow, 3> PlaceDialog::FieldRows() const {
  return {{{latitude_, latitudeMessage_, QString::fromUtf8(kLatitudeNote), LatitudeProblem(),
            latitude_->text().trimmed().isEmpty()},
           {longitude_, longitudeMessage_, QString::fromUtf8(kLongitudeNote), LongitudeProblem(),
            longitude_->text().trimmed().isEmpty()},
           {timeZone_, zoneMessage_, QString(), ZoneProblem(),
            timeZone_->currentText().trimmed().isEmpty()}}};
}

void PlaceDialog::Check() {
  const QString problem = Problem();
  QPushButton* ok = buttons_->button(QDialogButtonBox::Ok);
  ok->setEnabled(problem.isEmpty());
  if (ok->toolTip() != problem) ok->setToolTip(problem);
  Describe(ok, SpokenText(problem, locale()));
  for (const FieldRow& row : FieldRows()) {
    // A refusal shows once the field was left; an empty field's only once
    // Enter asked for it.
    const bool refused = finished_.contains(row.Field) && (!row.Empty || enterRefused_);
    const QString shown = refused ? row.Problem : QString();
    Show(row.Message, shown, locale());
    Describe(row.Field, shown.isEmpty() ? row.Note : SpokenText(shown, locale()));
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
  TellReaders(parentWidget() != nullptr ? parentWidget() : this, SpokenText(text, locale()));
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
  if (focusWidget() == search_ && !search_->text().trimmed().isEmpty() &&
      !SelectedRow().isValid()) {
    const QString search = SearchProblem();
    Say(search.isEmpty() ? QStringLiteral("Press Down to choose among the places found.") : search);
    return;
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
  // Down in the search goes on into the list, to the row shown selected or
  // the first one found: a row picked by an arrow key.
  if (watched == search_ && event->type() == QEvent::KeyPress) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Down && key->modifiers() == Qt::NoModifier &&
        filter_->rowCount() > 0) {
      if (!SelectedRow().isValid()) SelectRow(filter_->index(0, 0));
      list_->setFocus(Qt::TabFocusReason);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

}  // namespace corvanel
