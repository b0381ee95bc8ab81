#include "app/place_dialog.h"

#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QDoubleSpinBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTimeZone>
#include <QVBoxLayout>

namespace corvanel {

namespace {

QDoubleSpinBox* AngleField(const char* name, double limit) {
  auto* field = new QDoubleSpinBox;
  field->setObjectName(QString::fromLatin1(name));
  field->setRange(-limit, limit);
  field->setDecimals(2);
  field->setSingleStep(0.5);
  field->setSuffix(QStringLiteral("°"));
  return field;
}

QLabel* Note(const char* text) {
  auto* note = new QLabel(QString::fromUtf8(text));
  note->setForegroundRole(QPalette::PlaceholderText);
  return note;
}

}  // namespace

QString SearchKey(const QString& text) {
  QString key;
  for (const QChar c : text.normalized(QString::NormalizationForm_D)) {
    if (c.category() != QChar::Mark_NonSpacing) key += c;
  }
  return key.toCaseFolded();
}

PlaceDialog::PlaceDialog(QWidget* parent, std::vector<ZonePlace> places,
                         const std::optional<Place>& current)
    : QDialog(parent), places_(std::move(places)) {
  setObjectName(QStringLiteral("PlaceDialog"));
  setWindowTitle(QStringLiteral("Place"));

  auto* intro = new QLabel(QStringLiteral(
      "Choose your town, or the nearest city in the same time zone, or type its latitude and "
      "longitude. The latitude bars go to its latitude; View → Clock Time then shows the "
      "time its clocks keep."));
  intro->setWordWrap(true);

  search_ = new QLineEdit;
  search_->setObjectName(QStringLiteral("PlaceSearchField"));
  search_->setPlaceholderText(QStringLiteral("Search places"));
  search_->setAccessibleName(QStringLiteral("Search places"));
  search_->setClearButtonEnabled(true);

  list_ = new QListWidget;
  list_->setObjectName(QStringLiteral("PlaceList"));
  list_->setAccessibleName(QStringLiteral("Places"));
  for (const ZonePlace& place : places_) list_->addItem(place.Text());

  latitude_ = AngleField("LatitudeField", 90);
  latitude_->setAccessibleName(QStringLiteral("Latitude, north positive"));
  longitude_ = AngleField("LongitudeField", 180);
  longitude_->setAccessibleName(QStringLiteral("Longitude, east positive"));

  timeZone_ = new QComboBox;
  timeZone_->setObjectName(QStringLiteral("TimeZoneField"));
  timeZone_->setAccessibleName(QStringLiteral("Time zone"));
  timeZone_->setEditable(true);
  timeZone_->setInsertPolicy(QComboBox::NoInsert);
  for (const QByteArray& id : QTimeZone::availableTimeZoneIds()) {
    timeZone_->addItem(QString::fromUtf8(id));
  }
  timeZone_->completer()->setFilterMode(Qt::MatchContains);
  timeZone_->completer()->setCaseSensitivity(Qt::CaseInsensitive);
  timeZone_->completer()->setCompletionMode(QCompleter::PopupCompletion);

  auto* latitudeRow = new QHBoxLayout;
  latitudeRow->addWidget(latitude_);
  latitudeRow->addWidget(Note("north positive, south negative"));
  auto* longitudeRow = new QHBoxLayout;
  longitudeRow->addWidget(longitude_);
  longitudeRow->addWidget(Note("east of Greenwich positive, west negative"));
  // Each caption's letter takes the focus to its field.
  const auto caption = [](const char* text, QWidget* field) {
    auto* label = new QLabel(QString::fromUtf8(text));
    label->setBuddy(field);
    return label;
  };
  auto* fields = new QFormLayout;
  fields->addRow(caption("&Latitude:", latitude_), latitudeRow);
  fields->addRow(caption("L&ongitude:", longitude_), longitudeRow);
  fields->addRow(caption("&Time zone:", timeZone_), timeZone_);

  buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(intro);
  layout->addWidget(search_);
  layout->addWidget(list_, 1);
  layout->addLayout(fields);
  layout->addWidget(buttons_);
  resize(560, 560);

  if (current) {
    filling_ = true;
    latitude_->setValue(current->Latitude);
    longitude_->setValue(current->Longitude);
    timeZone_->setCurrentText(QString::fromUtf8(current->TimeZone));
    name_ = current->Name;
    filling_ = false;
    for (std::size_t i = 0; i < places_.size(); ++i) {
      if (places_[i].City == current->Name && places_[i].TimeZone == current->TimeZone) {
        list_->setCurrentRow(static_cast<int>(i));
        break;
      }
    }
  } else {
    timeZone_->setCurrentText(QString::fromUtf8(QTimeZone::systemTimeZoneId()));
  }

  connect(search_, &QLineEdit::textChanged, this, &PlaceDialog::Search);
  // Enter in the search takes the first place shown, then OK closes.
  connect(search_, &QLineEdit::returnPressed, this, [this] {
    const QListWidgetItem* item = list_->currentItem();
    if (item != nullptr && !item->isHidden()) return;
    for (int row = 0; row < list_->count(); ++row) {
      if (!list_->item(row)->isHidden()) {
        list_->setCurrentRow(row);
        return;
      }
    }
  });
  connect(list_, &QListWidget::currentRowChanged, this, &PlaceDialog::TakeListPlace);
  for (QDoubleSpinBox* field : {latitude_, longitude_}) {
    // A coordinate typed by hand is no longer the listed city's.
    connect(field, &QDoubleSpinBox::valueChanged, this, [this] {
      if (!filling_) name_.clear();
    });
  }
  connect(timeZone_, &QComboBox::currentTextChanged, this, &PlaceDialog::UpdateOk);
  connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
  UpdateOk();
  search_->setFocus();
}

Place PlaceDialog::ChosenPlace() const {
  return {name_, latitude_->value(), longitude_->value(), timeZone_->currentText().toUtf8()};
}

QStringList PlaceDialog::ShownPlaces() const {
  QStringList shown;
  for (int row = 0; row < list_->count(); ++row) {
    if (!list_->item(row)->isHidden()) shown << list_->item(row)->text();
  }
  return shown;
}

void PlaceDialog::Search(const QString& text) {
  const QStringList words = SearchKey(text).split(QLatin1Char(' '), Qt::SkipEmptyParts);
  for (int row = 0; row < list_->count(); ++row) {
    const ZonePlace& place = places_[static_cast<std::size_t>(row)];
    const QString key =
        SearchKey(place.Text() + QLatin1Char(' ') +
                  QString::fromUtf8(place.TimeZone).replace(QLatin1Char('_'), QLatin1Char(' ')));
    const bool shown = std::all_of(words.begin(), words.end(),
                                   [&](const QString& word) { return key.contains(word); });
    list_->setRowHidden(row, !shown);
  }
}

void PlaceDialog::TakeListPlace() {
  const int row = list_->currentRow();
  if (row < 0 || row >= static_cast<int>(places_.size())) return;
  const ZonePlace& place = places_[static_cast<std::size_t>(row)];
  filling_ = true;
  latitude_->setValue(place.Latitude);
  longitude_->setValue(place.Longitude);
  timeZone_->setCurrentText(QString::fromUtf8(place.TimeZone));
  filling_ = false;
  name_ = place.City;
  UpdateOk();
}

void PlaceDialog::UpdateOk() {
  buttons_->button(QDialogButtonBox::Ok)->setEnabled(IsValidPlace(ChosenPlace()));
}

}  // namespace corvanel
