// The shell tests drive the real main window, opened as start-up opens it,
// and answer for the system: messages, the save dialog and opening files
// are recorded instead of shown.
#pragma once

#include <gtest/gtest.h>
#include <QApplication>
#include <QStringList>
#include <QTabWidget>

#include "app/corvanel_app.h"
#include "app/corvanel_window.h"
#include "app/support_documents.h"
#include "platform/system_services.h"

namespace corvanel {

class ShellTest : public testing::Test {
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
    });
  }

  void TearDown() override {
    ReplaceSystemServices(previous_);
    SetDocsSearchFolders({});
    SelectTab(0);
    window->resize(windowSize_);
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

 private:
  SystemServices previous_;
  QSize windowSize_;
};

}  // namespace corvanel
