#include "platform/system_services.h"

#include <gtest/gtest.h>

#include "platform/qt_printers.h"
#include "platform/spoken_text.h"
#include "platform/zoom_style.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QToolTip>
#include <QUrl>
#include <QWidget>

#include <functional>
#include <optional>

#include "support/link_chain.h"
#include "support/waiting.h"

namespace corvanel {
namespace {

using test_support::Reached;

TEST(SystemServicesTest, ReplacedServicesAnswerAndTheRealOnesComeBack) {
  QStringList messages;
  QStringList asked;
  QStringList opened;
  QWidget parent;
  SystemServices fakes;
  fakes.showMessage = [&](QWidget* p, const QString& text) {
    EXPECT_EQ(p, &parent);
    messages << text;
  };
  fakes.askSavePicturePath = [&](QWidget*, SaveQuestion& question) {
    asked << question.Filters;
    question.LightBackground = false;
    return QString("/tmp/diagram.png");
  };
  fakes.openDocument = [&](const QString& path, DocumentOpened done) {
    opened << path;
    done(path.endsWith(".pdf") ? DocumentOpening::Opened : DocumentOpening::Failed);
  };
  const SystemServices real = ReplaceSystemServices(fakes);
  ASSERT_TRUE(real.showMessage && real.askSavePicturePath && real.openDocument);

  ShowMessage(&parent, "Picture was saved");
  SaveQuestion question{{"PNG (*.png)", "BMP (*.bmp)"}, "/tmp/Earth View.png", true};
  EXPECT_EQ(AskSavePicturePath(&parent, question), "/tmp/diagram.png");
  EXPECT_FALSE(question.LightBackground);
  QList<DocumentOpening> answers;
  const DocumentOpened record = [&](DocumentOpening outcome) { answers << outcome; };
  OpenDocument("docs/EarthSeasons.pdf", record);
  OpenDocument("docs", record);
  EXPECT_EQ(answers, (QList{DocumentOpening::Opened, DocumentOpening::Failed}));
  EXPECT_EQ(messages, QStringList{"Picture was saved"});
  EXPECT_EQ(asked, (QStringList{"PNG (*.png)", "BMP (*.bmp)"}));
  EXPECT_EQ(opened, (QStringList{"docs/EarthSeasons.pdf", "docs"}));

  // A partial set keeps the real services for what it leaves out.
  SystemServices partial;
  partial.openDocument = [](const QString&, DocumentOpened done) { done(DocumentOpening::Opened); };
  const SystemServices previous = ReplaceSystemServices(partial);
  EXPECT_TRUE(previous.showMessage && previous.askSavePicturePath && previous.openDocument);
  const SystemServices mixed = ReplaceSystemServices(real);
  using ShowFn = void (*)(QWidget*, const QString&);
  using AskFn = QString (*)(QWidget*, SaveQuestion&);
  ASSERT_NE(mixed.showMessage.target<ShowFn>(), nullptr);
  ASSERT_NE(mixed.askSavePicturePath.target<AskFn>(), nullptr);
  EXPECT_EQ(*mixed.showMessage.target<ShowFn>(), *real.showMessage.target<ShowFn>());
  EXPECT_EQ(*mixed.askSavePicturePath.target<AskFn>(), *real.askSavePicturePath.target<AskFn>());
  answers.clear();
  mixed.openDocument("anything", record);
  EXPECT_EQ(answers, QList{DocumentOpening::Opened});  // the partial set's own function
}

// Runs the real opener on a path and waits for its answer.
class DocumentOpenerTest : public testing::Test {
 protected:
  void TearDown() override { SetDocumentOpenerCommand({}); }

