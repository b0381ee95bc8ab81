#include "app/support_documents.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QStandardPaths>
#include <QWidget>

#include <array>

#include "platform/system_services.h"

namespace corvanel {

namespace {

constexpr std::array<SupportDocument, 7> kDocuments = {{
    {"ChallengesDeclinationCircleChallenges1", "DeclinationCircleChallenges1.pdf",
     "Declination Circle Challenges #1"},
    {"ChallengesDeclinationCircleChallenge2", "DeclinationCircleChallenges2.pdf",
     "Declination Circle Challenges #2"},
    {"ChallengesEarthsSeasons", "EarthSeasons.pdf", "Earth Seasons"},
    {"SupportDocumentsKeyTerms", "CorvanelKeyTerms.pdf", "Key Terms"},
    {"SupportDocumentsUsingDeclinationCircles", "UsingDeclinationCircles.pdf",
     "Using Declination Circles"},
    {"SupportDocumentsTimeandDeclinationCircles", "CalculatingTimeWithDeclinationCircles.pdf",
     "Calculating Time With Declination Circles"},
    {"SupportDocumentsBeamSpreadandEnergyBudgets", "DeclinationCirclesAndRadiationBudgets.pdf",
     "Beam Spread and Energy Budget"},
}};

QStringList& SearchFolderOverride() {
  static QStringList folders;
  return folders;
}

// The first "docs" folder found, or an empty text; looked up anew each time.
QString FindDocsFolder() {
  for (const QString& folder : DocsSearchFolders()) {
    const QFileInfo docs(QDir(folder).filePath(QStringLiteral("docs")));
    if (docs.isDir()) {
      return docs.absoluteFilePath();
    }
  }
  return {};
}

}  // namespace

std::span<const SupportDocument> SupportDocumentTable() { return kDocuments; }

QStringList DocsSearchFolders() {
  if (!SearchFolderOverride().isEmpty()) {
    return SearchFolderOverride();
  }
  return DocsSearchFoldersFor(QCoreApplication::applicationDirPath());
}

QStringList DocsSearchFoldersFor(const QString& programFolder) {
  QStringList folders{
      programFolder,
      QDir::cleanPath(QDir(programFolder).filePath(QStringLiteral("../share/corvanel")))};
  folders << QStandardPaths::standardLocations(QStandardPaths::AppDataLocation);
  return folders;
}

void SetDocsSearchFolders(const QStringList& folders) { SearchFolderOverride() = folders; }

bool OpenSupportDocument(QWidget* parent, const QString& itemName, const QString& caption) {
  for (const SupportDocument& document : kDocuments) {
    if (itemName != QLatin1String(document.Item)) {
      continue;
    }
    const QString missing =
        QString::fromUtf8(document.Name) + " file is not present. Please check application files.";
    const QString docs = FindDocsFolder();
    if (docs.isEmpty()) {
      ShowMessage(parent, missing);
      return false;
    }
    // A folder carrying the document's name is not the document.
    const QFileInfo file(QDir(docs).filePath(QString::fromLatin1(document.File)));
    if (!file.isFile()) {
      ShowMessage(parent, missing);
      return false;
    }
    // The opener answers later; the window goes on meanwhile. The file is
    // there, so a failure is the opener's: most often no application for
    // PDF files, or no opener at all where the package that brings it was
    // left out.
    OpenDocument(file.absoluteFilePath(), [window = QPointer<QWidget>(parent),
                                           caption = caption.isEmpty() ? itemName : caption](
                                              DocumentOpening outcome) {
      // Why, by what became of it; nothing to say when it opened.
      QString why;
      switch (outcome) {
        case DocumentOpening::Opened:
          return;
        case DocumentOpening::Failed:
          why = QStringLiteral("A PDF viewer is needed to read it.");
          break;
        case DocumentOpening::OpenerMissing:
          why = QStringLiteral(
              "The program that opens documents (xdg-open) is missing: install the package "
              "\"xdg-utils\".");
          break;
        case DocumentOpening::OpenerCannotRun:
          why = QStringLiteral(
              "The program that opens documents (xdg-open) is there but cannot be run: "
              "reinstall the package \"xdg-utils\".");
          break;
      }
      ShowMessage(window.data(),
                  QStringLiteral("The document \"%1\" could not be opened. %2").arg(caption, why));
    });
    return false;
  }
  return false;
}

}  // namespace corvanel
