#pragma once

#include <QColor>
#include <QObject>
#include <QString>

#include <memory>

namespace plix {

// Takes one color off the screen, the way this desktop allows: on X11 a click where the pointer
// is, on Wayland through the desktop portal. A pick runs alongside the event loop and ends in
// picked() or cancelled(); at most one runs at a time. This class itself is the picker of a
// desktop that offers none, and the one a test drives by hand.
class ScreenColorPicker : public QObject {
    Q_OBJECT

public:
    // The picker for the platform Qt runs on. Made after the application object.
    static std::unique_ptr<ScreenColorPicker> ForThisDesktop();

    explicit ScreenColorPicker(QObject* parent = nullptr);

    // Whether a pick can be started now; where not, whyNot() says why in a sentence.
    bool isOffered() const { return offered_; }
    QString whyNot() const { return whyNot_; }
    bool isPicking() const { return picking_; }

    // Starts a pick unless one is under way or none is offered.
    void pick();

signals:
    void offerChanged();
    void picked(const QColor& color);
    void cancelled();

protected:
    // A pick begins; it ends with finish(), at once or later.
    virtual void start();
    void finish(const QColor& color);
    void cancel();
    void setOffered(bool offered, const QString& whyNot = {});

private:
    bool offered_ = false;
    bool picking_ = false;
    QString whyNot_;
};

} // namespace plix