  // The answer, or nothing when none came; answeredAtOnce tells whether it
  // came before OpenDocument returned.
  std::optional<DocumentOpening> Open(const QString& path, bool* answeredAtOnce = nullptr) {
    std::optional<DocumentOpening> answer;
    OpenDocument(path, [&answer](DocumentOpening outcome) { answer = outcome; });
    if (answeredAtOnce != nullptr) *answeredAtOnce = answer.has_value();
    EXPECT_TRUE(Reached([&answer] { return answer.has_value(); }, "the opener's answer"));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return answer;
  }
};

// The file reaches the opener whole, as one argument, however odd its name
// (no shell reads it), and the answer is the opener's exit status, given
// after OpenDocument has returned.
TEST_F(DocumentOpenerTest, AnswersWithTheOpenersExitStatusLater) {
  EXPECT_EQ(DocumentOpenerCommand(), QStringList{"xdg-open"});
  QTemporaryDir dir;
  const QString odd = dir.filePath("Key Terms; $(rm -rf x) 'it''s' *.pdf");
  QFile file(odd);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.close();
  // "test -f <file>" succeeds only when it is given that very file.
  SetDocumentOpenerCommand({"test", "-f"});
  bool atOnce = true;
  EXPECT_EQ(Open(odd, &atOnce), DocumentOpening::Opened);
  EXPECT_FALSE(atOnce);
  EXPECT_EQ(Open(dir.filePath("missing.pdf"), &atOnce), DocumentOpening::Failed);
  EXPECT_FALSE(atOnce);
}

// An opener that cannot be started is told apart from one that fails: the
// fix is to install it, not a viewer; and one that is there, by its path
// or on PATH, but may not be run is told apart from a missing one.
TEST_F(DocumentOpenerTest, AnOpenerThatCannotStartIsMissingOrCannotRun) {
  QTemporaryDir dir;
  QFile notRunnable(dir.filePath("opener"));
  ASSERT_TRUE(notRunnable.open(QIODevice::WriteOnly) && notRunnable.write("#!/bin/sh\n") > 0);
  notRunnable.close();
  ASSERT_TRUE(notRunnable.setPermissions(QFile::ReadOwner | QFile::WriteOwner));
  const QByteArray path = qgetenv("PATH");
  qputenv("PATH", dir.path().toLocal8Bit() + ":" + path);
  const struct {
    QString opener;
    DocumentOpening told;
  } cases[] = {
      {dir.filePath("no-such-opener"), DocumentOpening::OpenerMissing},
      {"no-such-opener", DocumentOpening::OpenerMissing},
      {dir.filePath("opener"), DocumentOpening::OpenerCannotRun},
      {"opener", DocumentOpening::OpenerCannotRun},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.opener.toStdString());
    SetDocumentOpenerCommand({c.opener});
    EXPECT_EQ(Open(dir.filePath("EarthSeasons.pdf")), c.told);
  }
  qputenv("PATH", path);
  SetDocumentOpenerCommand({});
  EXPECT_EQ(DocumentOpenerCommand(), QStringList{"xdg-open"});
}

// Runs `inspect` on the first modal dialog once it shows, from the event
// loop the dialog runs.
template <typename Dialog, typename Inspect>
void WhenShown(Inspect inspect) {
  auto* timer = new QTimer;
  timer->setInterval(10);
  QObject::connect(timer, &QTimer::timeout, [timer, inspect] {
    auto* dialog = qobject_cast<Dialog*>(QApplication::activeModalWidget());
    if (dialog == nullptr) return;
    timer->stop();
    timer->deleteLater();
    inspect(*dialog);
  });
  timer->start();
}

// The real save dialog opens in the proposed folder with the proposed name
// and the choice of background as given, and hands back the user's. A
// reader hears each file type by its name alone and the background's
// choice in words.
TEST(RealDialogsTest, SaveDialogProposesAFileAndHoldsTheBackgroundChoice) {
  QTemporaryDir dir;
  SaveQuestion question{{"PNG (*.png)", "PDF (*.pdf)"}, dir.filePath("Earth View.png"), true};
  WhenShown<QFileDialog>([&](QFileDialog& dialog) {
    EXPECT_EQ(QDir(dialog.directory()).canonicalPath(), QDir(dir.path()).canonicalPath());
    auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->text(), "Earth View.png");
    auto* light = dialog.findChild<QCheckBox*>("LightBackgroundCheckBox");
    ASSERT_NE(light, nullptr);
    EXPECT_TRUE(light->isChecked());
    EXPECT_TRUE(light->text().startsWith("Light background (saves ink)"));
    EXPECT_EQ(light->accessibleName(), "Light background, saves ink, for PDF and SVG");
    auto* types = dialog.findChild<QComboBox*>("fileTypeCombo");
    ASSERT_NE(types, nullptr);
    ASSERT_EQ(types->count(), 2);
    EXPECT_EQ(types->itemText(1), "PDF (*.pdf)");
    EXPECT_EQ(types->itemData(1, Qt::AccessibleTextRole).toString(), "PDF");
    light->setChecked(false);
    name->setText("handout");
    dialog.selectNameFilter("PDF (*.pdf)");
    QMetaObject::invokeMethod(&dialog, "accept");
  });
  EXPECT_EQ(QDir::cleanPath(AskSavePicturePath(nullptr, question)),
            QDir(dir.path()).filePath("handout.pdf"));
  EXPECT_FALSE(question.LightBackground);

