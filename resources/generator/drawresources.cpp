// Draws the program's icons and the About logo into the given folder:
//   plix-body-32.indexed (32 x 32, 16 colors) and the same wheel at 64 and 128 pixels, for the
//   windows; plix-body-16.png to plix-body-256.png, the same wheel drawn smooth at each size a
//   desktop's icon theme asks for, and plix-body.svg, the same again for any size; about-32.indexed
//   (32 x 32, 16 colors) and the same mark at 64 and 128 pixels; logo.bmp (222 x 176, 24 bits per
//   pixel, uncompressed).
// An .indexed file is a picture of few colors as the program reads it at start with nothing to
// decode: its width and height (two bytes each, most significant first), the number of its
// colors (one byte), each color as red, green, blue and alpha (one byte each, alpha not
// premultiplied), then one byte per pixel, the index of its color, row by row from the top.
// The program ships the files this writes; it never runs this itself.

#include <QConicalGradient>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>
#include <QTemporaryDir>
#include <QtMath>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

// Every color drawn here is one of the sixteen of the classic 16-color display.
constexpr int kBayer4[4][4] = {{0, 8, 2, 10}, {12, 4, 14, 6}, {3, 11, 1, 9}, {15, 7, 13, 5}};

double Threshold(int x, int y) {
    return (kBayer4[y % 4][x % 4] + 0.5) / 16.0;
}

// The six full hues the wheel passes through; all of them are palette colors.
const std::array<QRgb, 6> kHues = {0xffff0000, 0xffffff00, 0xff00ff00,
                                   0xff00ffff, 0xff0000ff, 0xffff00ff};

// The color wheel with its hues running twice around the disc, neighbouring hues blended by an
// ordered dither, a black rim and nothing outside the disc.
QImage ColorWheel(int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    const double centre = (size - 1) / 2.0;
    const double outer = size / 2.0 - 0.25;
    const double rim = std::max(1.0, size / 16.0);
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            const double dx = x - centre, dy = y - centre;
            const double r = std::hypot(dx, dy);
            if (r > outer)
                continue;
            if (r > outer - rim) {
                image.setPixel(x, y, 0xff000000);
                continue;
            }
            double turn = std::atan2(-dy, dx) / (2 * M_PI);
            if (turn < 0)
                turn += 1;
            const double position = std::fmod(turn * 2 * 6, 6.0); // twice around
            const int hue = static_cast<int>(position);
            const double blend = position - hue;
            image.setPixel(x, y, blend > Threshold(x, y) ? kHues[(hue + 1) % 6] : kHues[hue]);
        }
    }
    return image;
}

// The wheel's hues at a turn from 0 to 1 counterclockwise from the right, twice around the disc,
// neighbouring hues blended smoothly.
QColor WheelHue(double turn) {
    const double position = std::fmod(turn * 2 * 6, 6.0);
    const int hue = static_cast<int>(position);
    const double blend = position - hue;
    const QRgb from = kHues[hue % 6], to = kHues[(hue + 1) % 6];
    auto mix = [&](int a, int b) {
        return qRound(a + (b - a) * blend);
    };
    return QColor(mix(qRed(from), qRed(to)), mix(qGreen(from), qGreen(to)),
                  mix(qBlue(from), qBlue(to)));
}

// The rim's width for a wheel of SIZE pixels, as the windows' wheels have it.
double RimWidth(double size) {
    return std::max(1.0, size / 16.0);
}

// The same wheel for the desktop's icon theme: hues blended smoothly, edges smoothed, at any size.
QImage SmoothColorWheel(int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    const QRectF disc(0.25, 0.25, size - 0.5, size - 0.5);
    painter.setBrush(Qt::black);
    painter.drawEllipse(disc);
    QConicalGradient hues(disc.center(), 0);
    for (int stop = 0; stop <= 12; ++stop)
        hues.setColorAt(stop / 12.0, QColor(kHues[stop % 6]));
    painter.setBrush(hues);
    const double rim = RimWidth(size);
    painter.drawEllipse(disc.adjusted(rim, rim, -rim, -rim));
    painter.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}

