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
    const QString base = QStringLiteral(":/") + name;
    for (const QString& suffix :
         {QStringLiteral(".xpm"), QStringLiteral("-64.png"), QStringLiteral("-128.png")})
        icon.addPixmap(QPixmap::fromImage(ReadResourceImage(base + suffix)));
    return *icons.insert(name, icon);
}

} // namespace plix
