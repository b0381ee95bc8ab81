#include "platform/system_services.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QToolButton>
#include <QVBoxLayout>

#include <memory>
#include <utility>

#include "platform/accessibility.h"
#include "platform/plain_text.h"
#include "platform/spoken_text.h"
#include "platform/zoom_style.h"

namespace corvanel {

namespace {

// A message box's text names files, folders, print queues and values read
// or typed: shown and heard as written.
void MakeReady(QMessageBox& box) {
  KeepTextsAsWritten();
  ShowAsWritten(box);
  SayMessageInWords(&box);
}

void RealShowMessage(QWidget* parent, const QString& text) {
  QMessageBox box(QMessageBox::NoIcon, QStringLiteral("Corvanel"), text, QMessageBox::Ok, parent);
  MakeReady(box);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
}

// Tells, over a dialog, why what the user chose there cannot be done.
void Warn(QWidget* dialog, const QString& text) {
  QMessageBox box(QMessageBox::Warning, dialog->windowTitle(), text, QMessageBox::Ok, dialog);
  MakeReady(box);
  box.exec();
}

// The question before `what` ("the picture") replaces a file or is
// written through a link, naming where it will really be written; empty
// when there is nothing to ask: no file there, or a link that leads
// nowhere, which the write then refuses with the reason.
QString ReplaceQuestion(const QString& path, const WrittenFile& target, const QString& what) {
  const QFileInfo file(path);
  if (file.isSymLink()) {
    if (target.Problem != FileProblem::None) return {};
    const QString where = QDir::toNativeSeparators(target.Path);
    if (QFileInfo::exists(target.Path)) {
      return QStringLiteral(
                 "%1 is a link to \"%2\", which already exists.\nDo you want to replace it?")
          .arg(file.fileName(), where);
    }
    return QStringLiteral(
               "%1 is a link: %2 will be written to \"%3\".\nDo you want to save it there?")
        .arg(file.fileName(), what, where);
  }
  if (!file.exists()) return {};
  return QStringLiteral("%1 already exists.\nDo you want to replace it?").arg(file.fileName());
}

// Asked over a dialog before `what` replaces a file or is written through
// a link; true when agreed, or when nothing needs asking. A folder made in
// the file's place, or a link turned elsewhere, while the question showed
// is told, and the dialog stays for another choice.
bool AgreedToWrite(QWidget* dialog, const QString& path, const QString& what) {
  const WrittenFile asked = WrittenFileOf(path);
  const QString question = ReplaceQuestion(path, asked, what);
  if (question.isEmpty()) return true;
  QMessageBox box(QMessageBox::Warning, dialog->windowTitle(), question,
                  QMessageBox::Yes | QMessageBox::No, dialog);
  box.setDefaultButton(QMessageBox::No);
  MakeReady(box);
  if (box.exec() != QMessageBox::Yes) return false;
  const WrittenFile now = WrittenFileOf(path);
  if (now.Problem != FileProblem::None) return true;  // refused with the reason by the write
  if (QFileInfo(now.Path).isDir()) {
    Warn(dialog, QStringLiteral("\"%1\" became a folder while you were asked.\nChoose another "
                                "name.")
                     .arg(QDir::toNativeSeparators(now.Path)));
    return false;
  }
  if (now.Path != asked.Path) {
    Warn(dialog, QStringLiteral("%1 was changed while you were asked: it now leads to \"%2\".\n"
                                "Choose the name again.")
                     .arg(QFileInfo(path).fileName(), QDir::toNativeSeparators(now.Path)));
    return false;
  }
  return true;
}

// The first suffix a filter such as "PNG image (*.png *.PNG)" names, or an
// empty string when it names none.
QString FilterSuffix(const QString& filter) {
  static const QRegularExpression pattern(QStringLiteral("\\*\\.([A-Za-z0-9]+)"));
  const QRegularExpressionMatch match = pattern.match(filter);
  return match.hasMatch() ? match.captured(1) : QString();
}

const QString kLightBackground = QStringLiteral("Light background (saves ink)");

// Qt's own save dialog (it can hold the choice of background), asking
// about the name the file will really have: a name typed without a suffix
// takes the chosen format's before the dialog looks for a file of that
// name, and the user is asked before one is replaced.
class SavePictureDialog : public QFileDialog {
 public:
  SavePictureDialog(QWidget* parent, const QString& folder)
      : QFileDialog(parent, QStringLiteral("Save Diagram"), folder) {
    setOption(QFileDialog::DontUseNativeDialog);
    // The question is asked here, about the final name.
    setOption(QFileDialog::DontConfirmOverwrite);
    setAcceptMode(QFileDialog::AcceptSave);
    setFileMode(QFileDialog::AnyFile);
    // Qt sizes it by its fonts, which leaves it cramped when zoomed: its
    // size at 100%, grown by the zoom.
    SizeDialogForZoom(*this, kActualSize);
  }

