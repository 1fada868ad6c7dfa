#include "windowicon.h"

#include <QHash>

namespace plix {

QIcon WindowIcon(const QString& name) {
    static QHash<QString, QIcon> icons;
    auto found = icons.constFind(name);
    if (found != icons.cend())
        return *found;
    QIcon icon;
    const QString base = QStringLiteral(":/") + name;
    icon.addFile(base + QStringLiteral(".xpm"), QSize(32, 32));
    icon.addFile(base + QStringLiteral("-64.png"), QSize(64, 64));
    icon.addFile(base + QStringLiteral("-128.png"), QSize(128, 128));
    return *icons.insert(name, icon);
}

} // namespace plix
