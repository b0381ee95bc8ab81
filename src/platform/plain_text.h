// Text from outside the program (a name found on the disk, a value typed
// or read from the settings, a print queue's name) is shown as written.
// Qt takes the text of a label, a message box or a tooltip for markup when
// it merely looks like some: a file "<i>notes.png" would show in italics,
// a queue "<h1>Big" as a heading, and a reader would hear the text with
// the markup taken out. These keep it as written, seen and heard.
#pragma once

class QLabel;
class QMessageBox;

namespace corvanel {

// Shows the label's or the message box's text as written, whatever it
// holds.
void ShowAsWritten(QLabel& label);
void ShowAsWritten(QMessageBox& box);

// From now on every message box (Qt's own dialogs' among them) and every
// tooltip shows its text as written: the program puts no markup of its own
// in them. Later calls change nothing.
void KeepTextsAsWritten();

}  // namespace corvanel