  WhenShown<QFileDialog>([](QFileDialog& dialog) { dialog.reject(); });
  EXPECT_EQ(AskSavePicturePath(nullptr, question), QString());
}

// Answers every question a message box asks while it lives, by a key, and
// notes the questions (and what a box only tells); `meanwhile` runs while
// the first question shows, before it is answered.
class QuestionAnswerer {
 public:
  explicit QuestionAnswerer(Qt::Key key, std::function<void()> meanwhile = {}) {
    timer_.setInterval(10);
    QObject::connect(&timer_, &QTimer::timeout, [this, key, meanwhile] {
      auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
      // A button pressed by its key is clicked a moment later: once.
      if (box == nullptr || !box->isVisible() || box->property("answered").toBool()) return;
      box->setProperty("answered", true);
      if (meanwhile && asked_.isEmpty()) meanwhile();
      asked_ << box->text();
      Note(*box);
      // A box that only tells is closed.
      QTest::keyClick(box, box->button(QMessageBox::Yes) == nullptr ? Qt::Key_Return : key);
    });
    timer_.start();
  }
  const QStringList& Asked() const { return asked_; }

  // How each box showed its text, and what a reader heard of it.
  struct Shown {
    QString Text;
    bool AsWritten = false;  // drawn as written, never as markup
    QString Heard;
    bool FitsTheScreen = false;
  };
  const QList<Shown>& Boxes() const { return boxes_; }

 private:
  void Note(QMessageBox& box) {
    auto* label = box.findChild<QLabel*>("qt_msgbox_label");
    QAccessibleInterface* reader =
        label != nullptr ? QAccessible::queryAccessibleInterface(label) : nullptr;
    boxes_ << Shown{box.text(), label != nullptr && label->textFormat() == Qt::PlainText,
                    reader != nullptr ? reader->text(QAccessible::Name) : QString(),
                    box.frameGeometry().width() <= box.screen()->availableGeometry().width() &&
                        box.frameGeometry().height() <= box.screen()->availableGeometry().height()};
  }

  QTimer timer_;
  QStringList asked_;
  QList<Shown> boxes_;
};

