// The shell tests drive the real main window, opened as start-up opens it,
// and answer for the system: messages, the save and print dialogs and
// opening files are recorded instead of shown.
#pragma once

#include <gtest/gtest.h>
#include <QApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QStringList>
#include <QTabWidget>

#include <optional>

#include "app/corvanel_app.h"
#include "app/corvanel_window.h"
#include "app/support_documents.h"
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
        [this](QWidget*, const QStringList& filters) {
          dialogs << filters;
          return answerPath;
        },
        [this](const QString& path, DocumentOpened done) {
          opened << path;
          openAnswers << std::move(done);
        },
        [this](QWidget*, QPrinter& printer) {
          printOrientations << printer.pageLayout().orientation();
          if (printPath.isEmpty()) return false;
          // The user's choice in the dialog: printing to a PDF file.
          printer.setOutputFormat(QPrinter::PdfFormat);
          printer.setOutputFileName(printPath);
          printer.setPageSize(printPaper);
          if (printOrientation) printer.setPageOrientation(*printOrientation);
          return true;
        },
    });
  }

  void TearDown() override {
    ReplaceSystemServices(previous_);
    SetDocsSearchFolders({});
    SelectTab(0);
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
  QList<QStringList> dialogs;  // the filters of each save dialog asked for
  QString answerPath;          // the save dialog's answer; empty = cancelled
  QStringList opened;          // documents handed to the system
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

 private:
  SystemServices previous_;
  QSize windowSize_;
};

}  // namespace corvanel
