// The QMimeData a Wayland clipboard before 6.5.2 never frees is freed by the program, once and
// only where Qt has not freed it: whichever of the two frees first, the other does not.
#include "platform/wayland/clipboardmimedata.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMap>
#include <QMimeData>
#include <QPointer>
#include <QTest>

using plix::ClipboardMimeData;

class TestClipboardMimeData : public QObject {
    Q_OBJECT

private slots:
    void freedOnce_data();
    void freedOnce();
    void qtClipboardThatFreesItself();
};

void TestClipboardMimeData::freedOnce_data() {
    // Steps, in order: "clipboard X" or "selection X", the program's X set there; "other", another
    // program's text on the clipboard; "qt X", Qt freeing X as a Qt with the fix does; "turn", a
    // turn of the event loop. After the steps the loop turns; then the data left alive.
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("alive");
    QTest::newRow("nobody else frees it")
        << QStringList{"clipboard a", "clipboard b"} << QStringList{"b"};
    QTest::newRow("nobody else frees it, in turn")
        << QStringList{"clipboard a", "turn", "clipboard b", "turn", "clipboard c"}
        << QStringList{"c"};
    QTest::newRow("Qt frees it first, as the next is set")
        << QStringList{"clipboard a", "qt a", "clipboard b"} << QStringList{"b"};
    QTest::newRow("Qt frees it first, before the loop turns")
        << QStringList{"clipboard a", "clipboard b", "qt a"} << QStringList{"b"};
    QTest::newRow("the selection's, Qt freeing it")
        << QStringList{"selection a", "qt a", "selection b", "turn", "qt b", "selection c"}
        << QStringList{"c"};
    QTest::newRow("the selection's, nobody else freeing it")
        << QStringList{"selection a", "selection b", "clipboard c", "clipboard d"}
        << QStringList{"b", "d"};
    // Qt with the fix keeps it until the program's next one, and frees it then.
    QTest::newRow("another program's text in between")
        << QStringList{"clipboard a", "other", "turn"} << QStringList{"a"};
    QTest::newRow("another program's text, then the program's, Qt freeing it")
        << QStringList{"clipboard a", "other", "turn", "qt a", "clipboard b"} << QStringList{"b"};
    QTest::newRow("another program's text, then the program's, nobody else freeing it")
        << QStringList{"clipboard a", "other", "turn", "clipboard b"} << QStringList{"b"};
    QTest::newRow("held in the other mode still")
        << QStringList{"clipboard a", "selection a", "clipboard b"} << QStringList{"a", "b"};
    QTest::newRow("the same one again")
        << QStringList{"clipboard a", "clipboard a", "turn"} << QStringList{"a"};
}

void TestClipboardMimeData::freedOnce() {
    QFETCH(const QStringList, steps);
    QFETCH(const QStringList, alive);
    ClipboardMimeData watch;
    QMap<QString, QPointer<QMimeData>> made;
    const auto data = [&](const QString& name) -> QMimeData* {
        if (!made.contains(name))
            made.insert(name, new QMimeData);
        return made.value(name);
    };
    for (const QString& step : steps) {
        const QStringList words = step.split(u' ');
        if (words[0] == u"clipboard")
            watch.holds(QClipboard::Clipboard, data(words[1]));
        else if (words[0] == u"selection")
            watch.holds(QClipboard::Selection, data(words[1]));
        else if (words[0] == u"other")
            watch.holds(QClipboard::Clipboard, nullptr);
        else if (words[0] == u"qt")
            delete made.value(words[1]).data();
        else
            QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    QStringList left;
    for (auto it = made.cbegin(); it != made.cend(); ++it)
        if (it.value())
            left << it.key();
    QCOMPARE(left, alive);
    qDeleteAll(made);
}

// The clipboard of a Qt that frees the previous QMimeData itself, as one with the fix does (the
// offscreen platform's, here): the program's watch beside it frees nothing twice.
void TestClipboardMimeData::qtClipboardThatFreesItself() {
    QClipboard* clipboard = QGuiApplication::clipboard();
    ClipboardMimeData watch;
    connect(clipboard, &QClipboard::changed, &watch,
            [&](QClipboard::Mode mode) { watch.holds(mode, clipboard->mimeData(mode)); });
    QPointer<QMimeData> first = new QMimeData;
    first->setText(QStringLiteral("first"));
    clipboard->setMimeData(first);
    QPointer<QMimeData> second = new QMimeData;
    second->setText(QStringLiteral("second"));
    clipboard->setMimeData(second);
    QVERIFY2(!first, "Qt freed the first as the second was set");
    QCoreApplication::processEvents();
    QVERIFY(second);
    QCOMPARE(clipboard->text(), QStringLiteral("second"));
    clipboard->clear();
    QCoreApplication::processEvents();
}

QTEST_MAIN(TestClipboardMimeData)
#include "tst_clipboardmimedata.moc"
