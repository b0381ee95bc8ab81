// The main window's own menu commands: Save Diagram and Print Diagram, full
// screen and the zoom, and the document commands of the "Challenges" and
// "Support Documents" menus. Play, Place and Clock Time are registered by
// the objects that serve them; the quit and editing items by the menu bar.
#include <QWidget>

#include <array>

#include "app/corvanel_window.h"
#include "app/full_screen.h"
#include "app/menu_commands.h"
#include "app/support_documents.h"
#include "app/window_zoom.h"

namespace corvanel {

namespace {

// A window's own handler as a row's handler.
template <bool (CorvanelWindow::*Handler)()>
bool Own(CorvanelWindow& window) {
  return (window.*Handler)();
}

// A zoom command's handler; each is true.
template <void (WindowZoom::*Command)()>
bool Zooms(CorvanelWindow& window) {
  (window.Zooming().*Command)();
  return true;
}

bool Toggles(CorvanelWindow& window) {
  window.FullScreenMode().Toggle();
  return true;
}

struct WindowCommand {
  const char* Id;
  const char* Text;
  const char* Shortcut;  // several parted by "; "
  MenuGroup Group;
  bool (*Handler)(CorvanelWindow&);
  // A dialog, a message or a document the system opens.
  bool TakesAttention;
  // The check mark's state; null for none.
  bool (CorvanelWindow::*Checked)() const = nullptr;
};

// In menu order within each group.
constexpr std::array<WindowCommand, 14> kWindowCommands = {{
    {"FileSaveDiagram", "Save Diagram", "Ctrl+S", MenuGroup::FileDiagram,
     &Own<&CorvanelWindow::FileSaveDiagram_Action>, true},
    {"FilePrintDiagram", "Print Diagram…", "Ctrl+P", MenuGroup::FileDiagram,
     &Own<&CorvanelWindow::FilePrintDiagram_Action>, true},
    // Full Screen is checked while the window fills the screen. The zoom
    // keys: "+" with or without Shift, as keyboards place it.
    {"ViewFullScreen", "Full Screen", "F11", MenuGroup::ViewWindow, &Toggles, false,
     &CorvanelWindow::ShowsFullScreen},
    {"ViewZoomIn", "Zoom In", "Ctrl++; Ctrl+=", MenuGroup::ViewWindow, &Zooms<&WindowZoom::ZoomIn>,
     false},
    {"ViewZoomOut", "Zoom Out", "Ctrl+-", MenuGroup::ViewWindow, &Zooms<&WindowZoom::ZoomOut>,
     false},
    {"ViewActualSize", "Actual Size", "Ctrl+0", MenuGroup::ViewWindow,
     &Zooms<&WindowZoom::ActualSize>, false},
    {"ViewFitToWindow", "Fit to Window", "", MenuGroup::ViewWindow,
     &Zooms<&WindowZoom::FitToWindow>, false},
    {"ChallengesDeclinationCircleChallenges1", "Declination Circle Challenges #1", "",
     MenuGroup::Challenges, &Own<&CorvanelWindow::ChallengesDeclinationCircleChallenges1_Action>,
     true},
    {"ChallengesDeclinationCircleChallenge2", "Declination Circle Challenge #2", "",
     MenuGroup::Challenges, &Own<&CorvanelWindow::ChallengesDeclinationCircleChallenge2_Action>,
     true},
    {"ChallengesEarthsSeasons", "Earth's Seasons", "", MenuGroup::Challenges,
     &Own<&CorvanelWindow::ChallengesEarthsSeasons_Action>, true},
    {"SupportDocumentsKeyTerms", "Key Terms", "", MenuGroup::SupportDocuments,
     &Own<&CorvanelWindow::SupportDocumentsKeyTerms_Action>, true},
    {"SupportDocumentsUsingDeclinationCircles", "Using Declination Circles", "",
     MenuGroup::SupportDocuments,
     &Own<&CorvanelWindow::SupportDocumentsUsingDeclinationCircles_Action>, true},
    {"SupportDocumentsTimeandDeclinationCircles", "Time and Declination Circles", "",
     MenuGroup::SupportDocuments,
     &Own<&CorvanelWindow::SupportDocumentsTimeandDeclinationCircles_Action>, true},
    {"SupportDocumentsBeamSpreadandEnergyBudgets", "Beam Spread and Energy Budgets", "",
     MenuGroup::SupportDocuments,
     &Own<&CorvanelWindow::SupportDocumentsBeamSpreadandEnergyBudgets_Action>, true},
}};

}  // namespace

void CorvanelWindow::AddMenuHandlers() {
  for (const WindowCommand& row : kWindowCommands) {
    MenuCommand command{.Id = QString::fromLatin1(row.Id),
                        .Text = QString::fromUtf8(row.Text),
                        .Shortcut = QString::fromLatin1(row.Shortcut),
                        .Group = row.Group,
                        .Run = [this, handler = row.Handler] { return handler(*this); },
                        .TakesAttention = row.TakesAttention};
    if (row.Checked != nullptr) {
      command.Checked = [this, checked = row.Checked] { return (this->*checked)(); };
    }
    commands_->Register(std::move(command));
  }
}

bool CorvanelWindow::RunMenuHandler(const QString& itemName) { return commands_->Run(itemName); }

bool CorvanelWindow::OpenDocumentOf(const char* itemName) {
  const QString item = QString::fromLatin1(itemName);
  const MenuCommand* command = commands_->Find(item);
  return OpenSupportDocument(this, item, command != nullptr ? command->Text : QString());
}

bool CorvanelWindow::ChallengesDeclinationCircleChallenges1_Action() {
  return OpenDocumentOf("ChallengesDeclinationCircleChallenges1");
}

bool CorvanelWindow::ChallengesDeclinationCircleChallenge2_Action() {
  return OpenDocumentOf("ChallengesDeclinationCircleChallenge2");
}

bool CorvanelWindow::ChallengesEarthsSeasons_Action() {
  return OpenDocumentOf("ChallengesEarthsSeasons");
}

bool CorvanelWindow::SupportDocumentsKeyTerms_Action() {
  return OpenDocumentOf("SupportDocumentsKeyTerms");
}

bool CorvanelWindow::SupportDocumentsUsingDeclinationCircles_Action() {
  return OpenDocumentOf("SupportDocumentsUsingDeclinationCircles");
}

bool CorvanelWindow::SupportDocumentsTimeandDeclinationCircles_Action() {
  return OpenDocumentOf("SupportDocumentsTimeandDeclinationCircles");
}

bool CorvanelWindow::SupportDocumentsBeamSpreadandEnergyBudgets_Action() {
  return OpenDocumentOf("SupportDocumentsBeamSpreadandEnergyBudgets");
}

}  // namespace corvanel