// Typed into the real save dialog by keys, beside a picture already there,
// a name is asked about as the file it will really be: the chosen format's
// suffix added to a name without one, before the question whether to
// replace it; only the name the user agreed to comes back.
TEST(RealDialogsTest, SaveDialogAsksAboutTheNameTheFileWillHave) {
  QTemporaryDir dir;
  QFile existing(dir.filePath("Earth View.png"));
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly) && existing.write("keep") == 4);
  existing.close();
  const QString replace = "Earth View.png already exists.\nDo you want to replace it?";
  const struct {
    const char* typed;
    const char* filter;
    Qt::Key answer;     // to the question, if one comes
    QString asked;      // the question, or none
    const char* saved;  // the name handed back; nullptr: none (cancelled)
  } cases[] = {
      {"Earth View", "PNG (*.png)", Qt::Key_Y, replace, "Earth View.png"},
      {"Earth View", "PNG (*.png)", Qt::Key_N, replace, nullptr},
      {"Earth View", "PNG (*.png)", Qt::Key_Return, replace, nullptr},
      {"Earth View.png", "PNG (*.png)", Qt::Key_Y, replace, "Earth View.png"},
      {"Earth View.", "PNG (*.png)", Qt::Key_Y, replace, "Earth View.png"},
      {"Earth View", "PDF (*.pdf)", Qt::Key_Y, {}, "Earth View.pdf"},
      {"Earth View.pdf", "PNG (*.png)", Qt::Key_Y, {}, "Earth View.pdf"},
      {"Earth View.xyz", "PNG (*.png)", Qt::Key_Y, {}, "Earth View.xyz"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.typed) + " as " + c.filter);
    SaveQuestion question{{"PNG (*.png)", "PDF (*.pdf)"}, dir.filePath("Earth View.png"), true};
    QuestionAnswerer answerer(c.answer);
    WhenShown<QFileDialog>([&](QFileDialog& dialog) {
      dialog.selectNameFilter(c.filter);
      auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
      ASSERT_NE(name, nullptr);
      name->setFocus();
      QTest::keyClick(name, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(name, c.typed);
      // Enter closes the list of names that match, if it shows, then saves.
      for (int i = 0; i < 3 && dialog.isVisible() && answerer.Asked().isEmpty(); ++i) {
        QWidget* focus = QApplication::focusWidget();
        QTest::keyClick(focus != nullptr ? focus : name, Qt::Key_Return);
      }
      // Not replaced: the dialog stays, and Escape closes it.
      if (dialog.isVisible()) QTest::keyClick(&dialog, Qt::Key_Escape);
    });
    const QString path = AskSavePicturePath(nullptr, question);
    EXPECT_EQ(answerer.Asked().join('|').toStdString(), c.asked.toStdString());
    EXPECT_EQ(path.toStdString(), c.saved != nullptr ? dir.filePath(c.saved).toStdString() : "");
  }
  ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
  EXPECT_EQ(existing.readAll(), "keep");
}

// Types a name into the real save dialog (as pasted, so that a tab stays
// in it) and presses Enter; the dialog then closes by Escape if it stayed.
void TypeNameAndSave(QFileDialog& dialog, const QString& typed) {
  auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
  ASSERT_NE(name, nullptr);
  name->setFocus();
  name->setText(typed);
  QTest::keyClick(name, Qt::Key_Return);
  if (dialog.isVisible()) QTest::keyClick(&dialog, Qt::Key_Escape);
}

// The save dialog refuses, with the reason, a name no file can have and a
// folder of the name; it asks nothing about a name whose suffix Corvanel
// does not write (refused after it), and about a link it names where the
// picture will really be written, at the end of a chain of as many links
// as the system follows; a longer chain it leaves to the save to refuse.
TEST(RealDialogsTest, SaveDialogRefusesOrAsksBeforeAnythingIsWritten) {
  QTemporaryDir dir;
  ASSERT_TRUE(QDir(dir.path()).mkdir("Folder.png"));
  QFile existing(dir.filePath("notes.xyz"));
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly) && existing.write("keep") == 4);
  existing.close();
  const QString elsewhere = dir.filePath("elsewhere/orbit.png");
  ASSERT_TRUE(QDir(dir.path()).mkdir("elsewhere"));
  ASSERT_TRUE(QFile::link(elsewhere, dir.filePath("link.png")));
  ASSERT_TRUE(QDir(dir.path()).mkdir("chains"));
  const QString chains = QFileInfo(dir.filePath("chains")).canonicalFilePath();
  ASSERT_TRUE(test_support::MakeLink(test_support::MakeLinkChain(chains, 39, "../notes.xyz"),
                                     dir.filePath("chain.png")));
  ASSERT_TRUE(test_support::MakeLink("chain.png", dir.filePath("chain41.png")));
  const QString control =
      "A file name cannot hold a tab, a line break or another control character.\nType the "
      "name again without it.";
  const struct {
    QString typed;
    QString asked;      // the refusal or the question, or none
    const char* saved;  // the name handed back; nullptr: none
  } cases[] = {
      {"a\tb.png", control, nullptr},
      {"newdir/",
       "A name that ends in \"/\" names a folder, not a file.\nType a file name after the "
       "\"/\".",
       nullptr},
      {QString(130, QChar(0xe9)),
       "The file name is too long: it takes 264 bytes, and a file name holds at most 255 (an "
       "accented letter takes two).",
       nullptr},
      {"Folder", "\"Folder.png\" is a folder.\nChoose another name for the picture.", nullptr},
      {"notes.xyz", {}, "notes.xyz"},
      {"a.png.", {}, "a.png"},
      {"link",
       "link.png is a link: the picture will be written to \"" + elsewhere +
           "\".\nDo you want to save it there?",
       "link.png"},
      {"chain",
       "chain.png is a link to \"" + QFileInfo(existing).canonicalFilePath() +
           "\", which already exists.\nDo you want to replace it?",
       "chain.png"},
      {"chain41", {}, "chain41.png"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed.left(20).toStdString());
    SaveQuestion question{{"PNG (*.png)", "PDF (*.pdf)"}, dir.filePath("Earth View.png"), true};
    QuestionAnswerer answerer(c.saved != nullptr ? Qt::Key_Y : Qt::Key_Return);
    WhenShown<QFileDialog>([&](QFileDialog& dialog) { TypeNameAndSave(dialog, c.typed); });
    const QString path = AskSavePicturePath(nullptr, question);
    EXPECT_EQ(answerer.Asked().join('|'), c.asked);
    EXPECT_EQ(path, c.saved != nullptr ? dir.filePath(c.saved) : QString());
  }
  EXPECT_FALSE(QFileInfo::exists(elsewhere));
  ASSERT_TRUE(existing.open(QIODevice::ReadOnly));
  EXPECT_EQ(existing.readAll(), "keep");
}

