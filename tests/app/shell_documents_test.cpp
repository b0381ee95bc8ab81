// The seven document commands: the file handed to the system, or the
// command's own message when the "docs" folder or the file is missing.
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "shell_fixture.h"
#include "support/waiting.h"

namespace corvanel {
namespace {

using test_support::Reached;

struct Document {
  const char* item;
  const char* file;
  const char* missing;
  const char* unopened;  // the file is there but the system cannot open it
};

const Document kDocuments[] = {
    {"ChallengesDeclinationCircleChallenges1", "DeclinationCircleChallenges1.pdf",
     "Declination Circle Challenges #1 file is not present. Please check application files.",
     "The document \"Declination Circle Challenges #1\" could not be opened. A PDF viewer is "
     "needed to read it."},
    {"ChallengesDeclinationCircleChallenge2", "DeclinationCircleChallenges2.pdf",
     "Declination Circle Challenges #2 file is not present. Please check application files.",
     "The document \"Declination Circle Challenge #2\" could not be opened. A PDF viewer is needed "
     "to read it."},
    {"ChallengesEarthsSeasons", "EarthSeasons.pdf",
     "Earth Seasons file is not present. Please check application files.",
     "The document \"Earth's Seasons\" could not be opened. A PDF viewer is needed to read it."},
    {"SupportDocumentsKeyTerms", "CorvanelKeyTerms.pdf",
     "Key Terms file is not present. Please check application files.",
     "The document \"Key Terms\" could not be opened. A PDF viewer is needed to read it."},
    {"SupportDocumentsUsingDeclinationCircles", "UsingDeclinationCircles.pdf",
     "Using Declination Circles file is not present. Please check application files.",
     "The document \"Using Declination Circles\" could not be opened. A PDF viewer is needed to "
     "read it."},
    {"SupportDocumentsTimeandDeclinationCircles", "CalculatingTimeWithDeclinationCircles.pdf",
     "Calculating Time With Declination Circles file is not present. Please check application "
     "files.",
     "The document \"Time and Declination Circles\" could not be opened. A PDF viewer is needed to "
     "read it."},
    {"SupportDocumentsBeamSpreadandEnergyBudgets", "DeclinationCirclesAndRadiationBudgets.pdf",
     "Beam Spread and Energy Budget file is not present. Please check application files.",
     "The document \"Beam Spread and Energy Budgets\" could not be opened. A PDF viewer is needed "
     "to read it."},
};

class DocumentsTest : public ShellTest {
 protected:
  // A "docs" folder under base holding every document except `skip`.
  QString MakeDocs(const QString& base, const QString& skip = {}) {
    QDir(base).mkpath("docs");
    const QDir docs(QDir(base).filePath("docs"));
    for (const Document& d : kDocuments) {
      if (skip != d.file) {
        QFile file(docs.filePath(d.file));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("%PDF-1.4\n");
      }
    }
    return docs.absolutePath();
  }

