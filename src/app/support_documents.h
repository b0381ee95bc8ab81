// The seven document commands of the "Challenges" and "Support Documents"
// menus: each opens one PDF from a folder named "docs" with the system's
// default application, or says which document is missing or could not be
// opened.
#pragma once

#include <QString>
#include <QStringList>

#include <span>

class QWidget;

namespace corvanel {

struct SupportDocument {
  const char* Item;  // the menu item's name
  const char* File;  // the file inside "docs", letter case included
  const char* Name;  // the document's name in the "not present" message
};

// In menu order.
std::span<const SupportDocument> SupportDocumentTable();

// Folders in which "docs" is looked for, the first that has one winning:
// beside the program (the build tree), then the data folder of an installed
// program relative to it (../share/corvanel), then the standard data
// folders of the application (QStandardPaths::AppDataLocation).
QStringList DocsSearchFolders();

// The same folders for a program in programFolder.
QStringList DocsSearchFoldersFor(const QString& programFolder);

// Tests point the lookup at folders of their own; an empty list restores
// the default.
void SetDocsSearchFolders(const QStringList& folders);

// Runs the document command of a menu item; unknown items do nothing.
// Always answers false, as every document command does. The caption names
// the document as its item shows it (the item's name where none is given).
bool OpenSupportDocument(QWidget* parent, const QString& itemName, const QString& caption = {});

}  // namespace corvanel
