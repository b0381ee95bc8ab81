// The shell tests drive the real main window, opened as start-up opens it,
// and answer for the system: messages, the save and print dialogs and
// opening files are recorded instead of shown; writing a file's bytes and
// a printer's job are the system's own unless a test stands in for them.
#pragma once

#include <gtest/gtest.h>
#include <QApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPrintEngine>
#include <QPrinter>
#include <QStringList>
#include <QTabWidget>

#include <functional>
#include <optional>

#include "app/corvanel_app.h"
#include "app/corvanel_window.h"
#include "app/support_documents.h"
#include "model/tab_numbers.h"
#include "platform/qt_printers.h"
#include "platform/system_services.h"

namespace corvanel {

class ShellTest : public ::testing::Test {
 protected:
  void SetUp() override {
    OpenApplicationWindows();
    window = CorvanelWindow::ExistingInstance();
    ASSERT_NE(window, nullptr);
    windowSize_ = window->size();
    previous_ = ReplaceSystemServices(SystemServices{
        [this](QWidget*, const QString& text) { messages << text; },
        [this](QWidget*, SaveQuestion& question) {
          dialogs << question.Filters;
          saveQuestions << question;
          if (answerLight) question.LightBackground = *answerLight;
          return answerPath;
        },
        [this](const QString& path, DocumentOpened done) {
          opened << path;
          openAnswers << std::move(done);
        },
        [this](QWidget*, QPrinter& printer, bool& lightBackground) {
          printOrientations << printer.pageLayout().orientation();
          printDocNames << printer.docName();
          printLightShown << lightBackground;
          if (printPath.isEmpty() && printerName.isEmpty()) return false;
          // The user's choice in the dialog: printing to a PDF file, or on
          // a printer.
          // (An empty file name would turn a machine's real printer back
          // on.)
          printer.setOutputFormat(QPrinter::PdfFormat);
          if (!printPath.isEmpty()) printer.setOutputFileName(printPath);
          // A printer the system does not know: set on the engine, as the
          // printer itself ignores an unknown name.
          if (!printerName.isEmpty()) {
            printer.printEngine()->setProperty(QPrintEngine::PPK_PrinterName, printerName);
          }
          printer.setPageSize(printPaper);
          if (printOrientation) printer.setPageOrientation(*printOrientation);
          if (printLight) lightBackground = *printLight;
          return true;
        },
        [this](QFileDevice& file, const QByteArray& bytes) {
          return writeBytes ? writeBytes(file, bytes) : previous_.writeFileBytes(file, bytes);
        },
        [this](QPrinter& printer, const PagePaint& paint) {
          return printJob ? printJob(printer, paint) : previous_.printPage(printer, paint);
        },
    });
  }

  void TearDown() override {
    ReplaceSystemServices(previous_);
    SetDocsSearchFolders({});
    SelectTab(kOverviewTab);
    window->resize(windowSize_);
  }

  // Shown and active, so that keys reach the menu items' shortcuts.
  void ShowActive() {
    window->show();
    window->activateWindow();
    QApplication::setActiveWindow(window);
    QApplication::processEvents();
  }

  void SelectTab(int tab) {
    window->Control<QTabWidget>(QStringLiteral("NavigationTabPanel"))->setCurrentIndex(tab);
  }

  CorvanelWindow* window = nullptr;
  QStringList messages;
  QList<QStringList> dialogs;         // the filters of each save dialog asked for
  QList<SaveQuestion> saveQuestions;  // each save dialog's question, as asked
  QString answerPath;                 // the save dialog's answer; empty = cancelled
  std::optional<bool> answerLight;    // the user's background choice, if set
  QStringList opened;                 // documents handed to the system
  // The system's answers still to come, one per document handed over; a
  // test gives them (true: opened) when it chooses.
  QList<DocumentOpened> openAnswers;
  // The print dialog's answer: print to this PDF file on this paper, turned
  // as the program proposed unless an orientation is given; an empty path
  // cancels. Each dialog records the orientation the program proposed.
  QString printPath;
  QPageSize printPaper{QPageSize::A4};
  std::optional<QPageLayout::Orientation> printOrientation;
  QList<QPageLayout::Orientation> printOrientations;
  QStringList printDocNames;       // the document name each print dialog showed
  QList<bool> printLightShown;     // the background choice each dialog showed
  std::optional<bool> printLight;  // the user's background choice, if set
  // With a printer's name and no file: printing on that printer, whose job
  // printJob answers for (it stands in for the print system).
  QString printerName;
  std::function<PrintAnswer(QPrinter&, const PagePaint&)> printJob;
  // Stands in for the system taking a file's bytes, when set.
  std::function<FileOutcome(QFileDevice&, const QByteArray&)> writeBytes;

 private:
  SystemServices previous_;
  QSize windowSize_;
};

}  // namespace corvanel
