#include "app/file_messages.h"

#include <QDir>
#include <QFileInfo>

#include <array>

namespace corvanel {

namespace {

struct ProblemText {
  FileProblem Problem;
  const char* Words;  // %1: the folder, or the system's own words
};

constexpr std::array<ProblemText, 6> kProblemTexts{{
    {FileProblem::NoSpace, "there is no space left on the device"},
    {FileProblem::PermissionDenied, "permission was denied"},
    {FileProblem::ReadOnly, "the device is read-only or write-protected"},
    {FileProblem::NoFolder, "the folder \"%1\" does not exist"},
    {FileProblem::Incomplete, "the file on the disk came out incomplete"},
    {FileProblem::Other, "the system reported \"%1\""},
}};

}  // namespace

QString ReasonWords(const FileOutcome& outcome, const QString& path) {
  for (const ProblemText& text : kProblemTexts) {
    if (text.Problem != outcome.Problem) continue;
    QString words = QString::fromUtf8(text.Words);
    if (outcome.Problem == FileProblem::NoFolder) {
      words = words.arg(QDir::toNativeSeparators(QFileInfo(path).absolutePath()));
    } else if (outcome.Problem == FileProblem::Other) {
      words = words.arg(outcome.Detail);
    }
    return words;
  }
  return {};
}

QString FileLeftWords(const FileOutcome& outcome, const QString& path) {
  const QString shown = QDir::toNativeSeparators(path);
  if (outcome.TargetRemoved) {
    return QStringLiteral("The incomplete file \"%1\" was removed.").arg(shown);
  }
  if (QFileInfo::exists(path)) return QStringLiteral("The file \"%1\" is unchanged.").arg(shown);
  return QStringLiteral("No file was made at \"%1\".").arg(shown);
}

QString FailureMessage(const QString& CR, const QString& opening, const QString& reason,
                       const FileOutcome& outcome, const QString& path) {
  return opening + QStringLiteral(": ") + reason + QLatin1Char('.') + CR + CR +
         FileLeftWords(outcome, path);
}

}  // namespace corvanel
