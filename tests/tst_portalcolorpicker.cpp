// The desktop portal's side of picking, played by a portal of the test's own on the test's
// session bus: the request path the program listens on, the answer it reads, and the cases
// where no color comes.
#include "platform/portal/portalcolorpicker.h"

#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

using namespace plix;

namespace {

enum class Answer { Color, Cancelled, Never };

class FakeScreenshotPortal : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Screenshot")
    Q_PROPERTY(uint version READ version)

public:
    FakeScreenshotPortal(QDBusConnection bus, uint version, Answer answer)
        : bus_(bus)
        , version_(version)
        , answer_(answer) {}
    uint version() const { return version_; }
    int calls = 0;

public slots:
    QDBusObjectPath PickColor(const QString&, const QVariantMap& options,
                              const QDBusMessage& message) {
        ++calls;
        QString sender = message.service().mid(1);
        sender.replace(u'.', u'_');
        const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/") + sender +
                             u'/' + options.value(QStringLiteral("handle_token")).toString();
        if (answer_ != Answer::Never) {
            // The answer may come before the caller has the reply: it must listen already.
            QDBusMessage response = QDBusMessage::createSignal(
                path, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
            QVariantMap results;
            QDBusArgument color;
            color.beginStructure();
            color << 0.1 << 0.2 << 0.999;
            color.endStructure();
            results.insert(QStringLiteral("color"), QVariant::fromValue(color));
            response << uint(answer_ == Answer::Color ? 0 : 1) << results;
            bus_.send(response);
        }
        return QDBusObjectPath(path);
    }

private:
    QDBusConnection bus_;
    uint version_;
    Answer answer_;
};

} // namespace

Q_DECLARE_METATYPE(Answer)

class TestPortalColorPicker : public QObject {
    Q_OBJECT

private slots:
    void cleanup() {
        if (!portal_)
            return;
        QDBusConnection bus(connection_);
        bus.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
        bus.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
        portal_.reset();
        QDBusConnection::disconnectFromBus(connection_);
    }
    void offered_data();
    void offered();
    void picks_data();
    void picks();

private:
    void runPortal(uint version, Answer answer) {
        // A connection of its own each time: a name once disconnected is not made anew.
        connection_ = QStringLiteral("portal%1").arg(++runs_);
        QDBusConnection bus =
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, connection_);
        portal_ = std::make_unique<FakeScreenshotPortal>(bus, version, answer);
        QVERIFY(bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), portal_.get(),
                                   QDBusConnection::ExportAllSlots |
                                       QDBusConnection::ExportAllProperties));
        QVERIFY(bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop")));
    }
    std::unique_ptr<FakeScreenshotPortal> portal_;
    QString connection_;
    int runs_ = 0;
};

void TestPortalColorPicker::offered_data() {
    QTest::addColumn<bool>("running");
    QTest::addColumn<uint>("version");
    QTest::addColumn<bool>("offered");
    QTest::newRow("version 2") << true << 2u << true;
    QTest::newRow("version 1, before PickColor") << true << 1u << false;
    // Not started for the question, even where the bus could start one.
    QTest::newRow("no portal running") << false << 0u << false;
}

void TestPortalColorPicker::offered() {
    QFETCH(bool, running);
    QFETCH(uint, version);
    QFETCH(bool, offered);
    if (running)
        runPortal(version, Answer::Color);
    PortalColorPicker picker;
    // Asked without waiting: until the portal answers, nothing is offered.
    QVERIFY(!picker.isOffered());
    QVERIFY(QTest::qWaitFor([&] {
        return picker.whyNot() != picker.tr("Waiting for the desktop "
                                            "portal to answer.");
    }));
    QCOMPARE(picker.isOffered(), offered);
    QCOMPARE(picker.whyNot().isEmpty(), offered);
}

void TestPortalColorPicker::picks_data() {
    QTest::addColumn<Answer>("answer");
    QTest::newRow("a color") << Answer::Color;
    QTest::newRow("cancelled") << Answer::Cancelled;
    QTest::newRow("never answered") << Answer::Never;
}

void TestPortalColorPicker::picks() {
    QFETCH(Answer, answer);
    runPortal(2, answer);
    PortalColorPicker picker;
    QVERIFY(QTest::qWaitFor([&] { return picker.isOffered(); }));
    QSignalSpy picked(&picker, &ScreenColorPicker::picked);
    QSignalSpy cancelled(&picker, &ScreenColorPicker::cancelled);
    picker.pick();
    QVERIFY(QTest::qWaitFor([&] { return portal_->calls == 1; }));
    // No second request on top of the first.
    picker.pick();
    switch (answer) {
    case Answer::Color:
        QVERIFY(picked.wait());
        QCOMPARE(picked.at(0).at(0).value<QColor>(), QColor(26, 51, 255));
        break;
    case Answer::Cancelled:
        QVERIFY(cancelled.wait());
        QCOMPARE(picked.count(), 0);
        break;
    case Answer::Never:
        // Nothing is to happen: a while for a wrong answer to show.
        QTest::qWait(200);
        QVERIFY(picker.isPicking());
        QCOMPARE(picked.count() + cancelled.count(), 0);
        break;
    }
    QCOMPARE(portal_->calls, 1);
}

QTEST_GUILESS_MAIN(TestPortalColorPicker)
#include "tst_portalcolorpicker.moc"