// What changed on the disk while the question showed is told once it is
// answered, and the dialog stays for another choice: a folder made in the
// file's place (Qt would open it without a word), a link turned elsewhere.
TEST(RealDialogsTest, SaveDialogTellsWhatChangedWhileItAsked) {
  QTemporaryDir dir;
  const QString file = dir.filePath("orbit.png");
  const QString other = dir.filePath("other.png");
  const struct {
    const char* what;
    bool link;
    std::function<void()> change;
    QString told;
  } cases[] = {
      {"a folder in the file's place", false,
       [&] { EXPECT_TRUE(QFile::remove(file) && QDir().mkdir(file)); },
       "\"" + file + "\" became a folder while you were asked.\nChoose another name."},
      {"a link turned elsewhere", true,
       [&] { EXPECT_TRUE(QFile::remove(file) && QFile::link(other, file)); },
       "orbit.png was changed while you were asked: it now leads to \"" + other +
           "\".\nChoose the name again."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    QDir(file).removeRecursively();
    QFile::remove(file);
    QFile existing(c.link ? dir.filePath("first.png") : file);
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly) && existing.write("keep") == 4);
    existing.close();
    if (c.link) {
      ASSERT_TRUE(QFile::link(existing.fileName(), file));
    }
    SaveQuestion question{{"PNG (*.png)"}, file, true};
    QuestionAnswerer answerer(Qt::Key_Y, c.change);
    WhenShown<QFileDialog>([&](QFileDialog& dialog) { TypeNameAndSave(dialog, "orbit.png"); });
    EXPECT_EQ(AskSavePicturePath(nullptr, question), QString());
    ASSERT_EQ(answerer.Asked().size(), 2);
    EXPECT_EQ(answerer.Asked()[1], c.told);
  }
}

// Chooses Print to File in the real print dialog, names the file and
// presses OK; the dialog then closes by Cancel if it stayed.
void PrintToFileNamed(QPrintDialog& dialog, const QString& name) {
  auto* printers = dialog.findChild<QComboBox*>("printers");
  auto* file = dialog.findChild<QLineEdit*>("filename");
  auto* buttons = dialog.findChild<QDialogButtonBox*>();
  ASSERT_TRUE(printers != nullptr && file != nullptr && buttons != nullptr);
  printers->setCurrentIndex(printers->count() - 1);  // Print to File (PDF)
  ASSERT_TRUE(file->isEnabled());
  file->setText(name);
  buttons->button(QDialogButtonBox::Ok)->click();
  if (dialog.isVisible()) dialog.reject();
}