  QTemporaryDir beside;   // stands for the program's folder
  QTemporaryDir working;  // a second place to look in
};

TEST_F(DocumentsTest, EachCommandOpensItsOwnFile) {
  SetDocsSearchFolders({beside.path(), working.path()});
  const QString docs = MakeDocs(beside.path());
  for (const Document& d : kDocuments) {
    opened.clear();
    EXPECT_FALSE(window->RunMenuHandler(d.item)) << d.item;
    EXPECT_EQ(opened, QStringList{QDir(docs).filePath(d.file)}) << d.item;
  }
  EXPECT_TRUE(messages.isEmpty());

  // Chosen twice, the file is handed over twice: nothing is remembered.
  opened.clear();
  window->RunMenuHandler("ChallengesEarthsSeasons");
  window->RunMenuHandler("ChallengesEarthsSeasons");
  EXPECT_EQ(opened.size(), 2);
}

TEST_F(DocumentsTest, MissingFileGivesItsMessageOthersStillOpen) {
  SetDocsSearchFolders({beside.path()});
  MakeDocs(beside.path(), "EarthSeasons.pdf");
  for (const Document& d : kDocuments) {
    window->RunMenuHandler(d.item);
  }
  EXPECT_EQ(messages, QStringList{"Earth Seasons file is not present. Please check application "
                                  "files."});
  EXPECT_EQ(opened.size(), 6);
}

TEST_F(DocumentsTest, MissingFolderGivesEachCommandsMessage) {
  SetDocsSearchFolders({beside.path(), working.path()});
  for (const Document& d : kDocuments) {
    messages.clear();
    EXPECT_FALSE(window->RunMenuHandler(d.item));
    EXPECT_EQ(messages, QStringList{d.missing});
  }
  EXPECT_TRUE(opened.isEmpty());
}

// A folder carrying the document's name is not the document.
TEST_F(DocumentsTest, FolderNamedLikeTheFileIsNotTheFile) {
  SetDocsSearchFolders({beside.path()});
  const QString docs = MakeDocs(beside.path(), "CorvanelKeyTerms.pdf");
  QDir(docs).mkdir("CorvanelKeyTerms.pdf");
  window->RunMenuHandler("SupportDocumentsKeyTerms");
  EXPECT_EQ(messages,
            QStringList{"Key Terms file is not present. Please check application files."});
  EXPECT_TRUE(opened.isEmpty());
}

// An environment variable set for the length of a test, then put back.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const QString& value)
      : name_(name), had_(qEnvironmentVariableIsSet(name)), previous_(qgetenv(name)) {
    qputenv(name, value.toLocal8Bit());
  }
  ~ScopedEnvironment() {
    if (had_) {
      qputenv(name_, previous_);
    } else {
      qunsetenv(name_);
    }
  }

 private:
  const char* name_;
  bool had_;
  QByteArray previous_;
};

// "docs" is looked for beside the program, then in the installed data
// folder relative to it, then in the standard data folders (the user's,
// then the system's). A fake installed tree holds the program's folder
// and all four places; with "docs" in a place and every later one, the
// place wins.
TEST_F(DocumentsTest, DocsLookedForBesideInstalledThenStandardFolders) {
  QTemporaryDir root;
  const QDir tree(root.path());
  const QString program = tree.filePath("usr/bin");
  const ScopedEnvironment dataHome("XDG_DATA_HOME", tree.filePath("home/.local/share"));
  const ScopedEnvironment dataDirs("XDG_DATA_DIRS", tree.filePath("usr/local/share"));
  // The application's own folder under each data folder ("Quenmoor/Corvanel"
  // in the program).
  const QString appData =
      QDir(tree.filePath("home/.local/share"))
          .relativeFilePath(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation));
  ASSERT_FALSE(appData.isEmpty());
  ASSERT_FALSE(appData.startsWith(".."));
  const QStringList places = {
      program,
      tree.filePath("usr/share/corvanel"),
      tree.filePath("home/.local/share/" + appData),
      tree.filePath("usr/local/share/" + appData),
  };
  EXPECT_EQ(DocsSearchFoldersFor(program), places);
  SetDocsSearchFolders(DocsSearchFoldersFor(program));

  for (qsizetype first = places.size() - 1; first >= 0; --first) {
    SCOPED_TRACE(places[first].toStdString());
    const QString docs = MakeDocs(places[first]);
    opened.clear();
    window->RunMenuHandler("SupportDocumentsKeyTerms");
    EXPECT_EQ(opened, QStringList{QDir(docs).filePath("CorvanelKeyTerms.pdf")});
  }
  EXPECT_TRUE(messages.isEmpty());

  // A "docs" folder found first that lacks the document gives the message;
  // the lookup does not go on to the later places.
  QFile::remove(QDir(places[0]).filePath("docs/CorvanelKeyTerms.pdf"));
  opened.clear();
  window->RunMenuHandler("SupportDocumentsKeyTerms");
  EXPECT_TRUE(opened.isEmpty());
  EXPECT_EQ(messages,
            QStringList{"Key Terms file is not present. Please check application files."});
}

