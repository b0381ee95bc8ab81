// The few places where the program hands something to the system: a modal
// message box, the picture save dialog, the print dialog, writing a file's
// bytes, a print job and opening a document with the system's default
// application. Each is one function the program calls; tests replace the
// implementation to see what was asked and answer it.
#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <functional>

#include "platform/file_output.h"
#include "platform/print_job.h"

class QFileDevice;
class QPrinter;
class QWidget;

namespace corvanel {

// Shows a modal message box with a fixed text.
void ShowMessage(QWidget* parent, const QString& text);

// What the save dialog shows first, and the user's choice of background.
struct SaveQuestion {
  // The dialog's file-type filters, one per format; the first is chosen.
  QStringList Filters;
  // The folder the dialog opens in and the file name it proposes there.
  QString ProposedPath;
  // "Light background (saves ink)" for PDF and SVG pictures: shown so,
  // and left as the user set it.
  bool LightBackground = true;
};

// Asks for a file name to export a picture to; returns the chosen path,
// with the chosen format's suffix added when it was typed without one, or
// an empty string when the user cancelled. Before a file of that very name
// is replaced, the user is asked.
QString AskSavePicturePath(QWidget* parent, SaveQuestion& question);

// Shows the system's print dialog for `printer`, where the user picks the
// printer, the paper and its orientation, and "Light background (saves
// ink)", shown as `lightBackground` and left as the user set it; true when
// the user chose to print (the printer then holds the choices), false when
// cancelled.
bool AskPrinter(QWidget* parent, QPrinter& printer, bool& lightBackground);

// Writes all of `bytes` into a file opened for writing and flushes them to
// the system; says what went wrong when the system took less.
FileOutcome WriteFileBytes(QFileDevice& file, const QByteArray& bytes);

// Paints a page on the printer and hands the job to the print system
// (PrintOnPrinter).
PrintAnswer PrintPage(QPrinter& printer, const PagePaint& paint);

// The path with the first suffix the filter names ("*.png") added when the
// path has none; empty stays empty.
QString WithFilterSuffix(const QString& path, const QString& filter);

// A name the save dialog was given, as the file it will be: trailing
// spaces and dots trimmed (as file managers do), then the filter's suffix
// added when it has none (WithFilterSuffix); or why no file can have it.
struct PictureName {
  QString Path;
  // The message when the name cannot be used (a control character or a
  // line break, more than a file name's 255 bytes, a folder's name with no
  // file name after it); empty when it can.
  QString Problem;
};
PictureName CheckedPictureName(const QString& path, const QString& filter);

// What became of a document handed to the system.
enum class DocumentOpening {
  Opened,
  // The opener ran and reported a failure: most often no application for
  // the document's type.
  Failed,
  // The opener could not be started: it is not installed.
  OpenerMissing,
  // The opener is there but could not be started: not marked as a
  // program one may run, or broken.
  OpenerCannotRun,
};

// Told what became of a document handed to the system.
using DocumentOpened = std::function<void(DocumentOpening)>;

// Opens a file with the system's default application for its type, without
// waiting for it: `done` runs later on the user-interface thread, once the
// opener has exited (at once when it cannot be started).
void OpenDocument(const QString& path, DocumentOpened done);

// The system's opener: its program and leading arguments; the file is
// handed over as one more argument, never through a shell. Starts as
// {"xdg-open"}; tests put a program of their own; an empty list restores it.
QStringList DocumentOpenerCommand();
void SetDocumentOpenerCommand(const QStringList& command);

struct SystemServices {
  std::function<void(QWidget*, const QString&)> showMessage;
  std::function<QString(QWidget*, SaveQuestion&)> askSavePicturePath;
  std::function<void(const QString&, DocumentOpened)> openDocument;
  std::function<bool(QWidget*, QPrinter&, bool&)> askPrinter;
  std::function<FileOutcome(QFileDevice&, const QByteArray&)> writeFileBytes;
  std::function<PrintAnswer(QPrinter&, const PagePaint&)> printPage;
};

// Replaces the services (tests); returns the previous ones. A missing
// function keeps the real service.
SystemServices ReplaceSystemServices(SystemServices services);

}  // namespace corvanel