// A name found on the disk or a print queue's name that looks like markup
// is shown as written, and heard so, in each box that can show one: a
// message, the save dialog's refusal and its question about a link, the
// print dialog's own question before a file is replaced; and in a
// tooltip: a folder's in the save dialog's side bar, a control's own.
TEST(RealDialogsTest, MarkupInANameIsShownAndHeardAsWritten) {
  const QString markups[] = {"<h1>Big", "<i>tagged", "<font color=white>",
                             "<img src=x width=3000 height=3000>"};
  for (const QString& markup : markups) {
    SCOPED_TRACE(markup.toStdString());
    QTemporaryDir dir;
    const QDir root(QFileInfo(dir.path()).canonicalFilePath());
    const QString folder = root.filePath("in " + markup);
    ASSERT_TRUE(root.mkdir(markup + ".png") && root.mkdir(folder));
    ASSERT_TRUE(QFile::link(folder + "/orbit.png", root.filePath("link.png")));
    QFile existing(root.filePath(markup + ".pdf"));
    ASSERT_TRUE(existing.open(QIODevice::WriteOnly) && existing.write("keep") == 4);
    existing.close();
    QuestionAnswerer answerer(Qt::Key_N);

    ShowMessage(nullptr,
                "The diagram was not printed: the printer \"" + markup + "\" did not take it.");
    QString tip;
    for (const char* typed : {"", "link.png"}) {
      SaveQuestion question{{"PNG (*.png)"}, root.filePath("Earth View.png"), true};
      WhenShown<QFileDialog>([&](QFileDialog& dialog) {
        if (*typed != '\0') {
          TypeNameAndSave(dialog, typed);
          return;
        }
        // The folder in the side bar, its path told when the pointer rests
        // on it; then typed, which is refused.
        auto* sidebar = dialog.findChild<QAbstractItemView*>("sidebar");
        ASSERT_NE(sidebar, nullptr);
        dialog.setSidebarUrls({QUrl::fromLocalFile(folder)});
        const QRect row = sidebar->visualRect(sidebar->model()->index(0, 0));
        QHelpEvent rest(QEvent::ToolTip, row.center(),
                        sidebar->viewport()->mapToGlobal(row.center()));
        QApplication::sendEvent(sidebar->viewport(), &rest);
        tip = QToolTip::text();
        TypeNameAndSave(dialog, markup);
      });
      EXPECT_EQ(AskSavePicturePath(nullptr, question), QString());
    }
    EXPECT_EQ(tip, Qt::convertFromPlainText(folder, Qt::WhiteSpaceNormal));
    // A control's own tooltip that tells why a typed value is refused.
    QPushButton ok("OK");
    ok.setToolTip("The zone \"" + markup + "\" is not known.");
    ok.show();
    QHelpEvent rest(QEvent::ToolTip, QPoint(5, 5), ok.mapToGlobal(QPoint(5, 5)));
    QApplication::sendEvent(&ok, &rest);
    EXPECT_EQ(QToolTip::text(), Qt::convertFromPlainText(ok.toolTip(), Qt::WhiteSpaceNormal));

    QPrinter printer;
    bool light = true;
    WhenShown<QPrintDialog>(
        [&](QPrintDialog& dialog) { PrintToFileNamed(dialog, existing.fileName()); });
    EXPECT_FALSE(AskPrinter(nullptr, printer, light));

    ASSERT_EQ(answerer.Boxes().size(), 4) << answerer.Asked().join("|").toStdString();
    for (const QuestionAnswerer::Shown& box : answerer.Boxes()) {
      SCOPED_TRACE(box.Text.toStdString());
      EXPECT_TRUE(box.Text.contains(markup));
      EXPECT_TRUE(box.AsWritten);
      EXPECT_TRUE(box.Heard == box.Text || box.Heard == SpokenText(box.Text));
      EXPECT_TRUE(box.FitsTheScreen);
    }
  }
}

// A name longer than a file name may be is told under it as it is typed
// (Qt only greys out Save), and the words go once the name is shortened.
TEST(RealDialogsTest, SaveDialogTellsATooLongNameAsItIsTyped) {
  QTemporaryDir dir;
  SaveQuestion question{{"PNG (*.png)"}, dir.filePath("Earth View.png"), true};
  WhenShown<QFileDialog>([&](QFileDialog& dialog) {
    auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
    auto* problem = dialog.findChild<QLabel*>("NameProblemLabel");
    ASSERT_NE(name, nullptr);
    ASSERT_NE(problem, nullptr);
    EXPECT_TRUE(problem->isHidden());
    name->setText(QString(300, 'a'));
    EXPECT_FALSE(problem->isHidden());
    EXPECT_EQ(problem->text(),
              "The file name is too long: it takes 304 bytes, and a file name holds at most 255 "
              "(an accented letter takes two).");
    name->setText("orbit");
    EXPECT_TRUE(problem->isHidden());
    dialog.reject();
  });
  EXPECT_EQ(AskSavePicturePath(nullptr, question), QString());
}

