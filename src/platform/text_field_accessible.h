// A one-line text field (the program's own and those inside Qt's dialogs:
// the file name of Save, the output file of Print) as a screen reader
// reads it. Qt 6.4's own interface gives each character's text attributes
// an empty run (from the offset to the offset), and Orca 43 speaks a field
// by those runs: on focus the field was heard one character short ("Earth's
// Orbit.pn" for "Earth's Orbit.png"). This one gives the whole text as one
// run, and otherwise answers as Qt's does.
#pragma once

class QAccessibleInterface;
class QLineEdit;
class QObject;
class QString;

namespace corvanel {

// How a field's text is said where its signs would be read out (a zone id
// "America/Belem" said "America, Belem"). The field's value, and its text
// read whole or by the line, come in this form; what is shown, its
// characters and the caret stay as they are. Null says the text as shown.
using SpokenForm = QString (*)(const QString& shown);
void SetSpokenForm(QLineEdit* field, SpokenForm spoken);

// The interface for a line edit of any class (Qt's dialogs use their own
// subclasses); null for anything else.
QAccessibleInterface* TextFieldAccessibleFor(QObject* object);

// Sets the field's text as the program's own change, told to readers in
// the field's spoken form ("Europe, Madrid" for "Europe/Madrid"), once.
void SetSaidText(QLineEdit* field, const QString& text);

}  // namespace corvanel
