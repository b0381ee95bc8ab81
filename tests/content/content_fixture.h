// The content tests drive the real main window, opened as start-up opens
// it, and read the styled text of its text areas.
#pragma once

#include <gtest/gtest.h>
#include <QComboBox>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QTextFragment>

#include <vector>

#include "app/corvanel_app.h"
#include "app/corvanel_window.h"
#include "support/window_probe.h"

namespace corvanel {

// One character of a text area with its style.
struct StyledCharacter {
  QChar Character;
  bool Bold;
  int PixelSize;
  QString Family;
};

// Every character of the area's text in order, paragraph breaks left out.
inline std::vector<StyledCharacter> StyledCharacters(const QTextEdit& area) {
  std::vector<StyledCharacter> characters;
  for (QTextBlock block = area.document()->begin(); block.isValid(); block = block.next()) {
    for (auto it = block.begin(); !it.atEnd(); ++it) {
      const QTextFragment fragment = it.fragment();
      const QFont font = fragment.charFormat().font();
      for (QChar c : fragment.text()) {
        characters.push_back({c, fragment.charFormat().fontWeight() >= QFont::Bold,
                              font.pixelSize(), font.families().value(0)});
      }
    }
  }
  return characters;
}

// The text as the program wrote it: paragraph breaks back as line breaks.
inline QString WrittenText(const QTextEdit& area) { return area.toPlainText().replace('\n', '\r'); }

class ContentTest : public ::testing::Test {
 protected:
  void SetUp() override {
    OpenApplicationWindows();
    w = CorvanelWindow::ExistingInstance();
    ASSERT_NE(w, nullptr);
  }

  QComboBox* Menu(const char* name) const { return w->Control<QComboBox>(name); }
  QTextEdit* Area(const char* name) const { return w->Control<QTextEdit>(name); }

  // Chooses a row as the user does: a row already chosen is chosen anew.
  void Choose(const char* menu, int row) const {
    QComboBox* m = Menu(menu);
    if (m->currentIndex() == row) {
      m->setCurrentIndex(row == 0 ? 1 : 0);
    }
    m->setCurrentIndex(row);
  }

  CorvanelWindow* w = nullptr;
};

}  // namespace corvanel