// The same wheel as a scalable picture, on a 256-unit square: the black disc, and over it the
// hues as thin wedges, each a little wider than its share so that no seam shows between them.
QByteArray ColorWheelSvg() {
    constexpr double kSize = 256, kCentre = kSize / 2, kOuter = kSize / 2 - 0.25;
    const double inner = kOuter - RimWidth(kSize);
    constexpr int kWedges = 360;
    auto number = [](double value) {
        return QByteArray::number(value, 'f', 3);
    };
    QByteArray svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" "
                     "viewBox=\"0 0 256 256\">\n";
    svg += "<circle cx=\"128\" cy=\"128\" r=\"" + number(kOuter) + "\" fill=\"#000000\"/>\n";
    for (int wedge = 0; wedge < kWedges; ++wedge) {
        const double from = (wedge - 0.3) / kWedges, to = (wedge + 1.3) / kWedges;
        auto x = [&](double turn) {
            return number(kCentre + inner * std::cos(turn * 2 * M_PI));
        };
        auto y = [&](double turn) {
            return number(kCentre - inner * std::sin(turn * 2 * M_PI));
        };
        const QColor color = WheelHue((wedge + 0.5) / kWedges);
        svg += "<path d=\"M128 128L" + x(from) + ' ' + y(from) + 'A' + number(inner) + ' ' +
               number(inner) + " 0 0 0 " + x(to) + ' ' + y(to) + "Z\" fill=\"" +
               color.name().toLatin1() + "\"/>\n";
    }
    svg += "</svg>\n";
    return svg;
}

// Nearest color of the given set for each opaque pixel, with an ordered dither between the two
// nearest.
QImage ToPalette(const QImage& source, const std::vector<QRgb>& colors) {
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb pixel = image.pixel(x, y);
            if (qAlpha(pixel) < 128) {
                image.setPixel(x, y, 0);
                continue;
            }
            auto distance = [&](QRgb c) {
                const int dr = qRed(c) - qRed(pixel), dg = qGreen(c) - qGreen(pixel),
                          db = qBlue(c) - qBlue(pixel);
                return std::sqrt(double(dr * dr + dg * dg + db * db));
            };
            QRgb best = colors.front(), second = colors.front();
            double bestD = 1e9, secondD = 1e9;
            for (QRgb c : colors) {
                const double d = distance(c);
                if (d < bestD) {
                    second = best;
                    secondD = bestD;
                    best = c;
                    bestD = d;
                } else if (d < secondD) {
                    second = c;
                    secondD = d;
                }
            }
            const double share = secondD <= 0 ? 0 : bestD / (bestD + secondD);
            image.setPixel(x, y, share > Threshold(x, y) ? second : best);
        }
    }
    return image;
}

// The About window's icon: a white question mark shaded gray and outlined dark blue, on a teal
// disc with a black rim, lit cyan at the upper left and shaded dark blue at the lower right.
// Drawn for 32 x 32 and scaled as a whole for the larger sizes.
QImage QuestionIcon(int size) {
    const double s = size / 32.0;
    QImage disc(size, size, QImage::Format_ARGB32);
    disc.fill(Qt::transparent);
    {
        QPainter painter(&disc);
        QRadialGradient light(QPointF(11 * s, 10 * s), 22 * s);
        light.setColorAt(0.0, QColor(0x00, 0xff, 0xff));
        light.setColorAt(0.35, QColor(0x00, 0x90, 0x90));
        light.setColorAt(0.7, QColor(0x00, 0x70, 0x80));
        light.setColorAt(1.0, QColor(0x00, 0x00, 0x80));
        painter.setPen(QPen(Qt::black, 1.5 * s));
        painter.setBrush(light);
        painter.drawEllipse(QRectF(0.75 * s, 0.75 * s, 30.5 * s, 30.5 * s));
    }
    // The disc is dithered from its own four colors only, so no gray creeps into the teal.
    QImage image = ToPalette(disc, {0xff000000, 0xff000080, 0xff008080, 0xff00ffff});

    // The mark is drawn in palette colors without smoothing, so it needs no quantizing.
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPixelSize(qRound(26 * s));
    font.setBold(true);
    QPainterPath mark;
    mark.addText(0, 0, font, QStringLiteral("?"));
    const QRectF bounds = mark.boundingRect();
    mark.translate(size / 2.0 - bounds.center().x(), size / 2.0 - bounds.center().y());
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0x80, 0x80, 0x80));
    painter.drawPath(mark.translated(s, s));
    painter.setPen(QPen(QColor(0x00, 0x00, 0x80), 1.2 * s));
    painter.setBrush(Qt::white);
    painter.drawPath(mark);
    painter.end();
    return image;
}

