// A text field as a reader reads it: all of its text, in the runs a reader
// splits it by, in its selection and as its line, whatever the field's
// class (Qt's dialogs use subclasses of their own); a password gives none
// of its characters; a read-only field takes no edit.
#include "platform/text_field_accessible.h"

#include <gtest/gtest.h>

#include <QAccessible>
#include <QFileDialog>
#include <QLineEdit>

#include "platform/accessibility.h"

namespace corvanel {
namespace {

QAccessibleTextInterface* TextOf(QObject* object) {
  QAccessibleInterface* found = QAccessible::queryAccessibleInterface(object);
  return found != nullptr ? found->textInterface() : nullptr;
}

// The text as Orca puts it together for speech: run after run of the
// field's text attributes, from the start.
QString ReadByRuns(const QAccessibleTextInterface& text) {
  QString read;
  int offset = 0;
  while (offset < text.characterCount()) {
    int start = 0;
    int end = 0;
    text.attributes(offset, &start, &end);
    if (end <= offset) break;  // a run that ends where it starts: no further
    read += text.text(offset, end);
    offset = end;
  }
  return read;
}

// Qt's dialogs name their fields with classes of their own.
class DialogField : public QLineEdit {
  Q_OBJECT
};

class TextFields : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { InstallAccessibleFactory(); }
};

TEST_F(TextFields, AFieldIsReadWholeOnFocusWithItsWholeSelection) {
  const char* const kTexts[] = {"−1.45", "Lond", "Earth's Orbit.png", "x", ""};
  for (const char* shown : kTexts) {
    SCOPED_TRACE(shown);
    const QString whole = QString::fromUtf8(shown);
    DialogField field;
    field.setText(whole);
    field.selectAll();  // as focus by Tab leaves it
    QAccessibleTextInterface* text = TextOf(&field);
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(ReadByRuns(*text), whole);
    EXPECT_EQ(text->selectionCount(), whole.isEmpty() ? 0 : 1);
    int start = -1;
    int end = -1;
    text->selection(0, &start, &end);
    EXPECT_EQ(text->text(start, end), whole);
    const int last = std::max(0, text->characterCount() - 1);
    EXPECT_EQ(text->textAtOffset(last, QAccessible::LineBoundary, &start, &end), whole);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(&field)->text(QAccessible::Value), whole);
  }
}

TEST_F(TextFields, APasswordGivesNoCharactersAndAReadOnlyFieldTakesNoEdit) {
  QLineEdit password;
  password.setEchoMode(QLineEdit::Password);
  password.setText("secret");
  QAccessibleTextInterface* hidden = TextOf(&password);
  EXPECT_EQ(hidden->text(0, 6), QString());
  int start = 0;
  int end = 0;
  EXPECT_EQ(hidden->textAtOffset(0, QAccessible::LineBoundary, &start, &end), QString());
  EXPECT_EQ(QAccessible::queryAccessibleInterface(&password)->text(QAccessible::Value), "******");
  EXPECT_TRUE(QAccessible::queryAccessibleInterface(&password)->state().passwordEdit);

  QLineEdit shown;
  shown.setText("Reykjavik");
  shown.setReadOnly(true);
  QAccessibleInterface* field = QAccessible::queryAccessibleInterface(&shown);
  field->editableTextInterface()->replaceText(0, 4, "X");
  field->setText(QAccessible::Value, "Y");
  EXPECT_EQ(shown.text(), "Reykjavik");
  EXPECT_TRUE(field->state().readOnly);

  shown.setReadOnly(false);
  field->editableTextInterface()->replaceText(0, 4, "R");
  EXPECT_EQ(shown.text(), "Rjavik");
}

TEST_F(TextFields, TheFieldsOfQtsOwnDialogsAreReadWhole) {
  QFileDialog dialog(nullptr, "Save", QString(), "PNG (*.png)");
  dialog.setOption(QFileDialog::DontUseNativeDialog);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.selectFile("Earth's Orbit.png");
  const auto fields = dialog.findChildren<QLineEdit*>();
  ASSERT_FALSE(fields.isEmpty());
  for (QLineEdit* field : fields) {
    field->selectAll();
    EXPECT_EQ(ReadByRuns(*TextOf(field)), field->text()) << field->metaObject()->className();
  }
}

// A text the program sets in a field is told once, as it is said, and
// not as shown: the field's own news of its raw text ("Africa/Abidjan",
// heard "Africa slash Abidjan") is held back while it changes. Offscreen
// Qt tells readers nothing: the field's news is handed on as Qt does.
TEST_F(TextFields, ATextSetInCodeIsNotToldAsShown) {
  static QStringList heard;
  heard.clear();
  const QAccessible::UpdateHandler outside = QAccessible::installUpdateHandler(
      [](QAccessibleEvent* event) { heard << QString::number(event->type()); });
  QLineEdit field;
  SetSpokenForm(&field, [](const QString& shown) { return QString(shown).replace(u'/', ", "); });
  QObject::connect(&field, &QLineEdit::textChanged, [&](const QString& text) {
    QAccessibleTextUpdateEvent raw(&field, 0, QString(), text);
    const QAccessible::UpdateHandler installed = QAccessible::installUpdateHandler(nullptr);
    QAccessible::installUpdateHandler(installed);
    installed(&raw);
  });
  SetSaidText(&field, "Africa/Abidjan");
  EXPECT_EQ(field.text(), "Africa/Abidjan");
  EXPECT_TRUE(heard.isEmpty()) << heard.join(' ').toStdString();
  QAccessible::installUpdateHandler(outside);
}

}  // namespace
}  // namespace corvanel

#include "text_field_accessible_test.moc"
