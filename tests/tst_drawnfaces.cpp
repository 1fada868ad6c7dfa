// Before Qt starts, the program limits fontconfig to the faces its windows draw with. Each row
// runs this program twice more, under one font fixture: once as the program starts (the faces
// limited) and once as Qt starts on its own, and compares what Qt offers, which faces the
// program's fonts resolve to, and the pixels of text drawn with them.
#include "platform/fonts/drawnfaces.h"
#include "toolkit/appearance/programfont.h"

#include <QApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFontDatabase>
#include <QFontInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstring>

using plix::FontSpec;

namespace {

constexpr const char* kChildSwitch = "--report-faces";

// The fonts the windows are built with: the controls' own, and the bold captions'.
const FontSpec kDrawnFonts[] = {
    {QStringLiteral("Arial"), 8.25, false, false},
    {QStringLiteral("Arial"), 15.75, true, false},
    {QStringLiteral("Arial"), 8.25, false, true},
};

// Runs in the child: what Qt offers and draws, one "name: value" line each.
int ReportFaces(int argc, char* argv[]) {
    const bool limit = std::strcmp(argv[2], "limited") == 0;
    const bool limited = limit && plix::DrawnFaces::Apply();
    QApplication app(argc, argv);
    std::printf("limited: %d\n", limited ? 1 : 0);
    std::printf("families: %s\n", qPrintable(QFontDatabase::families().join(QLatin1Char('|'))));
    QImage picture(480, 40 * int(std::size(kDrawnFonts)), QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    int row = 0;
    for (const FontSpec& spec : kDrawnFonts) {
        const QFont font = plix::ProgramFont(spec);
        const QFontInfo info(font);
        std::printf("family %d: %s\n", row, qPrintable(info.family()));
        std::printf("face %d: %s|%s|%g\n", row, qPrintable(info.family()),
                    qPrintable(info.styleName()), info.pointSizeF());
        painter.setFont(font);
        painter.drawText(QRect(4, 40 * row, 472, 40), Qt::AlignVCenter,
                         QStringLiteral("Plix <body> Background 0123456789 &Copy"));
        ++row;
    }
    painter.end();
    int shaded = 0; // neither the paper nor the ink: edges smoothed
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb pixel = picture.pixel(x, y) & 0xffffff;
            shaded += pixel != 0xffffff && pixel != 0;
        }
    std::printf("shaded: %d\n", shaded);
    const QByteArray bytes(reinterpret_cast<const char*>(picture.constBits()),
                           qsizetype(picture.sizeInBytes()));
    std::printf("pixels: %s\n",
                QCryptographicHash::hash(bytes, QCryptographicHash::Sha256).toHex().constData());
    return 0;
}

using Report = QMap<QString, QString>;

const char* const kFixtureHead = "<?xml version=\"1.0\"?>\n"
                                 "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                                 "<fontconfig>\n";

} // namespace

class TestDrawnFaces : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void limitsToTheDrawnFaces_data();
    void limitsToTheDrawnFaces();
    void rulesLetThroughTheFilesAndTheirFolders();

private:
    // The child runs in FOLDER: a program is started from any working folder, and fontconfig
    // 2.15 reads a rule's relative path against it.
    Report run(const QProcessEnvironment& environment, const char* mode, const QString& folder);
    void fontTools(const QString& script, const QStringList& arguments);
    // A copy of Liberation Sans whose family is Arial, as a real Arial is named.
    void makeArial(const QString& folder);
    // A copy of Liberation Sans Regular named FAMILY, and Arial as its second family name.
    void makeAlsoArial(const QString& folder, const QString& family);

    QTemporaryDir folder_;
};

void TestDrawnFaces::initTestCase() {
    QVERIFY(folder_.isValid());
}

Report TestDrawnFaces::run(const QProcessEnvironment& environment, const char* mode,
                           const QString& folder) {
    QProcess child;
    child.setProcessEnvironment(environment);
    child.setWorkingDirectory(folder);
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(kChildSwitch), QString::fromLatin1(mode)});
    Report report;
    if (!child.waitForFinished(60000) || child.exitCode() != 0) {
        qWarning("%s", child.readAllStandardError().constData());
        return report;
    }
    const QString output = QString::fromUtf8(child.readAllStandardOutput());
    report.insert(QStringLiteral("output"), output);
    const QStringList lines = output.split(u'\n');
    for (const QString& line : lines) {
        const qsizetype colon = line.indexOf(QLatin1String(": "));
        if (colon > 0)
            report.insert(line.left(colon), line.mid(colon + 2));
    }
    return report;
}

