/*
 * Builds the text shown when a file write fails. ReasonWords looks up the template for the
 * outcome's problem and fills its placeholders with the folder, the path or the system's detail.
 * FileLeftWords says what a failure left at the named path. FailureMessage joins an opening, the
 * reason and that account, with a blank line between.
 */
#include "app/file_messages.h"

#include <QDir>
#include <QFileInfo>

#include <array>

namespace corvanel {

namespace {

// Pairs one problem with its message template; ReasonWords uses the first row whose problem
// matches.
struct ProblemText {
  FileProblem Problem;
  const char* Words;  // %1: the folder, or the system's own words; %2: the file in the way
};

// A problem with no row here gets an empty string from ReasonWords.
constexpr std::array<ProblemText, 9> kProblemTexts{{
    {FileProblem::NoSpace, "there is no space left on the device"},
    {FileProblem::PermissionDenied, "permission was denied"},
    {FileProblem::ReadOnly, "the device is read-only or write-protected"},
    {FileProblem::NoFolder, "the folder \"%1\" does not exist"},
    {FileProblem::FileInTheWay, "a file is in the way of the folder \"%1\": \"%2\" is a file"},
    {FileProblem::Incomplete, "the file on the disk came out incomplete"},
    // %1: the name the user gave, %3: the most links the system follows
    {FileProblem::TooManyLinks,
     "\"%1\" leads through more than %3 links, more than the system follows"},
    {FileProblem::LinkLoop, "the links from \"%1\" lead round in a loop, to no file"},
    {FileProblem::Other, "the system reported \"%1\""},
}};

}  // namespace

QString ReasonWords(const FileOutcome& outcome, const QString& path) {
  for (const ProblemText& text : kProblemTexts) {
    if (text.Problem != outcome.Problem) continue;
    QString words = QString::fromUtf8(text.Words);
    // The folder the file really goes in, past any link the user named.
    const QString written = outcome.Path.isEmpty() ? WrittenFileOf(path).Path : outcome.Path;
    // The folder is the absolute parent of that file, with native separators; for example
    // "/home/a/pic.png" gives "/home/a".
    const QString folder = QDir::toNativeSeparators(QFileInfo(written).absolutePath());
    if (outcome.Problem == FileProblem::TooManyLinks || outcome.Problem == FileProblem::LinkLoop) {
      // %3 is replaced as plain text and %1 is then filled by arg with the name the user gave, not
      // the resolved file. For LinkLoop, which has no %3, the replace changes nothing.
      words = words.replace(QStringLiteral("%3"), QString::number(kMostLinks))
                  .arg(QDir::toNativeSeparators(path));
    } else if (outcome.Problem == FileProblem::NoFolder) {
      words = words.arg(folder);
    } else if (outcome.Problem == FileProblem::FileInTheWay) {
      // The system says only that a part of the path is no folder.
      const QString file = outcome.Detail.isEmpty()
                               ? FolderProblem(QDir::fromNativeSeparators(folder)).Detail
                               : outcome.Detail;
      // When the blocking file is the folder itself, the shorter wording avoids naming it twice;
      // otherwise %1 is the folder and %2 the file.
      words =
          folder == file
              ? QStringLiteral("a file is in the way: \"%1\" is a file, not a folder").arg(folder)
              : words.arg(folder, file);
    } else if (outcome.Problem == FileProblem::Other) {
      // An empty detail shows as empty quotes.
      words = words.arg(outcome.Detail);
    }
    // The problems with no placeholder (NoSpace, PermissionDenied, ReadOnly, Incomplete) return
    // their template unchanged.
    return words;
  }
  return {};
}

QString FileLeftWords(const FileOutcome& outcome, const QString& path) {
  const QString shown = QDir::toNativeSeparators(path);
  // The file written, past the links of the name.
  const QString landed = QDir::toNativeSeparators(outcome.Path.isEmpty() ? path : outcome.Path);
  // The checks run in order, so a removed target is reported before any check on the named path.
  if (outcome.TargetRemoved) {
    return QStringLiteral("The incomplete file \"%1\" was removed.").arg(landed);
  }
  if (outcome.Problem == FileProblem::Incomplete) {
    return QStringLiteral("The incomplete file \"%1\" could not be removed.").arg(landed);
  }
  const bool linkGoesNowhere =
      outcome.Problem == FileProblem::TooManyLinks || outcome.Problem == FileProblem::LinkLoop;
  // Only when the named path is itself a link is the link reported; otherwise the check falls
  // through to whether a file exists there.
  if (linkGoesNowhere && QFileInfo(path).isSymLink()) {
    return QStringLiteral("The link \"%1\" is unchanged.").arg(shown);
  }
  if (QFileInfo::exists(path)) return QStringLiteral("The file \"%1\" is unchanged.").arg(shown);
  return QStringLiteral("No file was made at \"%1\".").arg(shown);
}

QString FailureMessage(const QString& CR, const QString& opening, const QString& reason,
                       const FileOutcome& outcome, const QString& path) {
  // For example: "The picture was not saved: permission was denied." then two CR, then the
  // FileLeftWords sentence.
  return opening + QStringLiteral(": ") + reason + QLatin1Char('.') + CR + CR +
         FileLeftWords(outcome, path);
}

}  // namespace corvanel