// Print to File onto a folder that is gone or a disk that cannot be
// written, or through more links than the system follows: the dialog lets
// the file through, unasked, for the print to say why, naming it, as a
// saved picture does; a file already there is still asked about before it
// is replaced, through a link by the file it leads to.
TEST(RealDialogsTest, PrintDialogLeavesAnUnwritableFileToThePrintToTell) {
  QTemporaryDir dir;
  QFile existing(dir.filePath("handout.pdf"));
  ASSERT_TRUE(existing.open(QIODevice::WriteOnly) && existing.write("keep") == 4);
  existing.close();
  const QString longChain = test_support::MakeLinkChain(dir.path(), 41, "handout.pdf");
  // Forty links in all: link.pdf, then l3 … l41.
  ASSERT_TRUE(test_support::MakeLink("l3", dir.filePath("link.pdf")));
  const struct {
    QString file;
    QString asked;
  } cases[] = {
      {dir.filePath("gone/handout.pdf"), {}},
      {dir.filePath("handout.pdf/inside.pdf"), {}},
      {dir.filePath("handout.pdf"),
       dir.filePath("handout.pdf") + " already exists.\nDo you want to overwrite it?"},
      {longChain, {}},
      {dir.filePath("link.pdf"), "link.pdf is a link to \"" +
                                     QFileInfo(existing).canonicalFilePath() +
                                     "\", which already exists.\nDo you want to replace it?"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file.toStdString());
    QPrinter printer;
    bool light = true;
    QuestionAnswerer answerer(Qt::Key_Y);
    WhenShown<QPrintDialog>([&](QPrintDialog& dialog) { PrintToFileNamed(dialog, c.file); });
    EXPECT_TRUE(AskPrinter(nullptr, printer, light));
    EXPECT_EQ(answerer.Asked().join('|'), c.asked);
    EXPECT_EQ(printer.outputFileName(), c.file);
  }
}

// The real print dialog holds "Light background (saves ink)" among its
// options, shown as given; a cancel leaves the choice as it was. The
// button that shows "..." is named for readers.
TEST(RealDialogsTest, PrintDialogHoldsTheBackgroundChoice) {
  for (const bool shown : {true, false}) {
    QPrinter printer;
    bool light = shown;
    WhenShown<QPrintDialog>([&](QPrintDialog& dialog) {
      auto* box = dialog.findChild<QCheckBox*>("LightBackgroundCheckBox");
      ASSERT_NE(box, nullptr);
      EXPECT_EQ(box->text(), "Light background (saves ink)");
      EXPECT_EQ(box->accessibleName(), "Light background, saves ink");
      EXPECT_EQ(box->isChecked(), shown);
      auto* browse = dialog.findChild<QToolButton*>("fileBrowser");
      ASSERT_NE(browse, nullptr);
      EXPECT_EQ(browse->text(), "...");
      EXPECT_EQ(browse->accessibleName(), "Choose the file");
      auto* printers = dialog.findChild<QComboBox*>("printers");
      ASSERT_NE(printers, nullptr);
      EXPECT_EQ(printers->itemData(printers->count() - 1, Qt::AccessibleTextRole).toString(),
                "Print to File, PDF");
      box->setChecked(!shown);
      dialog.reject();
    });
    EXPECT_FALSE(AskPrinter(nullptr, printer, light));
    EXPECT_EQ(light, shown);
  }
}

// At a high zoom the printer's name shows whole, the PDF file's last.
TEST(RealDialogsTest, PrintDialogShowsThePrintersNameWholeAtAHighZoom) {
  SetInterfaceZoom(2.83);
  QPrinter printer;
  bool light = true;
  WhenShown<QPrintDialog>([&](QPrintDialog& dialog) {
    auto* printers = dialog.findChild<QComboBox*>("printers");
    ASSERT_NE(printers, nullptr);
    printers->setCurrentIndex(printers->count() - 1);
    const int text = printers->fontMetrics().horizontalAdvance(printers->currentText());
    EXPECT_GE(printers->width(), text) << printers->currentText().toStdString();
    dialog.reject();
  });
  EXPECT_FALSE(AskPrinter(nullptr, printer, light));
  SetInterfaceZoom(1.0);
}