void TestDrawnFaces::fontTools(const QString& script, const QStringList& arguments) {
    // Debian's python3 has fontTools from python3-fonttools.
    QProcess python;
    python.start(QStringLiteral("/usr/bin/python3"),
                 QStringList{QStringLiteral("-c"), script} + arguments);
    QVERIFY2(python.waitForFinished(60000) && python.exitCode() == 0,
             qPrintable(QStringLiteral("renaming Liberation Sans with fontTools "
                                       "(python3-fonttools) failed: ") +
                        QString::fromUtf8(python.readAllStandardError())));
}

void TestDrawnFaces::makeArial(const QString& folder) {
    QDir().mkpath(folder);
    const QString script = QStringLiteral(
        "import sys\n"
        "from fontTools.ttLib import TTFont\n"
        "for source, style, postscript in ((sys.argv[1], 'Regular', 'ArialMT'),\n"
        "                                  (sys.argv[2], 'Bold', 'Arial-BoldMT')):\n"
        "    font = TTFont(source)\n"
        "    for record in font['name'].names:\n"
        "        if record.nameID in (1, 16):\n"
        "            record.string = 'Arial'\n"
        "        elif record.nameID in (2, 17):\n"
        "            record.string = style\n"
        "        elif record.nameID == 4:\n"
        "            record.string = 'Arial' if style == 'Regular' else 'Arial Bold'\n"
        "        elif record.nameID == 6:\n"
        "            record.string = postscript\n"
        "    font.save(sys.argv[3] + '/' + postscript + '.ttf')\n");
    fontTools(script,
              {QStringLiteral("/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"),
               QStringLiteral("/usr/share/fonts/truetype/liberation/LiberationSans-Bold.ttf"),
               folder});
}

void TestDrawnFaces::makeAlsoArial(const QString& folder, const QString& family) {
    QDir().mkpath(folder);
    // The typographic family first, then the legacy one, as fontconfig lists them.
    const QString script =
        QStringLiteral("import sys\n"
                       "from fontTools.ttLib import TTFont\n"
                       "font = TTFont(sys.argv[1])\n"
                       "names = font['name']\n"
                       "for record in names.names:\n"
                       "    if record.nameID == 1:\n"
                       "        record.string = 'Arial'\n"
                       "    elif record.nameID == 4:\n"
                       "        record.string = sys.argv[2]\n"
                       "    elif record.nameID == 6:\n"
                       "        record.string = sys.argv[2].replace(' ', '')\n"
                       "names.setName(sys.argv[2], 16, 3, 1, 0x409)\n"
                       "names.setName('Regular', 17, 3, 1, 0x409)\n"
                       "font.save(sys.argv[3] + '/' + sys.argv[2].replace(' ', '') + '.ttf')\n");
    fontTools(script,
              {QStringLiteral("/usr/share/fonts/truetype/liberation/LiberationSans-Regular.ttf"),
               family, folder});
}

void TestDrawnFaces::limitsToTheDrawnFaces_data() {
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("family"); // the family the program draws with; empty: any
    QTest::addColumn<bool>("limited");
    QTest::addColumn<bool>("smoothed");
    // The machine's own fonts, whatever is installed: Liberation Sans stands in for Arial.
    QTest::newRow("installed fonts") << "installed" << QString() << true << true;
    QTest::newRow("DejaVu only") << "dejavu"
                                 << "DejaVu Sans" << true << true;
    QTest::newRow("a real Arial") << "arial"
                                  << "Arial" << true << true;
    // No face of any family Arial's rules name: fontconfig's best face is then any face at all,
    // which the program must find among all of them as fontconfig does.
    QTest::newRow("no family Arial's rules name") << "serif-only"
                                                  << "DejaVu Serif" << true << true;
    // Two faces as good as each other for Arial, one in a folder fontconfig reads before the
    // other's: it gives the one it reads first, reading every configured folder before the
    // folders below them.
    QTest::newRow("two stand-ins as good as each other") << "tie"
                                                         << "Bar Sans" << true << true;
    // The user's rules still apply: text drawn without smoothing in both.
    QTest::newRow("the user turns smoothing off") << "no-antialias" << QString() << true << false;
    // Where fontconfig itself must mend the configuration (here: no cache folder named), or is
    // asked to report how it loads it, it is read by fontconfig's own loader, as Qt would.
    QTest::newRow("no cache folder named") << "no-cachedir"
                                           << "DejaVu Sans" << true << true;
    QTest::newRow("fontconfig reports its loading") << "fc-debug" << QString() << true << true;
    // A rule of the user's that turns away a face by its file still does: the program finds
    // the face fontconfig gives in its place.
    QTest::newRow("the user rejects Liberation Sans")
        << "reject-liberation" << QString() << true << true;
    // A rule that lets every face through wins over the program's: Qt gets them all.
    QTest::newRow("the user lets every face through") << "accept-all" << QString() << false << true;
}

