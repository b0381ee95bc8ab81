// The topic menu: a new topic puts its introduction into the tab's text
// area and asks the diagram to redraw; the diagram's paint switches the
// tab's controls.
#include <QComboBox>
#include <QTextEdit>

#include "app/corvanel_window.h"
#include "content/challenge_text.h"

namespace corvanel {

void CorvanelWindow::ApplicationsPopupMenu_Change() {
  auto* area = Control<QTextEdit>(QStringLiteral("ChallengeTextAreaE"));
  const int topic = Control<QComboBox>(QStringLiteral("ApplicationsPopupMenu"))->currentIndex();
  SetChallengeText(area, ApplicationsTopicIntroduction(topic, CR));
  RequestRedraw(QStringLiteral("ApplicationsCanvas"));
}

}  // namespace corvanel
