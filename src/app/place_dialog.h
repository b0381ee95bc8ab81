// View → Place…: choose where the class is. A searchable list of the
// time-zone database's cities fills in the latitude, the longitude and the
// time zone; each can also be typed.
#pragma once

#include <QDialog>

#include <vector>

#include "app/places.h"

class QComboBox;
class QDialogButtonBox;
class QDoubleSpinBox;
class QLineEdit;
class QListWidget;

namespace corvanel {

class PlaceDialog : public QDialog {
  Q_OBJECT
 public:
  // Starts from the current place, if any, among `places`.
  PlaceDialog(QWidget* parent, std::vector<ZonePlace> places, const std::optional<Place>& current);

  // The place as the fields stand; valid while OK can be pressed.
  Place ChosenPlace() const;

  // The list's rows that the search leaves shown, in order.
  QStringList ShownPlaces() const;

 private:
  void Search(const QString& text);
  void TakeListPlace();
  void UpdateOk();

  std::vector<ZonePlace> places_;
  QLineEdit* search_ = nullptr;
  QListWidget* list_ = nullptr;
  QDoubleSpinBox* latitude_ = nullptr;
  QDoubleSpinBox* longitude_ = nullptr;
  QComboBox* timeZone_ = nullptr;
  QDialogButtonBox* buttons_ = nullptr;
  QString name_;
  bool filling_ = false;  // the list is filling the fields in
};

// Letters without accents, in lower case: "Reykjavík" is found as "reykjavik".
QString SearchKey(const QString& text);

}  // namespace corvanel