void TestDrawnFaces::limitsToTheDrawnFaces() {
    QFETCH(QString, fixture);
    QFETCH(QString, family);
    QFETCH(bool, limited);
    QFETCH(bool, smoothed);

    const QString root = folder_.filePath(fixture);
    const QString config = root + QStringLiteral("/config");
    QDir().mkpath(config + QStringLiteral("/fontconfig"));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("FONTCONFIG_FILE"));
    environment.remove(QStringLiteral("FONTCONFIG_PATH"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
    environment.insert(QStringLiteral("XDG_CACHE_HOME"), root + QStringLiteral("/cache"));
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

    auto writeFile = [](const QString& path, const QByteArray& text) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(text);
    };
    // Rules of the user's, read through the system's 50-user.conf.
    auto userRules = [&](const QByteArray& rules) {
        writeFile(config + QStringLiteral("/fontconfig/fonts.conf"),
                  QByteArray(kFixtureHead) + rules + "</fontconfig>\n");
    };
    // A machine whose fonts lie in FOLDERS alone, the system's rules still applied. The
    // machine's caches are read, never written: the private cache folder comes first.
    auto fontFolders = [&](const QByteArray& folders) {
        writeFile(root + QStringLiteral("/fonts.conf"),
                  QByteArray(kFixtureHead) + folders + "  <cachedir>" +
                      (root + QStringLiteral("/fontcache")).toUtf8() +
                      "</cachedir>\n"
                      "  <cachedir>/var/cache/fontconfig</cachedir>\n"
                      "  <include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n"
                      "</fontconfig>\n");
        environment.insert(QStringLiteral("FONTCONFIG_FILE"), root + QStringLiteral("/fonts.conf"));
    };
    if (fixture == QLatin1String("no-cachedir")) {
        writeFile(root + QStringLiteral("/fonts.conf"),
                  kFixtureHead + QByteArray("  <dir>/usr/share/fonts/truetype/dejavu</dir>\n"
                                            "  <include ignore_missing=\"yes\">/etc/fonts/"
                                            "conf.d</include>\n"
                                            "</fontconfig>\n"));
        environment.insert(QStringLiteral("FONTCONFIG_FILE"), root + QStringLiteral("/fonts.conf"));
    } else if (fixture == QLatin1String("fc-debug")) {
        environment.insert(QStringLiteral("FC_DEBUG"), QStringLiteral("1024"));
    } else if (fixture == QLatin1String("serif-only")) {
        const QString fonts = root + QStringLiteral("/fonts");
        QDir().mkpath(fonts);
        for (const char* face : {"DejaVuSerif.ttf", "DejaVuSerif-Bold.ttf"})
            QFile::link(QStringLiteral("/usr/share/fonts/truetype/dejavu/") +
                            QString::fromLatin1(face),
                        fonts + u'/' + QString::fromLatin1(face));
        fontFolders("  <dir>" + fonts.toUtf8() + "</dir>\n");
    } else if (fixture == QLatin1String("dejavu") || fixture == QLatin1String("arial")) {
        QByteArray folders = "  <dir>/usr/share/fonts</dir>\n";
        if (fixture == QLatin1String("dejavu")) {
            folders = "  <dir>/usr/share/fonts/truetype/dejavu</dir>\n";
        } else {
            makeArial(root + QStringLiteral("/fonts"));
            if (QTest::currentTestFailed())
                return;
            folders += "  <dir>" + (root + QStringLiteral("/fonts")).toUtf8() + "</dir>\n";
        }
        fontFolders(folders);
    } else if (fixture == QLatin1String("tie")) {
        makeAlsoArial(root + QStringLiteral("/first/below"), QStringLiteral("Foo Sans"));
        makeAlsoArial(root + QStringLiteral("/second"), QStringLiteral("Bar Sans"));
        if (QTest::currentTestFailed())
            return;
        fontFolders("  <dir>" + (root + QStringLiteral("/first")).toUtf8() + "</dir>\n" +
                    "  <dir>" + (root + QStringLiteral("/second")).toUtf8() + "</dir>\n" +
                    "  <dir>/usr/share/fonts/truetype/dejavu</dir>\n");
    } else if (fixture == QLatin1String("no-antialias")) {
        userRules("  <match target=\"font\">\n"
                  "    <edit name=\"antialias\" mode=\"assign\"><bool>false</bool></edit>\n"
                  "  </match>\n");
    } else if (fixture == QLatin1String("reject-liberation")) {
        userRules("  <selectfont><rejectfont>\n"
                  "    <glob>/usr/share/fonts/truetype/liberation/LiberationSans-*</glob>\n"
                  "  </rejectfont></selectfont>\n");
    } else if (fixture == QLatin1String("accept-all")) {
        userRules("  <selectfont><acceptfont><glob>/*</glob></acceptfont></selectfont>\n");
    }

    const Report asIs = run(environment, "as-is", root);
    const Report drawn = run(environment, "limited", root);
    QVERIFY(!asIs.isEmpty());
    QVERIFY(!drawn.isEmpty());

    QCOMPARE(drawn.value(QStringLiteral("limited")),
             limited ? QStringLiteral("1") : QStringLiteral("0"));
    if (fixture == QLatin1String("reject-liberation"))
        for (int i = 0; i < int(std::size(kDrawnFonts)); ++i)
            QVERIFY(!drawn.value(QStringLiteral("face %1").arg(i)).contains(u"LiberationSans-"));
    if (fixture == QLatin1String("fc-debug"))
        QVERIFY(
            drawn.value(QStringLiteral("output")).contains(QLatin1String("Loading config file")));
    QStringList families;
    for (int i = 0; i < int(std::size(kDrawnFonts)); ++i) {
        const QString face = QStringLiteral("face %1").arg(i);
        QCOMPARE(drawn.value(face), asIs.value(face));
        const QString drawnFamily = drawn.value(QStringLiteral("family %1").arg(i));
        if (!family.isEmpty())
            QCOMPARE(drawnFamily, family);
        if (!families.contains(drawnFamily))
            families << drawnFamily;
    }
    QCOMPARE(drawn.value(QStringLiteral("pixels")), asIs.value(QStringLiteral("pixels")));
    QCOMPARE(drawn.value(QStringLiteral("shaded")) != QLatin1String("0"), smoothed);

    // Qt adds its generic names to whatever fontconfig offers.
    const auto offeredBy = [](const Report& report) {
        QStringList offered = report.value(QStringLiteral("families")).split(u'|');
        for (const char* generic : {"Monospace", "Sans Serif", "Serif"})
            offered.removeAll(QString::fromLatin1(generic));
        return offered;
    };
    const QStringList offered = offeredBy(drawn);
    if (limited) {
        // Only the family drawn, where Qt had many more: its faces, some of which Qt may name
        // as families of their own ("DejaVu Sans Condensed", "Nimbus Sans [urw]").
        QCOMPARE(families.size(), 1);
        const QString drawnName =
            QString(families.first()).remove(QRegularExpression(QStringLiteral(" \\[.*\\]$")));
        for (const QString& offeredFamily : offered)
            QVERIFY2(offeredFamily.startsWith(drawnName), qPrintable(offered.join(u", ")));
        QVERIFY(offered.size() <= offeredBy(asIs).size());
    } else {
        QCOMPARE(offered, offeredBy(asIs));
        QVERIFY(offered.size() > 1);
    }
}

void TestDrawnFaces::rulesLetThroughTheFilesAndTheirFolders() {
    const std::string rules =
        plix::DrawnFaces::RulesFor({"/usr/share/fonts/a&b/Face.ttf", "/usr/share/fonts/c/D.otf"});
    const QString text = QString::fromStdString(rules);
    for (const char* glob :
         {"/usr", "/usr/share", "/usr/share/fonts", "/usr/share/fonts/a&amp;b",
          "/usr/share/fonts/a&amp;b/Face.ttf", "/usr/share/fonts/c", "/usr/share/fonts/c/D.otf"})
        QVERIFY2(text.contains(QStringLiteral("<glob>%1</glob>").arg(QString::fromLatin1(glob))),
                 glob);
    QVERIFY(text.contains(QLatin1String("<rejectfont><glob>/*</glob></rejectfont>")));
    QCOMPARE(text.count(QLatin1String("<glob>")), 8);
}

int main(int argc, char* argv[]) {
    if (argc >= 3 && std::strcmp(argv[1], kChildSwitch) == 0)
        return ReportFaces(argc, argv);
    QCoreApplication app(argc, argv);
    TestDrawnFaces test;
    return QTest::qExec(&test, argc, argv);
}

#include "tst_drawnfaces.moc"