  // Tells under the name, as it is typed, why no file can have it: Qt
  // only greys out Save for a name that is too long.
  void WatchTheName() {
    auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    auto* grid = qobject_cast<QGridLayout*>(layout());
    if (edit == nullptr || grid == nullptr) return;
    auto* problem = new QLabel(this);
    problem->setObjectName(QStringLiteral("NameProblemLabel"));
    ShowAsWritten(*problem);
    problem->setWordWrap(true);
    problem->hide();
    grid->addWidget(problem, grid->rowCount(), 0, 1, grid->columnCount());
    const auto check = [this, edit, problem] {
      const QString typed = edit->text();
      const QString said =
          typed.isEmpty()
              ? QString()
              : CheckedPictureName(directory().filePath(typed), selectedNameFilter()).Problem;
      problem->setText(said);
      problem->setVisible(!said.isEmpty());
    };
    connect(edit, &QLineEdit::textChanged, this, check);
    connect(this, &QFileDialog::filterSelected, this, check);
  }

  // The path the user chose and agreed to, once accepted.
  const QString& ChosenPath() const { return chosen_; }

  // Qt's size for it on this desktop at 100%.
  static constexpr QSize kActualSize{624, 412};

 protected:
  void accept() override {
    const QStringList files = selectedFiles();
    // A folder typed or picked: Qt opens it.
    if (files.isEmpty() || QFileInfo(files.front()).isDir()) {
      QFileDialog::accept();
      return;
    }
    const PictureName name = CheckedPictureName(files.front(), selectedNameFilter());
    if (!name.Problem.isEmpty()) {
      Warn(this, name.Problem);
      return;
    }
    const QFileInfo file(name.Path);
    if (file.isDir()) {
      Warn(this, QStringLiteral("\"%1\" is a folder.\nChoose another name for the picture.")
                     .arg(file.fileName()));
      return;
    }
    // A suffix no filter names is refused once the dialog has closed,
    // before anything is asked or written.
    if (WritesSuffix(file.suffix()) &&
        !AgreedToWrite(this, name.Path, QStringLiteral("the picture"))) {
      return;
    }
    chosen_ = name.Path;
    QFileDialog::accept();
  }

