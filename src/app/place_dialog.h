// View → Place…: choose where the class is. A searchable list of the
// time-zone database's cities fills in the latitude, the longitude and the
// time zone; each can also be typed.
//
// The dialog holds one value, the choice: what OK sets. It lives in a
// PlaceChoice, and the list and the fields are only its views: the fields
// always show it, and the list shows its row selected whenever the search
// leaves that row shown, and no row otherwise. The choice changes only by
// an act of the user on it:
//   - a row taken from the list: a click or a double-click on it, the
//     arrow keys, Home, End, Page Up, Page Down or type-ahead moving the
//     list's selection, Down from the search onto the first row found
//     (a double-click also takes the place and closes the dialog);
//   - a value typed into a field, or a zone picked from its drop-down or
//     its completions: that field only; the place keeps the name of the
//     row last taken only while the values read as that row's place.
// Nothing else changes it: typing, erasing or clearing the search, the
// rows it hides or shows, the focus entering or leaving any widget, the
// zone box's own signals as it is left, Escape closing a drop-down, a
// Ctrl+click. Enter in the search takes the row shown selected; with none
// selected the dialog stays open and says, on screen and to a reader, how
// to choose ("Press Down to choose among the places found"). Elsewhere
// Enter is OK. Escape and Cancel set nothing. A typed value that is no
// latitude, longitude or zone is refused with its reason, seen and heard,
// and every text that can hold what was typed is shown as plain text.
#pragma once

#include <QDialog>
#include <QHash>
#include <QLocale>
#include <QModelIndex>

#include <array>
#include <functional>
#include <optional>
#include <vector>

#include "app/places.h"

class QBoxLayout;
class QComboBox;
class QDialogButtonBox;
class QFormLayout;
class QLabel;
class QLineEdit;
class QStandardItemModel;
class QTreeView;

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

// The place OK sets, and the one rule by which it changes (the dialog's
// header says it). Its texts are the fields' as they show them; a row is
// a place of the list, by its index among the places.
class PlaceChoice {
 public:
  struct Value {
    int Row = -1;  // none: typed
    QString Latitude, Longitude, Zone;
    friend bool operator==(const Value&, const Value&) = default;
  };
  enum class Field { Latitude, Longitude, Zone };
  // How a row's coordinates are written in the fields, and how a value's
  // texts read as a place: NaN for a coordinate they give none, the
  // zone's current name (or the text) for its zone.
  using Writing = std::function<QString(double degrees)>;
  using Reading = std::function<Place(const Value&)>;

  PlaceChoice(const std::vector<ZonePlace>& places, Writing write, Reading read);

  const Value& Now() const { return value_; }
  // The place it reads as, named by its row.
  Place Read() const;

  // Where the dialog opens: the current place (its row, where the list
  // holds it) or nothing typed yet in that zone.
  void Start(const std::optional<Place>& current, const QString& zone);
  // A row taken from the list: its place whole. True when the choice
  // changed.
  bool TakeRow(int row);
  // A value typed into one field: that field only, and the place named by
  // the row last taken while the values read as its place. True when the
  // choice changed.
  bool Type(Field field, const QString& text);
  // A row's place as the fields show it.
  Value RowValue(int row) const;

 private:
  // Whether the texts read as the row's place.
  bool Reads(const Value& value, int row) const;

  const std::vector<ZonePlace>& places_;
  Writing write_;
  Reading read_;
  Value value_;
  // The row last taken: its name while the values read as its place.
  int taken_ = -1;
};

class PlaceDialog : public QDialog {
  Q_OBJECT
 public:
  // Starts from the current place, if any, among `places`; without one,
  // in the machine's zone. No places at all: the machine has no time-zone
  // data, and a place is typed without a clock.
  PlaceDialog(QWidget* parent, std::vector<ZonePlace> places, const std::optional<Place>& current,
              const QByteArray& systemZone = SystemZoneId());
  ~PlaceDialog() override;

  // The place chosen; valid while OK can be pressed.
  Place ChosenPlace() const;
  // "Sydney, Australia" for a place from the list; empty for one typed.
  QString ChosenPlaceName() const;

  // The list's rows that the search leaves, in order.
  QStringList ShownPlaces() const;

  // Why OK cannot be pressed; empty while it can.
  QString Problem() const;

 protected:
  // Enter takes the place chosen: from the search only when the list
  // shows it selected, elsewhere when OK can be pressed; else it says why
  // not.
  void keyPressEvent(QKeyEvent* event) override;
  // Closed: a field that loses the focus on the way out tells nothing.
  void done(int result) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The search and the list it filters; the fields, the time zone's
  // starting with `zone`; the signals.
  void MakeList(QBoxLayout* layout);
  QFormLayout* MakeFields(const QByteArray& zone, const QByteArray& systemZone);
  void Connect();

  // The user's acts, reported to the choice.
  void TakeSelectedRow();
  void Typed(PlaceChoice::Field field, const QString& text);
  // The choice shown: the fields, the list's selection (scrolled to when
  // it moves, or with `scroll`), OK and the messages.
  void ShowChoice(bool scroll = false);
  void Search(const QString& text);
  // The list's count of rows, for readers.
  void DescribeList();
  // Enter in the search with no row chosen among those shown.
  void AskForARow();

  // The zone a typed text names: a known one, or a listed one written in
  // other capitals; the text itself otherwise.
  QByteArray ZoneOf(const QString& text) const;
  Place ReadValue(const PlaceChoice::Value& value) const;
  QModelIndex ShownRow(int row) const;
  QModelIndex SelectedRow() const;

  // Enables OK and gives each field's message, once the field was left.
  void Check();
  // A field left or entered: its message shown, and told to readers.
  void Finish(QWidget* field);
  void Say(const QString& text);
  // A text as a reader hears it: its numbers in words, in the locale's
  // terms.
  QString Spoken(const QString& text) const;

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
  PlaceChoice choice_;
  QStandardItemModel* rows_ = nullptr;
  PlaceFilter* filter_ = nullptr;
  QLineEdit* search_ = nullptr;
  QLabel* searchMessage_ = nullptr;
  QTreeView* list_ = nullptr;
  QLineEdit* latitude_ = nullptr;
  QLineEdit* longitude_ = nullptr;
  QComboBox* timeZone_ = nullptr;
  QLabel* latitudeMessage_ = nullptr;
  QLabel* longitudeMessage_ = nullptr;
  QLabel* zoneMessage_ = nullptr;
  QDialogButtonBox* buttons_ = nullptr;
  // The dialog itself is changing its views: what they report is no act
  // of the user's.
  bool showing_ = false;
  // Enter in the search asked for a row: said under it until the search
  // or the choice changes.
  bool askedForRow_ = false;
  // The fields whose message shows: left once, or Enter pressed.
  QList<QWidget*> finished_;
  // The refusal each field last told readers.
  QHash<QWidget*, QString> told_;
  bool closed_ = false;
  // Enter was pressed while OK could not be: empty fields say so too.
  bool enterRefused_ = false;
};

// Letters without accents, in lower case: "Reykjavík" is found as "reykjavik".
QString SearchKey(const QString& text);
// Its words as a search matches them: "Asia/Kolkata" is "asia", "kolkata".
QStringList SearchWords(const QString& text);

}  // namespace corvanel