QImage BoxBlur(const QImage& source, int radius) {
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    for (int pass = 0; pass < 2; ++pass) {
        QImage out = image;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                int sum = 0, count = 0;
                for (int d = -radius; d <= radius; ++d) {
                    const int sx = pass == 0 ? x + d : x, sy = pass == 0 ? y : y + d;
                    if (sx < 0 || sy < 0 || sx >= image.width() || sy >= image.height())
                        continue;
                    sum += qAlpha(image.pixel(sx, sy));
                    ++count;
                }
                out.setPixel(x, y, qRgba(0, 0, 0, sum / count));
            }
        }
        image = out;
    }
    return image;
}

// Letters with a few pixels of darker extrusion to the lower right and a lit face.
void DrawExtrudedText(QPainter& painter, const QPainterPath& path, QColor face, QColor side,
                      int depth) {
    painter.setPen(Qt::NoPen);
    for (int step = depth; step >= 1; --step) {
        painter.setBrush(side.darker(100 + step * 12));
        painter.drawPath(path.translated(step, step));
    }
    QLinearGradient lit(path.boundingRect().topLeft(), path.boundingRect().bottomLeft());
    lit.setColorAt(0, face.lighter(150));
    lit.setColorAt(0.5, face);
    lit.setColorAt(1, face.darker(130));
    painter.setBrush(lit);
    painter.setPen(QPen(side.darker(160), 0.8));
    painter.drawPath(path);
}

QPainterPath TextPath(const QString& text, const QFont& font, QRectF box) {
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF bounds = path.boundingRect();
    const double scale = std::min(box.width() / bounds.width(), box.height() / bounds.height());
    QTransform transform;
    transform.translate(box.center().x(), box.center().y());
    transform.scale(scale, scale);
    transform.translate(-bounds.center().x(), -bounds.center().y());
    return transform.map(path);
}

// The About logo: "Plix" in red three-dimensional letters across the top, a shaded blue
// sphere in the middle, "<body>" in green letters over its lower half, soft gray shadows to the
// lower right, all on white.
QImage Logo() {
    const int width = 222, height = 176;
    QFont font(QStringLiteral("Liberation Sans"));
    font.setBold(true);
    font.setPixelSize(100);
    const QPainterPath plix = TextPath(QStringLiteral("Plix"), font, QRectF(18, 4, 180, 62));
    const QPainterPath body = TextPath(QStringLiteral("<body>"), font, QRectF(14, 112, 190, 46));
    const QRectF sphere(66, 62, 84, 84);

    QImage shapes(width, height, QImage::Format_ARGB32);
    shapes.fill(Qt::transparent);
    {
        QPainter painter(&shapes);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Qt::black);
        painter.drawPath(plix);
        painter.drawEllipse(sphere);
        painter.drawPath(body);
    }
    const QImage shadow = BoxBlur(shapes, 3);

    QImage logo(width, height, QImage::Format_RGB32);
    logo.fill(Qt::white);
    QPainter painter(&logo);
    painter.setRenderHint(QPainter::Antialiasing);
    // The shadow is gray at most, however dark the shapes are.
    QImage gray(width, height, QImage::Format_ARGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            gray.setPixel(x, y, qRgba(0x60, 0x60, 0x60, qAlpha(shadow.pixel(x, y)) * 3 / 5));
    painter.drawImage(QPoint(7, 7), gray);

    DrawExtrudedText(painter, plix, QColor(0xe0, 0x10, 0x10), QColor(0x90, 0x00, 0x00), 5);
    QRadialGradient ball(sphere.center() - QPointF(16, 18), sphere.width() * 0.7);
    ball.setColorAt(0.0, QColor(0xd8, 0xe8, 0xff));
    ball.setColorAt(0.25, QColor(0x30, 0x60, 0xff));
    ball.setColorAt(0.8, QColor(0x00, 0x10, 0x90));
    ball.setColorAt(1.0, QColor(0x00, 0x00, 0x40));
    painter.setPen(Qt::NoPen);
    painter.setBrush(ball);
    painter.drawEllipse(sphere);
    DrawExtrudedText(painter, body, QColor(0x20, 0xd0, 0x20), QColor(0x00, 0x70, 0x00), 4);
    painter.end();
    return logo;
}

