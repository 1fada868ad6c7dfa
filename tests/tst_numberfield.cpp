#include "numberfield.h"
#include "program.h"

#include <QApplication>
#include <QClipboard>
#include <QSignalSpy>
#include <QTest>

using plix::NumberField;

// A field as the main window uses it: three characters at most, digits only.
class TestNumberField : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { plix::ApplyProgramAppearance(); }
    void init();
    void cleanup();

    void edit_data();
    void edit();
    void changeOnEveryChange();

private:
    NumberField* field_ = nullptr;
};

void TestNumberField::init() {
    field_ = new NumberField;
    field_->setMaximumTextLength(3);
    field_->setAcceptor([](const QString& text) {
        return std::all_of(text.begin(), text.end(),
                           [](QChar c) { return c >= u'0' && c <= u'9'; });
    });
    field_->show();
    field_->activateWindow();
    field_->setFocus();
    QVERIFY(QTest::qWaitForWindowExposed(field_));
}

void TestNumberField::cleanup() {
    delete field_;
    field_ = nullptr;
}

void TestNumberField::edit_data() {
    QTest::addColumn<QString>("start");
    QTest::addColumn<bool>("paste"); // otherwise typed
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");
    QTest::newRow("typed fourth character refused") << "255" << false << "1"
                                                    << "255";
    QTest::newRow("typed up to three") << "" << false << "1234"
                                       << "123";
    QTest::newRow("pasted fourth character refused") << "255" << true << "1"
                                                     << "255";
    QTest::newRow("paste too long is refused whole, not cut") << "" << true << "12345"
                                                              << "";
    QTest::newRow("paste that fits") << "1" << true << "23"
                                     << "123";
    QTest::newRow("refused character typed") << "1" << false << "x"
                                             << "1";
    QTest::newRow("refused character pasted") << "1" << true << "2x"
                                              << "1";
}

void TestNumberField::edit() {
    QFETCH(QString, start);
    QFETCH(bool, paste);
    QFETCH(QString, input);
    QFETCH(QString, expected);
    field_->setText(start);
    field_->end(false);
    if (paste) {
        QApplication::clipboard()->setText(input);
        QTest::keySequence(field_, QKeySequence::Paste);
    } else {
        QTest::keyClicks(field_, input);
    }
    QCOMPARE(field_->text(), expected);
}

void TestNumberField::changeOnEveryChange() {
    QSignalSpy changes(field_, &NumberField::changed);
    field_->setText(QStringLiteral("12"));
    QCOMPARE(changes.count(), 1);
    QTest::keyClick(field_, Qt::Key_Backspace);
    QCOMPARE(changes.count(), 2);
    QTest::keyClicks(field_, QStringLiteral("5"));
    QCOMPARE(changes.count(), 3);
    QApplication::clipboard()->setText(QStringLiteral("9"));
    QTest::keySequence(field_, QKeySequence::Paste);
    QCOMPARE(field_->text(), QStringLiteral("159"));
    QCOMPARE(changes.count(), 4);
    QTest::keyClicks(field_, QStringLiteral("x")); // refused: no change
    QCOMPARE(changes.count(), 4);
}

QTEST_MAIN(TestNumberField)
#include "tst_numberfield.moc"
