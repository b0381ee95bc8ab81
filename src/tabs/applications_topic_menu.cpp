// The topic menu: a new topic puts its introduction into the tab's text
// area before the diagram redraws; the diagram's paint switches the tab's
// controls.
#include <QComboBox>
#include <QTextEdit>

#include "content/challenge_text.h"
#include "controls/tab_host.h"
#include "tabs/view_menus.h"

namespace corvanel {

void ApplicationsTopicChanged(TabHost& host) {
  auto* area = host.Control<QTextEdit>(QStringLiteral("ChallengeTextAreaE"));
  const int topic =
      host.Control<QComboBox>(QStringLiteral("ApplicationsPopupMenu"))->currentIndex();
  SetChallengeText(area, ApplicationsTopicIntroduction(topic, host.CR));
}

}  // namespace corvanel
