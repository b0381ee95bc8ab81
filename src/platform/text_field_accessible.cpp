/*
 * Gives each QLineEdit an accessibility interface through which assistive tools read, select and
 * edit its text, measure where its characters stand and move by word or line. A field registered
 * with SetSpokenForm has its whole text read out through that form rather than as shown; the
 * registry is one map from field to form, shared by all fields and emptied for a field when it is
 * destroyed or given a null form. Any echo mode other than Normal hides the characters: the value
 * becomes stars or nothing, and the character and boundary queries return nothing. SetSaidText
 * changes a field's text inside Unannounced, then reports a single insertion of the spoken text.
 */
#include "platform/text_field_accessible.h"

#include <QAccessibleWidget>
#include <QFontMetrics>
#include <QHash>
#include <QLineEdit>

#include <algorithm>

#include "platform/accessibility.h"

namespace corvanel {

namespace {

// The fields said otherwise than shown, few and long-lived.
QHash<const QLineEdit*, SpokenForm>& SpokenForms() {
  // Built on first use and kept for the program's life; keyed by the field's address, so an entry
  // must go before its field does.
  static QHash<const QLineEdit*, SpokenForm> forms;
  return forms;
}

class TextFieldAccessible : public QAccessibleWidget,
                            public QAccessibleTextInterface,
                            public QAccessibleEditableTextInterface {
 public:
  explicit TextFieldAccessible(QLineEdit* field)
      : QAccessibleWidget(field, QAccessible::EditableText) {}

  QString text(QAccessible::Text t) const override {
    QString said;
    // The value follows the echo mode: Normal gives the spoken form, NoEcho gives nothing, and the
    // other modes give one star per character, so "abc" in Password mode reads "***".
    if (t == QAccessible::Value) {
      if (Field()->echoMode() == QLineEdit::Normal) {
        said = Said();
      } else if (Field()->echoMode() != QLineEdit::NoEcho) {
        said = QString(Field()->text().size(), QLatin1Char('*'));
      }
    }
    // An empty answer falls back to the widget's own text, and an empty description to the
    // placeholder.
    if (said.isEmpty()) said = QAccessibleWidget::text(t);
    if (said.isEmpty() && t == QAccessible::Description) said = Field()->placeholderText();
    return said;
  }
  void setText(QAccessible::Text t, const QString& text) override {
    if (t != QAccessible::Value) {
      QAccessibleWidget::setText(t, text);
      return;
    }
    if (!Field()->isReadOnly()) Field()->setText(text);
  }

  QAccessible::State state() const override {
    QAccessible::State s = QAccessibleWidget::state();
    if (Field()->isReadOnly()) {
      s.readOnly = true;
    } else {
      s.editable = true;
    }
    // NoEcho counts as a password edit too.
    if (Field()->echoMode() != QLineEdit::Normal) s.passwordEdit = true;
    s.selectableText = true;
    return s;
  }

  void* interface_cast(QAccessible::InterfaceType t) override {
    // Both interfaces are this same object, so the text and editing calls reach the members below.
    if (t == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
    if (t == QAccessible::EditableTextInterface) {
      return static_cast<QAccessibleEditableTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(t);
  }

  // Text. A hidden text (a password) has no characters to read.
  QString text(int startOffset, int endOffset) const override {
    if (startOffset > endOffset || !Readable()) return {};
    // Only a range covering the whole text (or more) gets the spoken form; for "hello", 0..5 or
    // -1..9 give Said(), while 1..3 give the shown "el".
    if (startOffset <= 0 && endOffset >= characterCount()) return Said();
    return Field()->text().mid(startOffset, endOffset - startOffset);
  }
  int characterCount() const override { return static_cast<int>(Field()->text().size()); }
  // A field has one style throughout: the whole text is one run.
  QString attributes(int, int* startOffset, int* endOffset) const override {
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
  }
  int cursorPosition() const override { return Field()->cursorPosition(); }
  void setCursorPosition(int position) override { Field()->setCursorPosition(position); }
  int selectionCount() const override { return Field()->hasSelectedText() ? 1 : 0; }
  void selection(int selectionIndex, int* startOffset, int* endOffset) const override {
    *startOffset = *endOffset = 0;
    // Any index but 0, or no selection, leaves the range at 0..0.
    if (selectionIndex != 0 || !Field()->hasSelectedText()) return;
    *startOffset = Field()->selectionStart();
    *endOffset = *startOffset + Field()->selectionLength();
  }
  void addSelection(int startOffset, int endOffset) override {
    setSelection(0, startOffset, endOffset);
  }
  void removeSelection(int selectionIndex) override {
    if (selectionIndex == 0) Field()->deselect();
  }
  void setSelection(int selectionIndex, int startOffset, int endOffset) override {
    // The field takes a start and a length: offsets 2..5 select three characters.
    if (selectionIndex == 0) Field()->setSelection(startOffset, endOffset - startOffset);
  }
  void scrollToSubstring(int startIndex, int endIndex) override {
    // The caret goes to the end first and then to the start, so the field scrolls to show the
    // range's end and then its start.
    Field()->setCursorPosition(endIndex);
    Field()->setCursorPosition(startIndex);
  }
  // Where a character stands, as far as the field's font measures it from
  // the text's left end (a scrolled field shifts it).
  QRect characterRect(int offset) const override {
    // An unreadable field gives an empty text here, so any offset yields an empty rectangle.
    const QString whole = text(0, characterCount());
    if (offset < 0 || offset >= whole.size()) return {};
    const QFontMetrics metrics(Field()->font());
    const QRect inside = Field()->contentsRect().marginsRemoved(Field()->textMargins());
    // Vertically centred in the inner rectangle: an inner height of 24 with a font height of 16
    // puts the top 4 pixels down.
    const QRect character(inside.left() + metrics.horizontalAdvance(whole.left(offset)),
                          inside.top() + (inside.height() - metrics.height()) / 2,
                          metrics.horizontalAdvance(whole.at(offset)), metrics.height());
    // Screen coordinates, the same space offsetAtPoint maps back from.
    return character.translated(Field()->mapToGlobal(QPoint()));
  }
  int offsetAtPoint(const QPoint& point) const override {
    return Field()->cursorPositionAt(Field()->mapFromGlobal(point));
  }
  QString textBeforeOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                           int* endOffset) const override {
    // An unreadable field reports -1..-1 and no text.
    if (!Readable()) return Nothing(startOffset, endOffset);
    return QAccessibleTextInterface::textBeforeOffset(AtCaret(offset), boundary, startOffset,
                                                      endOffset);
  }
  QString textAfterOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                          int* endOffset) const override {
    if (!Readable()) return Nothing(startOffset, endOffset);
    return QAccessibleTextInterface::textAfterOffset(AtCaret(offset), boundary, startOffset,
                                                     endOffset);
  }
  QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* startOffset,
                       int* endOffset) const override {
    if (!Readable()) return Nothing(startOffset, endOffset);
    // The one line is the whole text, said as the field would be.
    if (boundary == QAccessible::LineBoundary || boundary == QAccessible::NoBoundary) {
      *startOffset = 0;
      *endOffset = characterCount();
      return Said();
    }
    return QAccessibleTextInterface::textAtOffset(AtCaret(offset), boundary, startOffset,
                                                  endOffset);
  }