 private:
  bool WritesSuffix(const QString& suffix) const {
    for (const QString& filter : nameFilters()) {
      if (FilterSuffix(filter).compare(suffix, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
  }

  QString chosen_;
};

// Readers hear the program's own check box in Qt's dialogs in words, not
// its parentheses.
QCheckBox* LightBackgroundBox(const QString& caption, bool checked, QWidget* parent) {
  auto* light = new QCheckBox(caption, parent);
  light->setObjectName(QStringLiteral("LightBackgroundCheckBox"));
  light->setAccessibleName(SpokenText(caption));
  light->setChecked(checked);
  return light;
}

// How long after the file dialog shows its own filling is kept from
// readers (it lists the folder after it shows).
constexpr int kSettleMilliseconds = 1000;

// The file dialog's fields named by their labels without the colon, which
// a reader reads out ("File name colon").
void NameWithoutColons(QFileDialog& dialog) {
  for (QLabel* label : dialog.findChildren<QLabel*>()) {
    QString name = label->text().remove(QLatin1Char('&'));
    if (!name.endsWith(QLatin1Char(':'))) continue;
    name.chop(1);
    label->setAccessibleName(name);
    if (label->buddy() != nullptr && label->buddy()->accessibleName().isEmpty() &&
        qobject_cast<QComboBox*>(label->buddy()) == nullptr) {
      label->buddy()->setAccessibleName(name);
    }
  }
}

QString RealAskSavePicturePath(QWidget* parent, SaveQuestion& question) {
  KeepTextsAsWritten();
  const QFileInfo proposed(question.ProposedPath);
  SavePictureDialog dialog(parent, proposed.absolutePath());
  QuietWhileSettling(&dialog, kSettleMilliseconds);
  dialog.setObjectName(QStringLiteral("SaveDiagramDialog"));
  NameWithoutColons(dialog);
  dialog.setNameFilters(question.Filters);
  // Each file type heard by its name alone ("PNG"), not its pattern.
  if (auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
    for (int row = 0; row < types->count(); ++row) {
      const QString filter = types->itemText(row);
      types->setItemData(row, filter.left(filter.indexOf(QStringLiteral(" ("))).trimmed(),
                         Qt::AccessibleTextRole);
    }
  }
  dialog.selectFile(proposed.fileName());
  dialog.WatchTheName();
  // Another type chosen with Up or Down, the list closed, is told.
  if (auto* types = dialog.findChild<QComboBox*>(QStringLiteral("fileTypeCombo"))) {
    QObject::connect(types, &QComboBox::currentIndexChanged, types,
                     [types] { AnnounceChange(types); });
  }
  auto* light = LightBackgroundBox(kLightBackground + QStringLiteral(" for PDF and SVG"),
                                   question.LightBackground, &dialog);
  if (auto* grid = qobject_cast<QGridLayout*>(dialog.layout())) {
    grid->addWidget(light, grid->rowCount(), 0, 1, grid->columnCount());
  }
  dialog.setWindowModality(Qt::ApplicationModal);
  if (dialog.exec() != QDialog::Accepted || dialog.ChosenPath().isEmpty()) return {};
  question.LightBackground = light->isChecked();
  return dialog.ChosenPath();
}

// Whether a PDF file can be written at `path` as far as the folder and any
// file there show, without writing.
bool LooksWritable(const QString& path) {
  const WrittenFile written = WrittenFileOf(path);
  if (written.Problem != FileProblem::None) return false;
  const QFileInfo file(written.Path);
  if (file.exists()) return file.isWritable();
  const QFileInfo folder(file.absolutePath());
  return folder.isDir() && folder.isWritable();
}

// Print to File onto a disk or folder that cannot take the file: Qt's own
// check would refuse it with "is not writable" alone. The dialog lets it
// through, and the print then tells why, naming the file, as a saved
// picture does. A name that is a link is asked about as a saved picture's
// is, naming where the file will really be written. Any other file Qt
// checks as before (a folder of that name, the question before a file is
// replaced).
void TellWhyAFileCannotBeWritten(QPrintDialog& dialog) {
  auto* fileName = dialog.findChild<QLineEdit*>(QStringLiteral("filename"));
  if (fileName == nullptr) return;
  for (auto* buttons : dialog.findChildren<QDialogButtonBox*>()) {
    if (!QObject::disconnect(buttons, SIGNAL(accepted()), &dialog, SLOT(_q_checkFields()))) {
      continue;
    }
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, [&dialog, fileName] {
      const QString path = fileName->text();
      if (fileName->isEnabled() && !LooksWritable(path)) {
        dialog.accept();
      } else if (fileName->isEnabled() && QFileInfo(path).isSymLink() && !QFileInfo(path).isDir()) {
        if (AgreedToWrite(&dialog, path, QStringLiteral("the PDF file"))) dialog.accept();
      } else {
        QMetaObject::invokeMethod(&dialog, "_q_checkFields");
      }
    });
  }
}

bool RealAskPrinter(QWidget* parent, QPrinter& printer, bool& lightBackground) {
  KeepTextsAsWritten();
  QPrintDialog dialog(&printer, parent);
  // Where the chosen printer stands and what it is, as its queue's keeper
  // wrote them.
  for (const char* keeper : {"location", "type"}) {
    if (auto* label = dialog.findChild<QLabel*>(QLatin1String(keeper))) ShowAsWritten(*label);
  }
  dialog.setWindowTitle(QStringLiteral("Print Diagram"));
  // One picture on one page: no page range to choose.
  dialog.setOption(QAbstractPrintDialog::PrintPageRange, false);
  // The choice of background on a tab of the dialog's options.
  auto* options = new QWidget;
  options->setWindowTitle(QStringLiteral("Diagram"));
  auto* light = LightBackgroundBox(kLightBackground, lightBackground, options);
  auto* layout = new QVBoxLayout(options);
  layout->addWidget(light);
  layout->addStretch();
  dialog.setOptionTabs({options});
  // The printers in words; the button beside the PDF file's name shows
  // "...", readers hear what it does.
  if (auto* printers = dialog.findChild<QComboBox*>(QStringLiteral("printers"))) {
    // As wide as its longest name in the zoomed font: the dialog grows to it.
    printers->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    // Filled as the dialog shows.
    QObject::connect(printers->model(), &QAbstractItemModel::rowsInserted, printers,
                     [printers] { SayRowsInWords(printers); });
    SayRowsInWords(printers);
  }
  if (auto* browse = dialog.findChild<QToolButton*>(QStringLiteral("fileBrowser"))) {
    browse->setAccessibleName(QStringLiteral("Choose the file"));
  }
  TellWhyAFileCannotBeWritten(dialog);
  dialog.setWindowModality(Qt::ApplicationModal);
  if (dialog.exec() != QDialog::Accepted) return false;
  lightBackground = light->isChecked();
  return true;
}

FileOutcome RealWriteFileBytes(QFileDevice& file, const QByteArray& bytes) {
  // A disk that takes part of a write gives no reason; asked for the rest,
  // it says why it refuses.
  qint64 written = 0;
  while (written < bytes.size()) {
    const qint64 taken = file.write(bytes.constData() + written, bytes.size() - written);
    if (taken <= 0) return ProblemOf(file);
    written += taken;
  }
  // A file keeps up to 16 KB in its buffer until it is closed, where a
  // failure to write them goes unreported: flushed here, twice if the disk
  // took only part.
  if (!file.flush() && !file.flush()) return ProblemOf(file);
  return {};
}

QStringList DefaultOpenerCommand() { return {QStringLiteral("xdg-open")}; }

QStringList& OpenerCommand() {
  static QStringList command = DefaultOpenerCommand();
  return command;
}

// Whether a program that could not be started is there all the same,
// where the system looks for it: named by its path, or in a folder of
// PATH.
bool ThereThoughNotStarted(const QString& program) {
  if (program.contains(QLatin1Char('/'))) return QFileInfo::exists(program);
  for (const QString& folder : qEnvironmentVariable("PATH").split(QLatin1Char(':'))) {
    if (!folder.isEmpty() && QFileInfo::exists(QDir(folder).filePath(program))) return true;
  }
  return false;
}

void RealOpenDocument(const QString& path, DocumentOpened done) {
  const QStringList command = OpenerCommand();
  // No parent: the opener may outlive the program (some openers wait for
  // the viewer they start), and it deletes itself when it ends.
  auto* opener = new QProcess;
  opener->setProgram(command.front());
  opener->setArguments(command.mid(1) << path);
  // Its messages go where ours go; nothing is kept in memory.
  opener->setProcessChannelMode(QProcess::ForwardedChannels);
  opener->setStandardInputFile(QProcess::nullDevice());
  auto answer = std::make_shared<DocumentOpened>(std::move(done));
  auto finish = [opener, answer](DocumentOpening outcome) {
    if (*answer) {
      const DocumentOpened once = std::exchange(*answer, nullptr);
      once(outcome);
    }
    opener->deleteLater();
  };
  QObject::connect(
      opener, &QProcess::finished, opener, [finish](int exitCode, QProcess::ExitStatus status) {
        finish(status == QProcess::NormalExit && exitCode == 0 ? DocumentOpening::Opened
                                                               : DocumentOpening::Failed);
      });
  QObject::connect(opener, &QProcess::errorOccurred, opener,
                   [finish, program = command.front()](QProcess::ProcessError e) {
                     // A crash also ends in finished; only a failed start
                     // ends here alone.
                     if (e != QProcess::FailedToStart) return;
                     finish(ThereThoughNotStarted(program) ? DocumentOpening::OpenerCannotRun
                                                           : DocumentOpening::OpenerMissing);
                   });
  opener->start();
}

SystemServices& Current() {
  static SystemServices services{RealShowMessage, RealAskSavePicturePath, RealOpenDocument,
                                 RealAskPrinter,  RealWriteFileBytes,     PrintOnPrinter};
  return services;
}

}  // namespace

QString WithFilterSuffix(const QString& path, const QString& filter) {
  if (path.isEmpty()) return path;
  if (!QFileInfo(path).suffix().isEmpty()) return path;
  const QString suffix = FilterSuffix(filter);
  if (suffix.isEmpty()) return path;
  QString result = path;
  if (!result.endsWith(QLatin1Char('.'))) result += QLatin1Char('.');
  return result + suffix;
}

PictureName CheckedPictureName(const QString& path, const QString& filter) {
  // The most bytes a file name may take on the disks Corvanel writes to.
  constexpr qsizetype kNameBytes = 255;
  const qsizetype slash = path.lastIndexOf(QLatin1Char('/')) + 1;
  QString name = path.mid(slash);
  if (name.isEmpty() && slash > 0) {
    return {{},
            QStringLiteral("A name that ends in \"/\" names a folder, not a file.\nType a "
                           "file name after the \"/\".")};
  }
  for (const QChar c : name) {
    // Unicode's own line and paragraph separators break a line as a line
    // feed does.
    if (c.category() == QChar::Other_Control || c.category() == QChar::Separator_Line ||
        c.category() == QChar::Separator_Paragraph) {
      return {{},
              QStringLiteral("A file name cannot hold a tab, a line break or another control "
                             "character.\nType the name again without it.")};
    }
  }
  while (name.endsWith(QLatin1Char(' ')) || name.endsWith(QLatin1Char('.'))) name.chop(1);
  if (name.isEmpty()) {
    return {{}, QStringLiteral("A file name needs more than dots and spaces.")};
  }
  const QString result = WithFilterSuffix(path.left(slash) + name, filter);
  const qsizetype bytes = result.mid(slash).toUtf8().size();
  if (bytes > kNameBytes) {
    return {{},
            QStringLiteral("The file name is too long: it takes %1 bytes, and a file name holds "
                           "at most %2 (an accented letter takes two).")
                .arg(bytes)
                .arg(kNameBytes)};
  }
  return {result, {}};
}

void ShowMessage(QWidget* parent, const QString& text) { Current().showMessage(parent, text); }

QString AskSavePicturePath(QWidget* parent, SaveQuestion& question) {
  return Current().askSavePicturePath(parent, question);
}

bool AskPrinter(QWidget* parent, QPrinter& printer, bool& lightBackground) {
  return Current().askPrinter(parent, printer, lightBackground);
}

FileOutcome WriteFileBytes(QFileDevice& file, const QByteArray& bytes) {
  return Current().writeFileBytes(file, bytes);
}

PrintAnswer PrintPage(QPrinter& printer, const PagePaint& paint) {
  return Current().printPage(printer, paint);
}

void OpenDocument(const QString& path, DocumentOpened done) {
  Current().openDocument(path, std::move(done));
}

QStringList DocumentOpenerCommand() { return OpenerCommand(); }

void SetDocumentOpenerCommand(const QStringList& command) {
  OpenerCommand() = command.isEmpty() ? DefaultOpenerCommand() : command;
}

SystemServices ReplaceSystemServices(SystemServices services) {
  SystemServices& current = Current();
  SystemServices previous = current;
  current.showMessage = services.showMessage ? std::move(services.showMessage) : RealShowMessage;
  current.askSavePicturePath =
      services.askSavePicturePath ? std::move(services.askSavePicturePath) : RealAskSavePicturePath;
  current.openDocument =
      services.openDocument ? std::move(services.openDocument) : RealOpenDocument;
  current.askPrinter = services.askPrinter ? std::move(services.askPrinter) : RealAskPrinter;
  current.writeFileBytes =
      services.writeFileBytes ? std::move(services.writeFileBytes) : RealWriteFileBytes;
  current.printPage = services.printPage ? std::move(services.printPage) : PrintOnPrinter;
  return previous;
}

}  // namespace corvanel
