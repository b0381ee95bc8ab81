// View → Place…: choose where the class is. A searchable list of the
// time-zone database's cities fills in the latitude, the longitude and the
// time zone; each can also be typed. The search filters the list itself, so
// a screen reader hears the rows that are shown and their true count; Enter
// takes the place shown selected, and a typed value that is no latitude,
// longitude or zone is refused with its reason, seen and heard.
#pragma once

#include <QDialog>
#include <QHash>
#include <QLocale>
#include <QPersistentModelIndex>

#include <array>
#include <optional>
#include <vector>

#include "app/places.h"

class QBoxLayout;
class QComboBox;
class QDialogButtonBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QListView;
class QStandardItemModel;

namespace corvanel {

class PlaceFilter;

// A typed latitude or longitude (`what`, within ±`limit` degrees): its
// degrees, or why the text gives none. The locale's decimal separator and
// the point are both taken, and a degree sign after the number.
struct AngleRead {
  std::optional<double> Degrees;
  QString Problem;
};
AngleRead ReadAngle(const QString& text, const QString& what, double limit, const QLocale& locale);

class PlaceDialog : public QDialog {
  Q_OBJECT
 public:
  // Starts from the current place, if any, among `places`; without one,
  // in the machine's zone. No places at all: the machine has no time-zone
  // data, and a place is typed without a clock.
  PlaceDialog(QWidget* parent, std::vector<ZonePlace> places, const std::optional<Place>& current,
              const QByteArray& systemZone = SystemZoneId());
  ~PlaceDialog() override;

  // The place as the fields stand; valid while OK can be pressed.
  Place ChosenPlace() const;
  // "Sydney, Australia" for a place from the list; empty for one typed.
  QString ChosenPlaceName() const;

  // The list's rows that the search leaves, in order.
  QStringList ShownPlaces() const;

  // Why OK cannot be pressed; empty while it can.
  QString Problem() const;

 protected:
  // Enter takes the place shown: from the search only when it found one,
  // elsewhere when OK can be pressed; else it says why not.
  void keyPressEvent(QKeyEvent* event) override;
  // Closed: a field that loses the focus on the way out tells nothing.
  void done(int result) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // What the fields hold, to come back to when a search finds nothing.
  struct Fields {
    QString Latitude, Longitude, Zone, Name, Country;
    QPersistentModelIndex Row;
  };
  // The search and the list it filters; the fields, the time zone's
  // starting with `zone`; the current place shown; the signals.
  void MakeList(QBoxLayout* layout);
  QFormLayout* MakeFields(const QByteArray& zone, const QByteArray& systemZone);
  void OpenOn(const Place& current);
  void Connect();

  Fields Current() const;
  void Restore(const Fields& fields);

  void Search(const QString& text);
  void Filter(const QStringList& words);
  // A row shown selected fills in the fields; a value typed in them
  // leaves the list with none.
  void TakeSelectedPlace();
  void Typed();
  QModelIndex SelectedRow() const;
  void SelectRow(const QModelIndex& row);
  // Enables OK and gives each field's message, once the field was left.
  void Check();
  // A field left or entered: its message shown, and told to readers.
  void Finish(QWidget* field);
  void Say(const QString& text);

  // Each field with its message, its note and its refusal as it stands.
  struct FieldRow {
    QWidget* Field;
    QLabel* Message;
    QString Note;
    QString Problem;
    bool Empty;
  };
  std::array<FieldRow, 3> FieldRows() const;

  QString LatitudeProblem() const;
  QString LongitudeProblem() const;
  QString ZoneProblem() const;
  QString SearchProblem() const;

  std::vector<ZonePlace> places_;
  bool zoneData_ = true;
  QStandardItemModel* rows_ = nullptr;
  PlaceFilter* filter_ = nullptr;
  QLineEdit* search_ = nullptr;
  QLabel* searchMessage_ = nullptr;
  QListView* list_ = nullptr;
  QLineEdit* latitude_ = nullptr;
  QLineEdit* longitude_ = nullptr;
  QComboBox* timeZone_ = nullptr;
  QLabel* latitudeMessage_ = nullptr;
  QLabel* longitudeMessage_ = nullptr;
  QLabel* zoneMessage_ = nullptr;
  QDialogButtonBox* buttons_ = nullptr;
  QString name_;
  QString country_;
  // The fields as they stood when the search began; none while it is empty.
  std::optional<Fields> beforeSearch_;
  // The fields whose message shows: left once, or Enter pressed.
  QList<QWidget*> finished_;
  // The refusal each field last told readers.
  QHash<QWidget*, QString> told_;
  // The user typed in the fields since a row was last taken: no search
  // changes them.
  bool typed_ = false;
  // The search is selecting the first row it found, or filtering the list.
  bool searching_ = false;
  bool filtering_ = false;
  // The list's row whose place the fields hold, if they hold one.
  QPersistentModelIndex taken_;
  bool closed_ = false;
  // Enter was pressed while OK could not be: empty fields say so too.
  bool enterRefused_ = false;
};

// Letters without accents, in lower case: "Reykjavík" is found as "reykjavik".
QString SearchKey(const QString& text);
// Its words as a search matches them: "Asia/Kolkata" is "asia", "kolkata".
QStringList SearchWords(const QString& text);

}  // namespace corvanel