  // Editing, as typing would: never into a read-only field.
  void deleteText(int startOffset, int endOffset) override {
    Edit([&](QString& t) { t.remove(startOffset, endOffset - startOffset); });
  }
  void insertText(int offset, const QString& text) override {
    Edit([&](QString& t) { t.insert(offset, text); });
  }
  void replaceText(int startOffset, int endOffset, const QString& text) override {
    Edit([&](QString& t) { t.replace(startOffset, endOffset - startOffset, text); });
  }

 private:
  QLineEdit* Field() const { return static_cast<QLineEdit*>(object()); }
  bool Readable() const { return Field()->echoMode() == QLineEdit::Normal; }
  QString Said() const {
    const SpokenForm spoken = SpokenForms().value(Field());
    return spoken != nullptr ? spoken(Field()->text()) : Field()->text();
  }
  // −2 stands for the caret.
  int AtCaret(int offset) const { return offset == -2 ? cursorPosition() : offset; }
  static QString Nothing(int* startOffset, int* endOffset) {
    *startOffset = *endOffset = -1;
    return {};
  }
  template <typename Change>
  void Edit(Change change) {
    // The whole text is copied, changed and set back in one step; a read-only field ignores every
    // edit.
    if (Field()->isReadOnly()) return;
    QString t = Field()->text();
    change(t);
    Field()->setText(t);
  }
};

}  // namespace

void SetSpokenForm(QLineEdit* field, SpokenForm spoken) {
  // A null form unregisters the field.
  if (spoken == nullptr) {
    SpokenForms().remove(field);
    return;
  }
  // The destroyed handler is connected only on first registration, so registering again adds no
  // second handler; once the field is gone, a later field at the same address starts with no form.
  if (!SpokenForms().contains(field)) {
    QObject::connect(field, &QObject::destroyed, [field] { SpokenForms().remove(field); });
  }
  SpokenForms().insert(field, spoken);
}

QAccessibleInterface* TextFieldAccessibleFor(QObject* object) {
  auto* field = qobject_cast<QLineEdit*>(object);
  // Anything that is not a QLineEdit gets no interface here.
  return field != nullptr ? new TextFieldAccessible(field) : nullptr;
}

void SetSaidText(QLineEdit* field, const QString& text) {
  const SpokenForm spoken = SpokenForms().value(field);
  const auto said = [&](const QString& shown) { return spoken != nullptr ? spoken(shown) : shown; };
  // An unchanged text sends no event.
  if (field->text() == text) return;
  Unannounced({field}, [&] { field->setText(text); });
  // The new text as inserted: a text replaced is heard as "selection
  // deleted" first where it was selected.
  QAccessibleTextInsertEvent inserted(field, 0, said(text));
  QAccessible::updateAccessibility(&inserted);
}

}  // namespace corvanel
