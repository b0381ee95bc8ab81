#include "content/named_pictures.h"

#include <map>
#include <memory>

namespace corvanel {

const QImage* NamedPicture(const QString& name) {
  // Only a loaded picture is kept: one that could not be loaded is asked
  // for again at the next use.
  static std::map<QString, std::unique_ptr<const QImage>> pictures;
  auto found = pictures.find(name);
  if (found == pictures.end()) {
    QImage image(QStringLiteral(":/pictures/%1.png").arg(name));
    if (image.isNull()) return nullptr;
    found = pictures.emplace(name, std::make_unique<const QImage>(std::move(image))).first;
  }
  return found->second.get();
}

}  // namespace corvanel
