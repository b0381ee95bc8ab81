#include "app/named_pictures.h"

#include <map>
#include <memory>

namespace corvanel {

const QImage* NamedPicture(const QString& name) {
  // A failed load is remembered too: a missing picture stays missing, and
  // asking again costs nothing.
  static std::map<QString, std::unique_ptr<const QImage>> pictures;
  auto found = pictures.find(name);
  if (found == pictures.end()) {
    std::unique_ptr<const QImage> picture;
    QImage image(QStringLiteral(":/pictures/%1.png").arg(name));
    if (!image.isNull()) picture = std::make_unique<const QImage>(std::move(image));
    found = pictures.emplace(name, std::move(picture)).first;
  }
  return found->second.get();
}

}  // namespace corvanel
