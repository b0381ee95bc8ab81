#include "app/menu_commands.h"

#include <QPointer>

#include <stdexcept>

namespace corvanel {

MenuCommands::MenuCommands(QObject* parent) : QObject(parent) {}

void MenuCommands::Register(MenuCommand command) {
  if (Find(command.Id) != nullptr) {
    throw std::logic_error("menu command registered twice: " + command.Id.toStdString());
  }
  commands_.push_back(std::move(command));
  emit Registered(commands_.back().Id);
}

bool MenuCommands::Run(const QString& id) {
  const MenuCommand* command = Find(id);
  if (command == nullptr || !command->Run) return false;
  if (command->TakesAttention) emit AttentionTaken();
  // A copy: the command may register others while it runs.
  const std::function<bool()> run = command->Run;
  const QPointer<MenuCommands> self(this);
  const bool answer = run();
  // Whatever the choice did to a check mark, the item shows the state.
  if (!self.isNull()) RefreshStates();
  return answer;
}

const MenuCommand* MenuCommands::Find(const QString& id) const {
  for (const MenuCommand& command : commands_) {
    if (command.Id == id) return &command;
  }
  return nullptr;
}

void MenuCommands::RefreshStates() { emit StatesChanged(); }

}  // namespace corvanel
