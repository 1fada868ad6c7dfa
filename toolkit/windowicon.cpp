#include "windowicon.h"

#include "resourceimage.h"

#include <QHash>
#include <QPixmap>

namespace plix {

QIcon WindowIcon(const QString& name) {
    static QHash<QString, QIcon> icons;
    auto found = icons.constFind(name);
    if (found != icons.cend())
        return *found;
    QIcon icon;
    for (const int size : {32, 64, 128})
        icon.addPixmap(QPixmap::fromImage(
            ReadIndexedImage(QStringLiteral(":/%1-%2.indexed").arg(name).arg(size))));
    return *icons.insert(name, icon);
}

} // namespace plix
