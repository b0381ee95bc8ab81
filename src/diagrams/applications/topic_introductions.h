// The introductions the topic menu writes into the tab's text area, one
// per topic, as paragraphs.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>

namespace corvanel {

// The paragraphs of a topic's introduction, the footer line last; empty
// for a row that is no topic.
QStringList ApplicationsIntroductionParagraphs(std::int64_t topic);

// The paragraphs joined by two line breaks each.
QString ApplicationsIntroduction(std::int64_t topic, const QString& lineBreak);

}  // namespace corvanel