// The program itself looks around its own folder.
TEST_F(DocumentsTest, DefaultLookupStartsBesideTheProgram) {
  SetDocsSearchFolders({});
  const QString program = QCoreApplication::applicationDirPath();
  EXPECT_EQ(DocsSearchFolders(), DocsSearchFoldersFor(program));
  ASSERT_GE(DocsSearchFolders().size(), 2);
  EXPECT_EQ(DocsSearchFolders()[0], program);
  EXPECT_EQ(DocsSearchFolders()[1], QDir::cleanPath(program + "/../share/corvanel"));
}

// The system answers after the command has returned. The file is there, so
// an opener that fails (no application for PDF files) brings the message
// that the document, named as its menu item names it, could not be opened,
// not that it is missing; one that succeeds brings none.
TEST_F(DocumentsTest, FileTheSystemCannotOpenIsReportedWhenItAnswers) {
  SetDocsSearchFolders({beside.path()});
  MakeDocs(beside.path());
  for (const Document& d : kDocuments) {
    SCOPED_TRACE(d.item);
    messages.clear();
    openAnswers.clear();
    EXPECT_FALSE(window->RunMenuHandler(d.item));
    ASSERT_EQ(openAnswers.size(), 1);
    EXPECT_TRUE(messages.isEmpty());
    openAnswers.takeFirst()(DocumentOpening::Failed);
    EXPECT_EQ(messages, QStringList{d.unopened});
  }

  messages.clear();
  window->RunMenuHandler("SupportDocumentsKeyTerms");
  ASSERT_EQ(openAnswers.size(), 1);
  openAnswers.takeFirst()(DocumentOpening::Opened);
  EXPECT_TRUE(messages.isEmpty());
}

// The machine's own opener: one that reports a failure (no viewer for PDF
// files behind it) asks for a viewer; one that is not there at all
// (xdg-utils left out) names the package that brings it, and so does one
// that is there but cannot be run. None reports a present document
// missing.
TEST_F(DocumentsTest, WithoutAViewerOrAnOpenerThePresentDocumentNamesWhatIsMissing) {
  SetDocsSearchFolders({beside.path()});
  MakeDocs(beside.path());
  // Only the message box is faked: the real opener runs the command.
  SystemServices fakeMessages;
  fakeMessages.showMessage = [this](QWidget*, const QString& text) { messages << text; };
  ReplaceSystemServices(fakeMessages);
  // An opener whose file lost its mark as a program.
  QFile notRunnable(working.filePath("xdg-open"));
  ASSERT_TRUE(notRunnable.open(QIODevice::WriteOnly) && notRunnable.write("#!/bin/sh\n") > 0);
  notRunnable.close();
  const struct {
    QStringList opener;
    QString message;
  } cases[] = {
      {{"false"},
       "The document \"Earth's Seasons\" could not be opened. A PDF viewer is needed to read it."},
      {{working.filePath("no-such-opener")},
       "The document \"Earth's Seasons\" could not be opened. The program that opens documents "
       "(xdg-open) is missing: install the package \"xdg-utils\"."},
      {{notRunnable.fileName()},
       "The document \"Earth's Seasons\" could not be opened. The program that opens documents "
       "(xdg-open) is there but cannot be run: reinstall the package \"xdg-utils\"."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.opener.join(' ').toStdString());
    SetDocumentOpenerCommand(c.opener);
    messages.clear();
    window->RunMenuHandler("ChallengesEarthsSeasons");
    EXPECT_TRUE(Reached([this] { return !messages.isEmpty(); }, "the opener's answer told"));
    EXPECT_EQ(messages, QStringList{c.message});
  }
  SetDocumentOpenerCommand({});
}

}  // namespace
}  // namespace corvanel