struct SuffixCase {
  const char* path;
  const char* filter;
  const char* expected;
};

class FilterSuffixTest : public testing::TestWithParam<SuffixCase> {};

TEST_P(FilterSuffixTest, AddsTheChosenFormatsSuffixOnlyWhenMissing) {
  const SuffixCase& c = GetParam();
  EXPECT_EQ(WithFilterSuffix(c.path, c.filter), QString(c.expected));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FilterSuffixTest,
    testing::Values(SuffixCase{"/tmp/orbit", "PNG image (*.png)", "/tmp/orbit.png"},
                    SuffixCase{"/tmp/orbit.bmp", "PNG image (*.png)", "/tmp/orbit.bmp"},
                    SuffixCase{"/tmp/orbit.", "JPEG image (*.jpg *.jpeg)", "/tmp/orbit.jpg"},
                    SuffixCase{"/tmp/v1.2/orbit", "BMP (*.bmp)", "/tmp/v1.2/orbit.bmp"},
                    SuffixCase{"/tmp/orbit", "All files (*)", "/tmp/orbit"},
                    SuffixCase{"", "PNG image (*.png)", ""}));

// A name as the file it will be: trailing spaces and dots go, as file
// managers take them off; a control character or a line break, more than
// a file name's 255 bytes (an accented letter takes two), or a folder with
// no file name after it is refused with the reason.
TEST(PictureNameTest, TrimsTrailingSpacesAndDotsAndRefusesWhatNoFileCanBeNamed) {
  const QString control =
      "A file name cannot hold a tab, a line break or another control character.\nType the "
      "name again without it.";
  const QString folderOnly =
      "A name that ends in \"/\" names a folder, not a file.\nType a file name after the \"/\".";
  const auto tooLong = [](int bytes) {
    return QStringLiteral(
               "The file name is too long: it takes %1 bytes, and a file name holds "
               "at most 255 (an accented letter takes two).")
        .arg(bytes);
  };
  const struct {
    QString typed;
    QString path;
    QString problem;
  } cases[] = {
      {"/tmp/a.png.", "/tmp/a.png", {}},
      {"/tmp/a.png. . ", "/tmp/a.png", {}},
      {"/tmp/Earth View ", "/tmp/Earth View.png", {}},
      {"/tmp/Earth View.", "/tmp/Earth View.png", {}},
      {"/tmp/v1.2/ orbit", "/tmp/v1.2/ orbit.png", {}},
      {"/tmp/a\tb.png", {}, control},
      {"/tmp/a.png\n", {}, control},
      {"/tmp/a\x7f.png", {}, control},
      {"/tmp/a" + QString(QChar(0x2028)) + ".png", {}, control},
      {"/tmp/a" + QString(QChar(0x2029)) + ".png", {}, control},
      {"/tmp/a" + QString(QChar(0x85)) + ".png", {}, control},
      {"/tmp/. .", {}, "A file name needs more than dots and spaces."},
      {"/tmp/newdir/", {}, folderOnly},
      {"/tmp/newdir/. ", {}, "A file name needs more than dots and spaces."},
      {"/tmp/" + QString(251, 'a'), "/tmp/" + QString(251, 'a') + ".png", {}},
      {"/tmp/" + QString(252, 'a'), {}, tooLong(256)},
      {"/tmp/" + QString(125, QChar(0xe9)) + "a",
       "/tmp/" + QString(125, QChar(0xe9)) + "a.png",
       {}},
      {"/tmp/" + QString(126, QChar(0xe9)) + ".png", {}, tooLong(256)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed.left(40).toStdString());
    const PictureName name = CheckedPictureName(c.typed, "PNG (*.png)");
    EXPECT_EQ(name.Path, c.path);
    EXPECT_EQ(name.Problem, c.problem);
  }
}

}  // namespace
}  // namespace corvanel
