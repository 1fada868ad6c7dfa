#include "windowicon.h"

#include "indexediconengine.h"

#include <QHash>

namespace plix {

QIcon WindowIcon(const QString& name) {
    static QHash<QString, QIcon> icons;
    auto found = icons.constFind(name);
    if (found != icons.cend())
        return *found;
    return *icons.insert(name,
                         QIcon(new IndexedIconEngine(QStringLiteral(":/") + name, {32, 64, 128})));
}

} // namespace plix