bool SaveIndexed(const QImage& picture, const QString& path) {
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32);
    if (image.width() > 0xffff || image.height() > 0xffff)
        return false;
    std::vector<QRgb> colors;
    QByteArray indices;
    indices.reserve(qsizetype(image.width()) * image.height());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb color = qAlpha(image.pixel(x, y)) == 0 ? 0 : image.pixel(x, y);
            auto found = std::find(colors.begin(), colors.end(), color);
            if (found == colors.end()) {
                if (colors.size() == 255)
                    return false;
                found = colors.insert(colors.end(), color);
            }
            indices.append(char(found - colors.begin()));
        }
    }
    QByteArray bytes;
    for (const int side : {image.width(), image.height()}) {
        bytes.append(char(side >> 8));
        bytes.append(char(side & 0xff));
    }
    bytes.append(char(colors.size()));
    for (const QRgb color : colors)
        for (const int channel : {qRed(color), qGreen(color), qBlue(color), qAlpha(color)})
            bytes.append(char(channel));
    bytes.append(indices);
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

// The letters are Liberation's outlines as Debian's fonts-liberation ships them, whatever else
// the machine has: fonts-liberation2, which a desktop with many fonts installs too, gives other
// outlines under the same family names, and fontconfig prefers it.
bool LimitFontsToLiberation(const QTemporaryDir& folder) {
    QFile config(folder.filePath(QStringLiteral("fonts.conf")));
    if (!folder.isValid() || !config.open(QIODevice::WriteOnly))
        return false;
    config.write("<?xml version=\"1.0\"?>\n"
                 "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                 "<fontconfig>\n"
                 "  <dir>/usr/share/fonts/truetype/liberation</dir>\n"
                 "  <cachedir>" +
                 folder.filePath(QStringLiteral("cache")).toUtf8() +
                 "</cachedir>\n"
                 "  <include ignore_missing=\"yes\">/etc/fonts/conf.d</include>\n"
                 "</fontconfig>\n");
    config.close();
    return qputenv("FONTCONFIG_FILE", config.fileName().toLocal8Bit());
}

} // namespace

int main(int argc, char* argv[]) {
    const QTemporaryDir fonts;
    if (!LimitFontsToLiberation(fonts))
        return 1;
    QGuiApplication app(argc, argv);
    const QDir out(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QStringLiteral("."));
    auto save = [&](const QImage& image, const char* name, const char* format) {
        return image.save(out.filePath(QString::fromLatin1(name)), format);
    };
    bool ok = true;
    for (const int size : {32, 64, 128}) {
        const QString suffix = QStringLiteral("-%1").arg(size);
        ok = SaveIndexed(ColorWheel(size), out.filePath("plix-body" + suffix + ".indexed")) && ok;
        ok = SaveIndexed(QuestionIcon(size), out.filePath("about" + suffix + ".indexed")) && ok;
    }
    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString name = QStringLiteral("plix-body-%1.png").arg(size);
        ok = SmoothColorWheel(size).save(out.filePath(name), "PNG") && ok;
    }
    QFile svg(out.filePath(QStringLiteral("plix-body.svg")));
    ok = svg.open(QIODevice::WriteOnly) && svg.write(ColorWheelSvg()) > 0 && ok;
    // Qt writes a 32-bit-per-pixel picture without alpha as 24-bit, bottom-up, uncompressed.
    QImage logo = Logo();
    logo.setDotsPerMeterX(3780); // 96 pixels per inch
    logo.setDotsPerMeterY(3780);
    ok = save(logo, "logo.bmp", "BMP") && ok;
    return ok ? 0 : 1;
}
